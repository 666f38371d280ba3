// The five judgements of a sizing and their advice texts. Texts are translated first and
// filled afterwards; every number is the general number text of its rounded value.

#include "calc/uCaculate.h"
#include "common/uDefVar.h"

namespace {

constexpr double BodyLoadLimit = 100;       // %
constexpr double MotorSpeedLimit = 3000;    // r/min
constexpr double AccelerationWarning = 0.1; // s to reach 3000 r/min

TJudgement Judgement(TJudgement::TKind kind, bool passed, QString text)
{
    return {kind, passed, std::move(text)};
}

// One of four texts chosen by belt drive and several leads.
QString ByDrive(bool belt, bool severalLeads, const char16_t *beltSeveral, const char16_t *beltOne,
                const char16_t *screwSeveral, const char16_t *screwOne)
{
    if (belt)
        return QString::fromUtf16(severalLeads ? beltSeveral : beltOne);
    return QString::fromUtf16(severalLeads ? screwSeveral : screwOne);
}

} // namespace

QList<TJudgement> TCaculate::AssessResults()
{
    IsCaculateResultError = false;
    const QChar separator = DecimalSeparator();
    auto num = [separator](double value) { return FormatGeneral(value, separator); };
    const bool belt = IsBeltDrive();
    const bool severalLeads = HasSeveralLeads();

    QList<TJudgement> judgements;
    judgements.reserve(5);

    {
        const QString b = num(RoundToDecimals(2, BenTiFuZaiJiSuanJieGuo));
        const bool passed = !GreaterThan(BenTiFuZaiJiSuanJieGuo, BodyLoadLimit);
        judgements.append(Judgement(
            TJudgement::TKind::BodyLoad, passed,
            passed
                ? TranslateText(QStringLiteral("本体负载使用率：")) + b + QLatin1Char('%')
                : FormatMessage(QStringLiteral(
                                    "本体负载计算结果：%s%%"
                                    "，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸"),
                                {b})));
    }
    {
        const int power = GetRecommendedMotorPower(DianJiXuYaoNiuJu);
        const QString q = num(RoundToDecimals(2, DianJiXuYaoNiuJu));
        const bool passed = power != -1;
        QString text;
        if (passed)
            text = FormatMessage(
                belt ? QStringLiteral(
                           "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度或增大减速比")
                     : QStringLiteral("电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度"),
                {q, QString::number(power)});
        else
            text = FormatMessage(
                belt ? QStringLiteral("电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度或增大减速比")
                     : QStringLiteral("电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度"),
                {q});
        judgements.append(Judgement(TJudgement::TKind::MotorTorque, passed, text));
    }
    {
        // The 3000 r/min limit applies to the shown (rounded) speed.
        const double shown = RoundToDecimals(0, ZuiDaZhuanSu);
        const QString n = num(shown);
        bool passed = false;
        QString text;
        if (GreaterThan(shown, MotorSpeedLimit)) {
            text = FormatMessage(
                severalLeads ? QStringLiteral("最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程")
                             : QStringLiteral("最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度"),
                {n});
        } else if (GreaterThan(ZuiDaZhuanSu, 0)) {
            passed = true;
            text = FormatMessage(QStringLiteral("最大转速：%sr/min"), {n});
        } else {
            text = FormatMessage(QStringLiteral("最大转速：%sr/min，参数配置错误，最大速度为小于等于0"), {n});
        }
        judgements.append(Judgement(TJudgement::TKind::MotorSpeed, passed, text));
    }
    {
        const QString shown = num(RoundToDecimals(3, JiaSuShiJian));
        const bool passed = !LessThan(JiaSuShiJianJingGao, AccelerationWarning, LimitTolerance);
        const QString text =
            passed ? TranslateText(QStringLiteral("加速时间：")) + shown + QLatin1Char('s')
                   : FormatMessage(ByDrive(belt, severalLeads,
                                           u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程",
                                           u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比",
                                           u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或增大导程",
                                           u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度"),
                                   {shown});
        judgements.append(Judgement(TJudgement::TKind::Acceleration, passed, text));
    }
    {
        // The move needs more travel to reach the speed than the stroke offers.
        const bool passed = !GreaterThan(YiGeXingCheng, YouXiaoXingCheng);
        const QString text =
            passed ? TranslateText(QStringLiteral("单行程时间：")) + num(RoundToDecimals(2, YiGeXingChengShiJian)) +
                         QLatin1Char('s')
                   : TranslateText(ByDrive(
                         belt, severalLeads,
                         u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或增"
                         u"大导程",
                         u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比",
                         u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程",
                         u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度"));
        judgements.append(Judgement(TJudgement::TKind::SingleStroke, passed, text));
    }

    for (const TJudgement &judgement : judgements)
        if (!judgement.Passed)
            IsCaculateResultError = true;
    return judgements;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The five judgements of a sizing and their advice texts. The verdicts are decided first,
// without words; a text is translated first and filled afterwards, every number being the
// general number text of its rounded value.

#include "calc/uCaculate.h"
#include "common/JoinedText.h"
#include "common/uDefVar.h"

#include <algorithm>

namespace {

constexpr double BodyLoadLimit = 100;       // %
constexpr double AccelerationWarning = 0.1; // s to reach 3000 r/min

// One of four texts chosen by belt drive and several leads. The texts are static, so
// they are referred to rather than copied.
QString ByDrive(const TVerdicts &verdicts, const char16_t *beltSeveral, const char16_t *beltOne,
                const char16_t *screwSeveral, const char16_t *screwOne)
{
    const QStringView text = verdicts.BeltDrive ? QStringView(verdicts.SeveralLeads ? beltSeveral : beltOne)
                                                : QStringView(verdicts.SeveralLeads ? screwSeveral : screwOne);
    return QString::fromRawData(text.data(), text.size());
}

// Whether the value as shown, rounded to `decimals` (a unit of `unit`), is above the
// limit, a whole number of units. Rounding moves a value by half a unit at most, so only
// values within one unit above the limit need the rounding.
bool ShownAbove(double value, int decimals, double unit, double limit)
{
    if (value <= limit || value >= limit + unit)
        return GreaterThan(value, limit);
    return GreaterThan(RoundToDecimals(decimals, value), limit);
}

// The text of one check; numbers with the given decimal separator.
QString Worded(const TVerdicts &v, TJudgement::TKind kind, QChar separator)
{
    using TKind = TJudgement::TKind;
    auto shown = [separator](int decimals, double value) { return RoundedNumberText(decimals, value, separator); };
    const bool passed = v.Passed(kind);
    switch (kind) {
    case TKind::BodyLoad: {
        const TNumberText b = shown(2, v.BodyLoad);
        if (passed)
            return JoinedText({TranslateText(QStringLiteral("本体负载使用率：")), b.View(), u"%"});
        return FormatMessage(
            QStringLiteral("本体负载计算结果：%s%%"
                           "，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸"),
            {b.View()});
    }
    case TKind::MotorTorque: {
        const TNumberText q = shown(2, v.MotorTorque);
        if (passed)
            return FormatMessage(
                v.BeltDrive ? QStringLiteral(
                                  "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度或增大减速比")
                            : QStringLiteral("电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度"),
                {q.View(), shown(0, v.MotorPower).View()});
        return FormatMessage(
            v.BeltDrive ? QStringLiteral("电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度或增大减速比")
                        : QStringLiteral("电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度"),
            {q.View()});
    }
    case TKind::MotorSpeed: {
        const TNumberText n = shown(0, v.MotorSpeed);
        if (passed)
            return FormatMessage(QStringLiteral("最大转速：%sr/min"), {n.View()});
        if (GreaterThan(RoundToDecimals(0, v.MotorSpeed), MotorSpeedLimit))
            return FormatMessage(
                v.SeveralLeads
                    ? QStringLiteral("最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程")
                    : QStringLiteral("最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度"),
                {n.View()});
        return FormatMessage(QStringLiteral("最大转速：%sr/min，参数配置错误，最大速度为小于等于0"), {n.View()});
    }
    case TKind::Acceleration: {
        const TNumberText t = shown(3, v.AccelerationTime);
        if (passed)
            return JoinedText({TranslateText(QStringLiteral("加速时间：")), t.View(), u"s"});
        return FormatMessage(ByDrive(v, u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程",
                                     u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比",
                                     u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或增大导程",
                                     u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度"),
                             {t.View()});
    }
    case TKind::SingleStroke:
        if (passed)
            return JoinedText(
                {TranslateText(QStringLiteral("单行程时间：")), shown(2, v.SingleStrokeTime).View(), u"s"});
        return TranslateText(ByDrive(
            v, u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或增大导程",
            u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比",
            u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程",
            u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度"));
    }
    return QString();
}

} // namespace

TVerdicts TCaculate::Judge(TJudgementRules rules) const
{
    using K = TJudgement::TKind;
    TVerdicts v;
    v.BodyLoad = BenTiFuZaiJiSuanJieGuo;
    v.MotorTorque = DianJiXuYaoNiuJu;
    v.MotorPower = GetRecommendedMotorPower(DianJiXuYaoNiuJu);
    v.MotorSpeed = ZuiDaZhuanSu;
    v.AccelerationTime = JiaSuShiJian;
    v.SingleStrokeTime = YiGeXingChengShiJian;
    v.BeltDrive = IsBeltDrive();
    v.SeveralLeads = HasSeveralLeads();

    const bool word = rules == TJudgementRules::Word;
    auto fail = [&v](K kind) { v.FailedKinds |= TVerdicts::KindBit(kind); };
    // The Word report judges the usage as it prints it.
    if (word ? ShownAbove(BenTiFuZaiJiSuanJieGuo, 2, 0.01, BodyLoadLimit)
             : GreaterThan(BenTiFuZaiJiSuanJieGuo, BodyLoadLimit))
        fail(K::BodyLoad);
    if (v.MotorPower == -1)
        fail(K::MotorTorque);
    // The speed limit applies to the shown (whole) speed; a motor that does not turn fails.
    if (ShownAbove(ZuiDaZhuanSu, 0, 1, MotorSpeedLimit) || !GreaterThan(ZuiDaZhuanSu, 0))
        fail(K::MotorSpeed);
    if (LessThan(JiaSuShiJianJingGao, AccelerationWarning, LimitTolerance))
        fail(K::Acceleration);
    // The move needs more travel to reach the speed than the stroke offers.
    if (GreaterThan(YiGeXingCheng, YouXiaoXingCheng))
        fail(K::SingleStroke);

    constexpr std::uint8_t wordErrors =
        TVerdicts::KindBit(K::MotorSpeed) | TVerdicts::KindBit(K::Acceleration) | TVerdicts::KindBit(K::SingleStroke);
    v.RaisesError = (v.FailedKinds & (word ? wordErrors : 0xFF)) != 0;
    return v;
}

QList<TJudgement> TCaculate::AssessResults()
{
    const TVerdicts verdicts = Judge(TJudgementRules::Html);
    IsCaculateResultError = verdicts.RaisesError;
    return verdicts.Judgements();
}

QList<TJudgement::TKind> TVerdicts::Failed() const
{
    QList<TKind> failed;
    for (TKind kind : JudgementKinds)
        if (!Passed(kind))
            failed.append(kind);
    return failed;
}

QList<TJudgement> TVerdicts::Judgements() const
{
    const QChar separator = DecimalSeparator();
    QList<TJudgement> judgements;
    judgements.reserve(5);
    for (TKind kind : JudgementKinds)
        judgements.append({kind, Passed(kind), Worded(*this, kind, separator)});
    return judgements;
}

QString TVerdicts::Text(TKind kind) const
{
    return Worded(*this, kind, DecimalSeparator());
}

#include "report/ReportDoc.h"

#include "calc/uCaculate.h"
#include "common/uDefVar.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The image part of one icon; lines separated by CR, framed by its own boundary lines.
const QString ImagePartTemplate = QStringLiteral("------=_NextPart_000_0076_01C29953.BE473C30\r"
                                                 "Content-Type: application/octet-stream;\r"
                                                 "Content-Transfer-Encoding: base64\r"
                                                 "Content-Location: file:///C:/Temp/~user@example.com/~tmp@PngID.png\r"
                                                 "\r"
                                                 "@@BitmapBase64String\r"
                                                 "\r"
                                                 "------=_NextPart_000_0076_01C29953.BE473C30");

const QString LineEnd = QStringLiteral("</span><span><o:p></o:p><br></span>");

// Text going into the quoted-printable HTML part: "=" would start an escape there.
QString QuotedPrintableText(const QString &text)
{
    if (!text.contains(QLatin1Char('=')))
        return text;
    QString out = text;
    return out.replace(QLatin1Char('='), QStringLiteral("=3D"));
}

const QString &IconBase64(const QString &iconId)
{
    return iconId == QStringView(DocErrorIconId) ? ErrorIconBase64 : GoodIconBase64;
}

QString Num(double value)
{
    return FormatGeneral(value);
}

QString Tr(const char16_t *source)
{
    return TranslateText(QString::fromUtf16(source));
}

QString Message(const char16_t *source, std::initializer_list<QString> args)
{
    return FormatMessage(QString::fromUtf16(source), QStringList(args));
}

} // namespace

QString DocLine(const QString &text)
{
    return QStringLiteral("<span>") + QuotedPrintableText(text) + LineEnd;
}

QString DocRedLine(const QString &text)
{
    return QStringLiteral("<span style=3D\"font-weight:bold;color:Red;\">") + QuotedPrintableText(text) + LineEnd;
}

QString DocIconSpan(const QString &iconId, QString &pngParts)
{
    const QString &picture = IconBase64(iconId);
    if (!pngParts.contains(picture)) {
        QString part = ImagePartTemplate;
        part.replace(QStringLiteral("@PngID"), iconId);
        part.replace(QStringLiteral("@@BitmapBase64String"), picture);
        pngParts += QLatin1Char('\r') + part;
    }
    return QStringLiteral("<span><img width=3D\"16\"  height=3D\"16\"  src=3D\"~tmp") + iconId +
           QStringLiteral(".files/~tmp") + iconId + QStringLiteral(".png\" ></span>");
}

bool TCaculate::CaculateAllDoc(QString &ErrorMessage)
{
    // The report only writes figures out; one that is not a number cannot be written.
    const double figures[] = {PianXinX,
                              PianXinY,
                              PianXinZ,
                              ZhiLiang,
                              DaoCheng,
                              JiaSuDu,
                              YouXiaoXingCheng,
                              JianSuBi,
                              ZuiDaSuDu,
                              BenTiFuZaiJiSuanJieGuo,
                              DianJiXuYaoNiuJu,
                              ZuiDaZhuanSu,
                              JiaSuShiJian,
                              JiaSuShiJianJingGao,
                              YiGeXingChengShiJian,
                              YiGeXingCheng};
    if (!std::all_of(std::begin(figures), std::end(figures), [](double v) { return std::isfinite(v); }) ||
        !std::isfinite(ZuiDaSuDu * 1000)) {
        ErrorMessage = TranslateText(QStringLiteral("计算错误，请输入正确的参数"));
        return false;
    }

    const bool belt = IsBeltDrive();
    const bool severalLeads = HasSeveralLeads();
    QString content;
    content.reserve(4096);

    // Appends one judgement line: its icon, then the text, red when the check failed.
    auto judgement = [&](bool passed, const QString &text) {
        if (passed)
            content += DocIconSpan(QString::fromUtf16(DocGoodIconId), FWordPngAreaStr) + DocLine(text);
        else
            content += DocIconSpan(QString::fromUtf16(DocErrorIconId), FWordPngAreaStr) + DocRedLine(text);
    };

    // The model and the load case as entered.
    content += DocLine(Tr(u"型号：") + GetModelDesignation());
    content += DocLine(Tr(u"负载位置：") + GetInstallPositionName(InstallPosition));
    content += DocLine(Tr(u"Dx：") + Num(PianXinX) + QStringLiteral("mm"));
    content += DocLine(Tr(u"Dy：") + Num(PianXinY) + QStringLiteral("mm"));
    content += DocLine(Tr(u"Dz：") + Num(PianXinZ) + QStringLiteral("mm"));
    content += DocLine(Tr(u"质量：") + Num(ZhiLiang) + QStringLiteral("kg"));
    content += DocLine(Tr(u"导程：") + Num(DaoCheng) + QStringLiteral("mm"));
    content += DocLine(Tr(u"加速度：") + Num(JiaSuDu) + QStringLiteral("m/s<sup>2</sup>"));
    content += DocLine(Tr(u"有效行程：") + Num(YouXiaoXingCheng) + QStringLiteral("mm"));
    if (belt)
        content += DocLine(Tr(u"减速比：") + Num(JianSuBi));
    content += DocLine(Tr(u"最大速度：") + Num(ZuiDaSuDu * 1000) + QStringLiteral("mm/s"));

    FWordPngAreaStr.clear();
    content += QStringLiteral("<p>");

    // Body load, judged on the figure as printed.
    const double bodyLoad = RoundToDecimals(2, BenTiFuZaiJiSuanJieGuo);
    if (GreaterThan(bodyLoad, 100))
        judgement(false, Message(u"本体负载计算结果：%s%%"
                                 u"，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸",
                                 {Num(bodyLoad)}));
    else
        judgement(true, Tr(u"本体负载使用率：") + Num(bodyLoad) + QStringLiteral("%"));

    // Motor torque: a listed motor of the series must cover it.
    const QString torque = Num(RoundToDecimals(2, DianJiXuYaoNiuJu));
    const int power = GetRecommendedMotorPower(DianJiXuYaoNiuJu);
    if (power == -1)
        judgement(false,
                  belt ? Message(u"电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度或增大减速比", {torque})
                       : Message(u"电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度", {torque}));
    else
        judgement(true,
                  belt ? Message(u"电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度或增大减速比",
                                 {torque, QString::number(power)})
                       : Message(u"电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度",
                                 {torque, QString::number(power)}));

    // Motor speed, limited to 3000 r/min as printed.
    const double speedValue = RoundToDecimals(0, ZuiDaZhuanSu);
    const QString speed = Num(speedValue);
    if (GreaterThan(speedValue, 3000)) {
        judgement(false,
                  severalLeads
                      ? Message(u"最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程", {speed})
                      : Message(u"最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度", {speed}));
        IsCaculateResultError = true;
    } else if (GreaterThan(ZuiDaZhuanSu, 0)) {
        judgement(true, Message(u"最大转速：%sr/min", {speed}));
    } else {
        judgement(false, Message(u"最大转速：%sr/min，参数配置错误，最大速度为小于等于0", {speed}));
        IsCaculateResultError = true;
    }

    // Acceleration: how hard the motor is spun up.
    const QString accelTime = Num(RoundToDecimals(3, JiaSuShiJian));
    if (LessThan(JiaSuShiJianJingGao, 0.1, 1e-16)) {
        const char16_t *advice =
            belt ? (severalLeads ? u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程"
                                 : u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比")
                 : (severalLeads ? u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度或增大导程"
                                 : u"加速时间：%ss，电机转动加速度过大，请尝试减小加速度");
        judgement(false, Message(advice, {accelTime}));
        IsCaculateResultError = true;
    } else {
        judgement(true, Tr(u"加速时间：") + accelTime + QStringLiteral("s"));
    }

    // Single stroke: the maximum speed must be reached within the stroke.
    if (GreaterThan(YiGeXingCheng, YouXiaoXingCheng)) {
        const char16_t *advice =
            belt ? (severalLeads
                        ? u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或"
                          u"增大导程"
                        : u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比")
                 : (severalLeads
                        ? u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程"
                        : u"单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度");
        judgement(false, Tr(advice));
        IsCaculateResultError = true;
    } else {
        judgement(true, Tr(u"单行程时间：") + Num(RoundToDecimals(2, YiGeXingChengShiJian)) + QStringLiteral("s"));
    }

    content += DocLine(Tr(u"重复定位精度：±") + GetRepeatAccuracy() + QStringLiteral("mm"));
    content += QStringLiteral("</p>");

    // The closing boundary of the last image part becomes the final boundary.
    QString document = ReportMhtTemplate;
    document.replace(QStringLiteral("@@png"), FWordPngAreaStr + QStringLiteral("--"));
    document.replace(QStringLiteral("@@reportcontent"), content);
    document.replace(QStringLiteral("@@Title"),
                     QuotedPrintableText(BrandName + QLatin1Char(' ') + TranslateText(QStringLiteral("设计报告"))));
    document.replace(QStringLiteral("@@FontFamily"), QuotedPrintableText(InterfaceFontName));
    AllDocExportContent = document;
    return true;
}

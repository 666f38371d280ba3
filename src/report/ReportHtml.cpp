#include "report/ReportHtml.h"

#include "calc/uCaculate.h"
#include "common/uDefVar.h"

QString HtmlIconSpan(const QString &pictureBase64)
{
    // The media type says jpeg although the pictures are PNG; every browser sniffs it.
    return QStringLiteral("<span style=\"background-image:url(data:image/jpeg;base64,") + pictureBase64 +
           QStringLiteral("); background-repeat:no-repeat; background-position: left center;padding-left:20px\">"
                          "&nbsp;</span>");
}

QString HtmlRedSpan(const QString &text)
{
    return QStringLiteral("<span style=\"color:red;\">") + text + QStringLiteral("</span>");
}

namespace {

const QString LineBreak = QStringLiteral("<br/>");

QString EchoLine(const char16_t *label, const QString &value)
{
    return TranslateText(QString::fromUtf16(label)) + value + LineBreak;
}

} // namespace

bool TCaculate::CaculateAllHtml(QString &ErrorMessage)
{
    CaculateAllHtmlResult = true;
    if (!CaculateSizing(ErrorMessage)) {
        // The previous report and its verdict stay as they were.
        CaculateAllHtmlResult = false;
        return false;
    }

    QString r;
    r.reserve(8192);
    r += QStringLiteral("<div style=\"font-weight:Bold;font-size:20px;margin-bottom:5px\">") + BrandName +
         QLatin1Char(' ') + TranslateText(QStringLiteral("设计报告")) + QStringLiteral("</div>");

    // The load case as entered.
    r += QStringLiteral("<div style=\"font-size:14px;margin-bottom:5px;\">");
    r += EchoLine(u"型号：", GetModelDesignation());
    r += EchoLine(u"负载位置：", GetInstallPositionName(InstallPosition));
    r += EchoLine(u"Dx：", FormatGeneral(PianXinX) + QStringLiteral("mm"));
    r += EchoLine(u"Dy：", FormatGeneral(PianXinY) + QStringLiteral("mm"));
    r += EchoLine(u"Dz：", FormatGeneral(PianXinZ) + QStringLiteral("mm"));
    r += EchoLine(u"质量：", FormatGeneral(ZhiLiang) + QStringLiteral("kg"));
    r += EchoLine(u"导程：", FormatGeneral(DaoCheng) + QStringLiteral("mm"));
    r += EchoLine(u"加速度：", FormatGeneral(JiaSuDu) + QStringLiteral("m/s² "));
    r += EchoLine(u"有效行程：", FormatGeneral(YouXiaoXingCheng) + QStringLiteral("mm"));
    if (IsBeltDrive())
        r += EchoLine(u"减速比：", FormatGeneral(JianSuBi));
    r += TranslateText(QStringLiteral("最大速度：")) + FormatGeneral(ZuiDaSuDu * 1000) +
         QStringLiteral("mm/s<br/></div>");

    // The five judgements, each behind its status icon.
    r += QStringLiteral("<div style=\"font-size:14px;\"> ");
    for (const TJudgement &judgement : AssessResults()) {
        if (judgement.Passed)
            r += HtmlIconSpan(GoodIconBase64) + judgement.Text;
        else
            r += HtmlIconSpan(ErrorIconBase64) + HtmlRedSpan(judgement.Text);
        r += LineBreak;
    }
    r += TranslateText(QStringLiteral("重复定位精度：±")) + GetRepeatAccuracy() + QStringLiteral(" mm<br/></div>");

    QString page = ReportHtmlTemplate;
    page.replace(QStringLiteral("@@reportcontent"), r);
    page.replace(QStringLiteral("@@family"), InterfaceFontName);
    AllHtmlExportContent = page;
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ReportDoc.h"

#include "calc/LoadCaseFields.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "report/ReportLines.h"

#include <algorithm>
#include <cmath>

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
    // Text without "=" is returned unchanged; otherwise each "=" becomes "=3D", so "a=b" becomes
    // "a=3Db".
    if (!text.contains(QLatin1Char('=')))
        return text;
    QString out = text;
    return out.replace(QLatin1Char('='), QStringLiteral("=3D"));
}

const QString &IconBase64(const QString &iconId)
{
    // Any id other than the error icon's gets the good icon.
    return iconId == QStringView(DocErrorIconId) ? ErrorIconBase64() : GoodIconBase64();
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
    // The check is made by picture content, so one picture is added only once even if different
    // ids ask for it.
    if (!pngParts.contains(picture)) {
        QString part = ImagePartTemplate;
        // The icon id is put into the part's content location, next to the ~tmp name that the img
        // source below also uses.
        part.replace(QStringLiteral("@PngID"), iconId);
        part.replace(QStringLiteral("@@BitmapBase64String"), picture);
        pngParts += QLatin1Char('\r') + part;
    }
    // The attributes write "=3D" for "=" because this element goes unescaped into the
    // quoted-printable HTML part.
    return QStringLiteral("<span><img width=3D\"16\"  height=3D\"16\"  src=3D\"~tmp") + iconId +
           QStringLiteral(".files/~tmp") + iconId + QStringLiteral(".png\" ></span>");
}

bool BuildDocReport(TCaculate &record, QString &ErrorMessage)
{
    // The report only writes figures out; one that is not a number cannot be written.
    const double figures[] = {record.PianXinX,
                              record.PianXinY,
                              record.PianXinZ,
                              record.ZhiLiang,
                              record.DaoCheng,
                              record.JiaSuDu,
                              record.YouXiaoXingCheng,
                              record.JianSuBi,
                              record.ZuiDaSuDu,
                              record.BenTiFuZaiJiSuanJieGuo,
                              record.DianJiXuYaoNiuJu,
                              record.ZuiDaZhuanSu,
                              record.JiaSuShiJian,
                              record.JiaSuShiJianJingGao,
                              record.YiGeXingChengShiJian,
                              record.YiGeXingCheng};
    // The maximum speed is checked a second time after conversion to millimetres per second, which
    // must be finite as well.
    if (!std::all_of(std::begin(figures), std::end(figures), [](double v) { return std::isfinite(v); }) ||
        !std::isfinite(SpeedInMillimetresPerSecond(record.ZuiDaSuDu))) {
        // The function returns before anything is built, so AllDocExportContent keeps whatever it
        // held before.
        ErrorMessage = TCaculate::BadFigureMessage();
        return false;
    }

    QString content;
    content.reserve(4096);

    // The model and the load case as entered.
    for (const QString &line : LoadCaseLines(record, QStringLiteral("m/s<sup>2</sup>")))
        content += DocLine(line);

    QString pngParts; // the icons' image parts, each once
    // The judgement lines and the repeat accuracy share a single paragraph.
    content += QStringLiteral("<p>");

    // The five judgements by the Word report's rules; the flag is only ever raised here.
    const TVerdicts verdicts = record.Judge(TJudgementRules::Word);
    // Each judgement gets its icon first; a passed one then gets a plain line, and a failed one a
    // bold red line.
    for (const TJudgement &judgement : verdicts.Judgements()) {
        if (judgement.Passed)
            content += DocIconSpan(QString::fromUtf16(DocGoodIconId), pngParts) + DocLine(judgement.Text);
        else
            content += DocIconSpan(QString::fromUtf16(DocErrorIconId), pngParts) + DocRedLine(judgement.Text);
    }
    // The flag is only set here and never cleared, so an earlier error stays raised.
    if (verdicts.RaisesError)
        record.IsCaculateResultError = true;

    content += DocLine(RepeatAccuracyText(record) + QStringLiteral("mm"));
    content += QStringLiteral("</p>");

    // The closing boundary of the last image part becomes the final boundary.
    QString document = ReportMhtTemplate();
    // pngParts begins with CR and ends with a boundary line; appending "--" turns that last
    // boundary into the closing one, for example "…BE473C30" becomes "…BE473C30--".
    document.replace(QStringLiteral("@@png"), pngParts + QStringLiteral("--"));
    document.replace(QStringLiteral("@@reportcontent"), content);
    // The title and font name are escaped here, because unlike the content lines they have not
    // passed through DocLine.
    document.replace(QStringLiteral("@@Title"), QuotedPrintableText(ReportTitle()));
    document.replace(QStringLiteral("@@FontFamily"), QuotedPrintableText(InterfaceFontName));
    // The whole document is stored on the record; writing it to a file is done elsewhere.
    record.AllDocExportContent = document;
    return true;
}

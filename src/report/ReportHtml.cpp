// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ReportHtml.h"

#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "report/ReportLines.h"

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

} // namespace

bool BuildHtmlReport(TCaculate &record, QString &ErrorMessage)
{
    record.CaculateAllHtmlResult = true;
    if (!record.CaculateSizing(ErrorMessage)) {
        // The previous report and its verdict stay as they were.
        record.CaculateAllHtmlResult = false;
        return false;
    }

    QString r;
    r.reserve(8192);
    r += QStringLiteral("<div style=\"font-weight:Bold;font-size:20px;margin-bottom:5px\">") + ReportTitle() +
         QStringLiteral("</div>");

    // The load case as entered.
    r += QStringLiteral("<div style=\"font-size:14px;margin-bottom:5px;\">");
    for (const QString &line : LoadCaseLines(record, QStringLiteral("m/s² ")))
        r += line + LineBreak;
    r += QStringLiteral("</div>");

    // The five judgements, each behind its status icon.
    r += QStringLiteral("<div style=\"font-size:14px;\"> ");
    for (const TJudgement &judgement : record.AssessResults()) {
        if (judgement.Passed)
            r += HtmlIconSpan(GoodIconBase64()) + judgement.Text;
        else
            r += HtmlIconSpan(ErrorIconBase64()) + HtmlRedSpan(judgement.Text);
        r += LineBreak;
    }
    r += RepeatAccuracyText(record) + QStringLiteral(" mm<br/></div>");

    QString page = ReportHtmlTemplate();
    page.replace(QStringLiteral("@@reportcontent"), r);
    page.replace(QStringLiteral("@@family"), InterfaceFontName);
    record.AllHtmlExportContent = page;
    return true;
}

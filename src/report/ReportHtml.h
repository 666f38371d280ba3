// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

class TCaculate;

// The on-screen HTML design report (the record's CaculateAllHtml): sizes the record's
// load case and, when every stage succeeds, writes the report with the five judgements to
// its AllHtmlExportContent and sets CaculateAllHtmlResult. A failing stage leaves the
// previous report as it was, clears the flag and says why in ErrorMessage.
bool BuildHtmlReport(TCaculate &record, QString &ErrorMessage);

// Pieces of the report.

// The status icon in front of a judgement line: the base64 picture as the background
// of a blank span.
QString HtmlIconSpan(const QString &pictureBase64);
// The advice of a failed judgement, in red.
QString HtmlRedSpan(const QString &text);

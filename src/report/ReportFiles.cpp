// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ReportFiles.h"

QByteArray DocFileBytes(const QString &content)
{
    // A text that already starts with the mark must not end up with two of them.
    const QStringView text = content.startsWith(QChar(0xFEFF)) ? QStringView(content).mid(1) : QStringView(content);
    const QByteArray utf8 = text.toUtf8();

    QByteArray out;
    out.reserve(utf8.size() + utf8.size() / 16 + 8);
    out += "\xEF\xBB\xBF";
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const char c = utf8.at(i);
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < utf8.size() && utf8.at(i + 1) == '\n')
                ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    if (!utf8.isEmpty() && !out.endsWith("\r\n"))
        out += "\r\n";
    return out;
}

QByteArray HtmlFileBytes(const QString &content)
{
    return content.toUtf8();
}

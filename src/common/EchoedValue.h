// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

// A value the user gave, on one line (control characters shown as \n, \t, \u001b) and cut
// to a readable length, marked by "…".
inline QString OneLineValue(const QString &value, qsizetype maxShown = 40)
{
    QString shown;
    for (const QChar c : value.left(maxShown)) {
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return value.size() <= maxShown ? shown : shown + QStringLiteral("…");
}

// The value as a message echoes it: in quotes, one line, cut with its full length named.
// File names keep more of their length: they are read to find the file.
inline QString EchoedValue(const QString &value, qsizetype maxShown = 40)
{
    const QString quoted = QLatin1Char('"') + OneLineValue(value, maxShown) + QLatin1Char('"');
    return value.size() <= maxShown ? quoted : quoted + QStringLiteral(" (%1 characters)").arg(value.size());
}

inline QString EchoedFileName(const QString &fileName)
{
    return EchoedValue(fileName, 240);
}

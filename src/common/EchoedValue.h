// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

#include <algorithm>

// The one way a message echoes text the user or a file gave (an option's value, a caption,
// a key, a file name), on the command line and in the desktop program alike: on one line,
// with control characters shown as \n, \t, \u001b (so that no escape sequence, NUL or line
// break reaches a terminal or a message box, and no direction mark turns the rest of the
// message around), and cut to a readable length, marked by "…".

// Whether a character is shown by its escape.
inline bool IsEchoedEscaped(QChar c)
{
    const char16_t u = c.unicode();
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator ||
           (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E || u == 0x200F;
}

inline QString OneLineValue(const QString &value, qsizetype maxShown = 40)
{
    qsizetype shownLength = std::min(value.size(), maxShown);
    // A character of two UTF-16 units is shown whole or not at all.
    if (shownLength < value.size() && shownLength > 0 && value.at(shownLength - 1).isHighSurrogate())
        --shownLength;
    QString shown;
    for (const QChar c : QStringView(value).left(shownLength)) {
        if (c == QLatin1Char('\n'))
            shown += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            shown += QStringLiteral("\\r");
        else if (c == QLatin1Char('\t'))
            shown += QStringLiteral("\\t");
        else if (IsEchoedEscaped(c))
            shown += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shownLength == value.size() ? shown : shown + QStringLiteral("…");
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

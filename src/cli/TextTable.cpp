// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/TextTable.h"

#include <algorithm>

namespace {
// East Asian wide and full-width characters occupy two terminal cells.
bool IsWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString Padded(const QString &text, int width, bool right)
{
    const QString fill(std::max(0, width - TTextTable::DisplayWidth(text)), QLatin1Char(' '));
    return right ? fill + text : text + fill;
}
} // namespace

TTextTable::TTextTable(const QStringList &header)
    : FHeader(header)
    , FRightAligned(header.size(), false)
{
}

void TTextTable::SetRightAligned(int column)
{
    if (column >= 0 && column < FRightAligned.size())
        FRightAligned[column] = true;
}

void TTextTable::AddRow(const QStringList &cells)
{
    FRows.append(cells);
}

QString TTextTable::Text() const
{
    QList<int> widths(FHeader.size(), 0);
    auto measure = [&widths](const QStringList &cells) {
        for (qsizetype i = 0; i < cells.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], DisplayWidth(cells.at(i)));
    };
    measure(FHeader);
    for (const QStringList &row : FRows)
        measure(row);

    QString out;
    auto write = [&](const QStringList &cells) {
        QString line;
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (i > 0)
                line += QStringLiteral("  ");
            line += Padded(i < cells.size() ? cells.at(i) : QString(), widths.at(i), FRightAligned.at(i));
        }
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line + QLatin1Char('\n');
    };
    write(FHeader);
    for (const QStringList &row : FRows)
        write(row);
    return out;
}

int TTextTable::DisplayWidth(const QString &text)
{
    int width = 0;
    for (const char32_t c : text.toUcs4())
        width += IsWide(c) ? 2 : 1;
    return width;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/TextTable.h"

#include <algorithm>

namespace {
// East Asian wide and full-width characters occupy two terminal cells.
bool IsWide(char32_t c)
{
    // Any code point outside these closed ranges counts as one cell. A character beyond 0xFFFF
    // reaches this test only after DisplayWidth has combined its surrogate pair.
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

} // namespace

// Every header column starts left-aligned.
TTextTable::TTextTable(const QStringList &header)
    : FHeader(header)
    , FRightAligned(header.size(), false)
{
}

// A column outside the header's range is ignored.
void TTextTable::SetRightAligned(int column)
{
    if (column >= 0 && column < FRightAligned.size())
        FRightAligned[column] = true;
}

// A row may have fewer or more cells than the header. Missing cells print as blanks, and cells
// beyond the header's count are never written.
void TTextTable::AddRow(const QStringList &cells)
{
    FRows.append(cells);
}

// Headers and rows are each measured once, and the widths are reused for both the column widths
// and the padding.
QString TTextTable::Text() const
{
    // Each cell measured once: its width decides its column's and its own padding.
    const auto measured = [](const QStringList &cells) {
        QList<int> widths;
        widths.reserve(cells.size());
        for (const QString &cell : cells)
            widths.append(DisplayWidth(cell));
        return widths;
    };
    const QList<int> headerWidths = measured(FHeader);
    QList<QList<int>> rowWidths;
    rowWidths.reserve(FRows.size());
    for (const QStringList &row : FRows)
        rowWidths.append(measured(row));

    // Each column is as wide as its widest cell, header included. Cells past the header's count
    // are not measured into any column.
    QList<int> widths(FHeader.size(), 0);
    auto widen = [&widths](const QList<int> &cellWidths) {
        for (qsizetype i = 0; i < cellWidths.size() && i < widths.size(); ++i)
            widths[i] = std::max(widths[i], cellWidths.at(i));
    };
    widen(headerWidths);
    for (const QList<int> &cellWidths : rowWidths)
        widen(cellWidths);

    QString out;
    auto write = [&](const QStringList &cells, const QList<int> &cellWidths) {
        const qsizetype start = out.size();
        for (qsizetype i = 0; i < widths.size(); ++i) {
            if (i > 0)
                out += QStringLiteral("  ");
            const QString cell = i < cells.size() ? cells.at(i) : QString();
            // The fill is the column width minus the cell's width. For example, in a column 5
            // wide, "12" left-aligned gives "12   " and right-aligned gives "   12". Columns are
            // separated by two spaces.
            const qsizetype fill = std::max(0, widths.at(i) - (i < cells.size() ? cellWidths.at(i) : 0));
            if (!FRightAligned.at(i))
                out += cell;
            out.append(QString(fill, QLatin1Char(' ')));
            if (FRightAligned.at(i))
                out += cell;
        }
        // No spaces at the end of a line.
        qsizetype end = out.size();
        // Trailing spaces are trimmed only back to the start of this line, so a row of empty cells
        // becomes an empty line.
        while (end > start && out.at(end - 1) == QLatin1Char(' '))
            --end;
        out.truncate(end);
        out += QLatin1Char('\n');
    };
    write(FHeader, headerWidths);
    for (qsizetype r = 0; r < FRows.size(); ++r)
        write(FRows.at(r), rowWidths.at(r));
    return out;
}

// Counts terminal cells. A surrogate pair is combined into one code point first, while a lone
// surrogate counts as one cell. For example, "中a" is 3 cells wide.
int TTextTable::DisplayWidth(QStringView text)
{
    int width = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        width += IsWide(c) ? 2 : 1;
    }
    return width;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uGridTableView.h"

#include <QHeaderView>
#include <QPaintEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

TGridTableView::TGridTableView(QWidget *parent)
    : QTableView(parent)
{
    // Filled is the default, so the toolkit's grid starts with no pen and paintEvent draws the
    // lines here.
    SetFilledGrid(true);
}

void TGridTableView::SetFilledGrid(bool filled)
{
    // Qt::NoPen still leaves showGrid() true, so the cells keep their one-pixel gaps while the
    // base class paints no line. paintEvent takes NoPen as the sign to draw the grid itself.
    setGridStyle(filled ? Qt::NoPen : Qt::SolidLine);
}

void TGridTableView::paintEvent(QPaintEvent *event)
{
    // The cells are painted first, so the lines drawn afterwards lie over them.
    QTableView::paintEvent(event);
    // A hidden grid gets nothing. A stroked style has already been drawn by the base class.
    if (showGrid() && gridStyle() == Qt::NoPen)
        PaintGrid(event);
}

void TGridTableView::PaintGrid(QPaintEvent *event)
{
    // The lines the toolkit draws after the cells of each part of the region: each shown
    // row's below it and each shown column's on its far side, across the part.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    const QColor color =
        QColor::fromRgba(static_cast<QRgb>(style()->styleHint(QStyle::SH_Table_GridLineColor, &option, this)));
    // Only a fully opaque grid colour is filled. Any other colour is drawn with the pen, as the
    // line lambda below chooses.
    const bool filled = color.alpha() == 255;
    const QPen pen(color, 1, Qt::SolidLine);
    const QHeaderView *rows = verticalHeader();
    const QHeaderView *columns = horizontalHeader();
    const bool rightToLeft = isRightToLeft();
    // The last pixel row of the table's content in viewport coordinates; dirty parts are clipped
    // to it so no line runs below the last row. Example: length 500, offset 120 gives 379.
    const int lastY = rows->length() - rows->offset() - 1;
    // The far edge of the columns' content. In right-to-left the clip below uses it from the
    // right: width 400, length 300, offset 0 gives 300, so the part's left is raised to at least
    // 100.
    const int lastX = columns->length() - columns->offset() - (rightToLeft ? 0 : 1);
    // The style's request for lines on the near edges; they are drawn below only where the header
    // on that side is hidden.
    const bool edgeLines = style()->styleHint(QStyle::SH_Table_AlwaysDrawLeftTopGridLines, &option, this);

    QPainter painter(viewport());
    painter.setPen(pen);
    // Filled, the rectangle covers both end points inclusively, one pixel wide. Stroked, the
    // half-pixel shift puts the 1-pixel pen on whole pixels instead of across two.
    const auto line = [&](int x1, int y1, int x2, int y2) {
        if (filled)
            painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), color);
        else
            painter.drawLine(QLineF(x1, y1, x2, y2).translated(0.5, 0.5));
    };
    for (QRect dirty : event->region()) {
        dirty.setBottom(qMin(dirty.bottom(), lastY));
        if (rightToLeft)
            dirty.setLeft(qMax(dirty.left(), viewport()->width() - lastX));
        else
            dirty.setRight(qMin(dirty.right(), lastX));
        // A part lying wholly below the last row or beyond the last column becomes invalid here
        // and gets no lines.
        if (!dirty.isValid())
            continue;
        // The visual indices at the part's edges; -1 where the position lies outside every
        // section.
        int left = columns->visualIndexAt(dirty.left());
        int right = columns->visualIndexAt(dirty.right());
        // In right-to-left the leftmost pixel belongs to the highest visual index, so the ends are
        // swapped to keep left <= right.
        if (rightToLeft)
            std::swap(left, right);
        if (left == -1)
            left = 0;
        if (right == -1)
            right = columns->count() - 1;
        int top = rows->visualIndexAt(dirty.top());
        int bottom = rows->visualIndexAt(dirty.bottom());
        if (bottom == -1)
            bottom = rows->count() - 1;
        // No row at the part's top means the part lies past the content, and there is nothing to
        // draw.
        if (top == -1 || top > bottom)
            continue;
        while (bottom > top && rows->isSectionHidden(rows->logicalIndex(bottom)))
            --bottom;

        for (int visual = top; visual <= bottom; ++visual) {
            const int row = rows->logicalIndex(visual);
            if (rows->isSectionHidden(row))
                continue;
            // The row's last pixel, its gap. Example: a row at 40 with height 30 gets its line at
            // 69.
            const int y = rowViewportPosition(row) + rowHeight(row) - 1;
            line(dirty.left(), y, dirty.right(), y);
        }
        for (int visual = left; visual <= right; ++visual) {
            const int column = columns->logicalIndex(visual);
            if (columns->isSectionHidden(column))
                continue;
            // In left-to-right the column's last pixel, in right-to-left its first, since there
            // the far side is on the left. Example: a column at 100 with width 80 gives 179 in
            // left-to-right.
            const int x = columnViewportPosition(column) + (rightToLeft ? 0 : columnWidth(column) - 1);
            line(x, dirty.top(), x, dirty.bottom());
        }
        // The top edge line is drawn only when the top row begins exactly at the part's top. A
        // part starting mid-row gets no stray line.
        if (edgeLines && columns->isHidden()) {
            const int row = rows->logicalIndex(top);
            if (!rows->isSectionHidden(row) && rowViewportPosition(row) == dirty.top())
                line(dirty.left(), dirty.top(), dirty.right(), dirty.top());
        }
        // The near edge of the first column: its left pixel in left-to-right, its right pixel in
        // right-to-left. It is drawn only when that pixel is the part's own near edge.
        if (edgeLines && rows->isHidden()) {
            const int column = columns->logicalIndex(left);
            if (!columns->isSectionHidden(column)) {
                const int x = columnViewportPosition(column) + (rightToLeft ? columnWidth(column) - 1 : 0);
                if (x == (rightToLeft ? dirty.right() : dirty.left()))
                    line(x, dirty.top(), x, dirty.bottom());
            }
        }
    }
}

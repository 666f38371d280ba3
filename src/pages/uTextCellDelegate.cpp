// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uTextCellDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextLine>
#include <QTextOption>

namespace {

// One line in `width`, as the style lays a cell's text out.
qreal LayOutLine(QTextLayout &layout, int width)
{
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(width);
    line.setPosition(QPointF(0, 0));
    layout.endLayout();
    return line.naturalTextWidth();
}

} // namespace

void TTextCellDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QString text = cell.text;
    if (text.isEmpty()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The background, the selection and the focus frame as the style draws them; the text
    // is drawn here as it would draw it.
    cell.text.clear();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect room =
        style->subElementRect(QStyle::SE_ItemViewItemText, &cell, widget).adjusted(margin, 0, -margin, 0);
    const TLaidOutText &laidOut = LaidOut(text, cell, room.size());
    if (!laidOut.Fits) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    QPalette::ColorGroup group = cell.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(cell.state & QStyle::State_Active))
        group = QPalette::Inactive;
    const bool selected = cell.state & QStyle::State_Selected;
    painter->save();
    painter->setClipRect(cell.rect);
    painter->setPen(cell.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    laidOut.Layout.draw(painter, QPointF(room.topLeft()) + laidOut.Offset);
    painter->restore();
}

const TTextCellDelegate::TLaidOutText &TTextCellDelegate::LaidOut(const QString &text, const QStyleOptionViewItem &cell,
                                                                  const QSize &room) const
{
    const TTextKey key{text, FontNumber(cell.font), room, int(cell.displayAlignment), int(cell.direction)};
    if (const TLaidOutText *kept = FTexts.object(key))
        return *kept;

    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(cell.direction);
    textOption.setAlignment(QStyle::visualAlignment(cell.direction, cell.displayAlignment));
    auto *laidOut = new TLaidOutText;
    // The glyphs are kept with the lines: without them each repaint would shape the text again.
    laidOut->Layout.setCacheEnabled(true);
    laidOut->Layout.setFont(cell.font);
    laidOut->Layout.setTextOption(textOption);
    laidOut->Layout.setText(text);
    laidOut->Fits = LayOutLine(laidOut->Layout, room.width()) <= room.width();
    const QRect placed = QStyle::alignedRect(cell.direction, cell.displayAlignment,
                                             laidOut->Layout.boundingRect().size().toSize(), QRect(QPoint(), room));
    laidOut->Offset = placed.topLeft();
    FTexts.insert(key, laidOut);
    return *FTexts.object(key);
}

int TTextCellDelegate::FontNumber(const QFont &font) const
{
    const qsizetype known = FFonts.indexOf(font);
    if (known >= 0)
        return int(known);
    // A font seldom comes back once the language has changed it: a few are remembered, and
    // the texts laid out in fonts forgotten are let go with them.
    constexpr qsizetype Remembered = 4;
    if (FFonts.size() == Remembered) {
        FFonts.clear();
        FTexts.clear();
    }
    FFonts.append(font);
    return int(FFonts.size() - 1);
}

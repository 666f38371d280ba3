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
    // The current cell is left to the style: its focus frame is laid over the text.
    if (text.isEmpty() || (cell.state & QStyle::State_HasFocus)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const QWidget *widget = cell.widget;
    const QStyle *style = widget ? widget->style() : QApplication::style();
    // The background and the selection as the style draws them; the text is drawn here as
    // it would draw it.
    cell.text.clear();
    FollowStyle(style);
    const QRect room = TextRoom(cell, style);
    const TLaidOutText &laidOut = LaidOut(text, cell, room.size());
    if (!laidOut.Fits) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    if (!BareCell(cell))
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

void TTextCellDelegate::FollowStyle(const QStyle *style) const
{
    // What is kept of a style is asked of it again once the table is drawn in another.
    if (style == FStyle)
        return;
    FStyle = style;
    FRooms.clear();
    FBareCellsEmpty = style->name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

QRect TTextCellDelegate::TextRoom(const QStyleOptionViewItem &cell, const QStyle *style) const
{
    // The style places a cell's text by the cell's size and what else it shows, not by
    // where the cell is: the room is asked for once for each shape of cell.
    const TRoomKey key{cell.rect.size(),
                       FontNumber(cell.font),
                       int(cell.features),
                       int(cell.displayAlignment),
                       int(cell.direction),
                       int(cell.decorationPosition),
                       int(cell.decorationAlignment),
                       cell.decorationSize,
                       cell.showDecorationSelected};
    auto kept = FRooms.constFind(key);
    if (kept == FRooms.cend()) {
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
        const QRect room = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget)
                               .adjusted(margin, 0, -margin, 0)
                               .translated(-cell.rect.topLeft());
        kept = FRooms.insert(key, room);
    }
    return kept->translated(cell.rect.topLeft());
}

bool TTextCellDelegate::BareCell(const QStyleOptionViewItem &cell) const
{
    // A cell that is neither selected nor under the mouse, with no background,
    // check box or picture of its own, is its row's background alone: the style (Fusion)
    // draws nothing there but the text.
    constexpr QStyle::State Marked = QStyle::State_Selected | QStyle::State_MouseOver;
    return FBareCellsEmpty && !(cell.state & Marked) && cell.backgroundBrush.style() == Qt::NoBrush &&
           !(cell.features & (QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration));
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
        FRooms.clear();
    }
    FFonts.append(font);
    return int(FFonts.size() - 1);
}

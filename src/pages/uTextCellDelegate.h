// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QCache>
#include <QFont>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStyledItemDelegate>
#include <QTextLayout>

// Draws a table's text cells as the style draws them, laying each text out once. The style
// lays a cell's text out for each of its parts, again to shorten it and again to draw it;
// here a text laid out for a font and a width is kept, so that a repaint lays out only the
// texts that changed (a language switch keeps the figures). A text too long for its room is
// left to the style, which shortens it.
class TTextCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    struct TLaidOutText
    {
        QTextLayout Layout;
        QPointF Offset; // of the layout in the text's room
        bool Fits = true;
    };
    // What a text's layout depends on. The font is told by its place in FFonts: a table
    // draws in one or two fonts, and comparing them is cheaper than spelling one out.
    struct TTextKey
    {
        QString Text;
        int Font = 0;
        QSize Room;
        int Alignment = 0;
        int Direction = 0;

        friend bool operator==(const TTextKey &, const TTextKey &) = default;
        friend size_t qHash(const TTextKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.Text, key.Font, key.Room.width(), key.Room.height(), key.Alignment,
                              key.Direction);
        }
    };
    // What the room of a cell's text depends on, besides where the cell is.
    struct TRoomKey
    {
        QSize Size;
        int Font = 0;
        int Features = 0;
        int Alignment = 0;
        int Direction = 0;
        int DecorationPosition = 0;
        int DecorationAlignment = 0;
        QSize DecorationSize;
        bool DecorationSelected = false;

        friend bool operator==(const TRoomKey &, const TRoomKey &) = default;
        friend size_t qHash(const TRoomKey &key, size_t seed = 0)
        {
            return qHashMulti(seed, key.Size.width(), key.Size.height(), key.Font, key.Features, key.Alignment,
                              key.Direction, key.DecorationPosition, key.DecorationAlignment,
                              key.DecorationSize.width(), key.DecorationSize.height(), key.DecorationSelected);
        }
    };
    // The room the style gives the text of a cell, within its margins.
    QRect TextRoom(const QStyleOptionViewItem &cell, const QStyle *style) const;
    // Notes the style the table is drawn in: the rooms kept are its, and whether it draws
    // nothing in a bare cell (asked by its name, once, not at every cell).
    void FollowStyle(const QStyle *style) const;
    // Whether the style draws nothing in the cell but its text.
    bool BareCell(const QStyleOptionViewItem &cell) const;
    const TLaidOutText &LaidOut(const QString &text, const QStyleOptionViewItem &cell, const QSize &room) const;
    int FontNumber(const QFont &font) const;

    mutable QList<QFont> FFonts;
    mutable QCache<TTextKey, TLaidOutText> FTexts{3000};
    mutable const QStyle *FStyle = nullptr;
    mutable bool FBareCellsEmpty = false;
    mutable QHash<TRoomKey, QRect> FRooms;
};

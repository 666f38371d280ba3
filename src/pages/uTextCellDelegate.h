// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QCache>
#include <QFont>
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
    const TLaidOutText &LaidOut(const QString &text, const QStyleOptionViewItem &cell, const QSize &room) const;
    int FontNumber(const QFont &font) const;

    mutable QList<QFont> FFonts;
    mutable QCache<TTextKey, TLaidOutText> FTexts{3000};
};

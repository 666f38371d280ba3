// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QCache>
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
    const TLaidOutText &LaidOut(const QString &text, const QStyleOptionViewItem &cell, const QSize &room) const;

    mutable QCache<QString, TLaidOutText> FTexts{3000};
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uCheckPanel.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor CheckAccent(0xFF, 0x8C, 0x1A); // the product line's orange
}

// The mark is an overlay drawn over the tile; the two attributes below let the tile show through
// it and still get the mouse.
TCheckPanel::TCheckPanel(QWidget *parent)
    : QWidget(parent)
{
    // Mouse events pass through to the widget underneath, so the overlay never takes a click meant
    // for the tile.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // No background is filled before paintEvent, so everything but the frame and badge stays
    // see-through.
    setAttribute(Qt::WA_NoSystemBackground);
}

void TCheckPanel::SetOpacity(double opacity)
{
    // Out-of-range values are clamped, so 1.5 becomes 1 and -0.2 becomes 0; update() schedules a
    // repaint, so each step of a fade shows.
    FOpacity = qBound(0.0, opacity, 1.0);
    update();
}

void TCheckPanel::paintEvent(QPaintEvent *)
{
    // At zero nothing is painted at all, which hides the mark without hiding the widget.
    if (FOpacity <= 0.0)
        return;
    QPainter painter(this);
    painter.setOpacity(FOpacity);
    painter.setRenderHint(QPainter::Antialiasing);

    // Frame.
    painter.setPen(QPen(CheckAccent, 2));
    painter.setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on the path, so insetting by 1 on every side keeps the whole
    // stroke inside the widget.
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));

    // Corner badge with a white tick.
    const qreal badge = 22;
    const QRectF r = rect();
    QPainterPath corner;
    // A right triangle in the bottom-right corner with 22-pixel legs: from (right, bottom-22) down
    // to the corner, then left to (right-22, bottom).
    corner.moveTo(r.right(), r.bottom() - badge);
    corner.lineTo(r.right(), r.bottom());
    corner.lineTo(r.right() - badge, r.bottom());
    corner.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(CheckAccent);
    painter.drawPath(corner);

    QPainterPath tick;
    // The three points all lie within the 22-pixel triangle, close to its right-angle corner.
    tick.moveTo(r.right() - 11.5, r.bottom() - 6.5);
    tick.lineTo(r.right() - 8.5, r.bottom() - 3.5);
    tick.lineTo(r.right() - 3, r.bottom() - 10);
    painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(tick);
}

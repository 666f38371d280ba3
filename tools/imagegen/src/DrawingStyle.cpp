// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "DrawingStyle.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace DrawingStyle {

QColor accent(DriveFamily family)
{
    switch (family) {
    case DriveFamily::SingleRailScrew:
        return {0x2B, 0x6C, 0xB4};
    case DriveFamily::DoubleRailScrew:
        return {0x77, 0x4A, 0xB5};
    case DriveFamily::SingleRailBelt:
        return {0xDC, 0x74, 0x1C};
    case DriveFamily::DoubleRailBelt:
        return {0x2A, 0x95, 0x5A};
    }
    // Reached only for a value outside the four families.
    return outline;
}

QFont font(int pixelSize, bool bold, bool cjk)
{
    QFont f(cjk ? QStringLiteral("Noto Sans CJK SC") : QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Tries sizes from maxPixelSize down to 7, one pixel at a time, measuring with the non-CJK font.
// If nothing fits, or maxPixelSize is 6 or less, size 6 is returned even when the text is still
// too wide.
QFont fittedFont(const QString &text, double maxWidth, int maxPixelSize, bool bold)
{
    for (int size = maxPixelSize; size > 6; --size) {
        QFont f = font(size, bold);
        if (QFontMetricsF(f).horizontalAdvance(text) <= maxWidth)
            return f;
    }
    return font(6, bold);
}

void paintCard(QPainter &painter, const QRectF &area, const QColor &accentColour, double stripWidth)
{
    painter.save();
    // The half-pixel inset puts the 1 px pen on pixel centres, which keeps the frame crisp and
    // inside area.
    const QRectF frame = area.adjusted(0.5, 0.5, -0.5, -0.5);
    // Corner radius is 6 % of the shorter side. For example, a card 76 px tall gets a radius of
    // 4.56.
    const double radius = std::min(area.height(), area.width()) * 0.06;
    QPainterPath card;
    card.addRoundedRect(frame, radius, radius);
    painter.setPen(QPen(paperEdge, 1.0));
    painter.setBrush(paper);
    painter.drawPath(card);
    if (stripWidth > 0) {
        // Clipping to the rounded path makes the strip follow the left corners. The restore below
        // removes the clip again.
        painter.setClipPath(card);
        painter.fillRect(QRectF(frame.left(), frame.top(), stripWidth, frame.height()), accentColour);
    }
    painter.restore();
}

void paintArrowHead(QPainter &painter, QPointF from, QPointF tip, double length, const QColor &colour)
{
    // The line runs from the tip back towards from. With zero length there is no direction, so
    // nothing is drawn.
    const QLineF shaft(tip, from);
    if (shaft.length() <= 0)
        return;
    // dy is negated to turn screen y-down into a mathematical angle, and the sines below are
    // negated back. The two wing points lie length away from the tip, 0.45 rad to either side of
    // the backward direction.
    const double angle = std::atan2(-shaft.dy(), shaft.dx());
    const double spread = 0.45;
    const QPointF left = tip + QPointF(std::cos(angle + spread) * length, -std::sin(angle + spread) * length);
    const QPointF right = tip + QPointF(std::cos(angle - spread) * length, -std::sin(angle - spread) * length);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF{tip, left, right});
    painter.restore();
}

} // namespace DrawingStyle

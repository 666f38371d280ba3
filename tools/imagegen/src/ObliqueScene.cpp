// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "ObliqueScene.h"

#include "DrawingStyle.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// Tolerance that treats boxes sharing a face as separated rather than overlapping.
constexpr double kTouch = 1e-6;

// True when a lies wholly behind b for this viewing direction (from front, top, right,
// which holds for every projection this class makes): further back, lower, or further
// left, so a must be painted before b.
bool liesBehind(const Box3 &a, const Box3 &b)
{
    // Any one of the three separations is enough. For example, a box ending at x = 10 lies behind
    // one starting at x = 10.
    return a.y0 >= b.y1 - kTouch || a.z1 <= b.z0 + kTouch || a.x1 <= b.x0 + kTouch;
}

} // namespace

namespace {
double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

// m_xx and m_xy are the paper step for one unit of x, which is (1, 0) when there is no drop. With
// the defaults 0.5 and 30°, one unit of depth moves about 0.433 right and 0.25 up.
ObliqueScene::ObliqueScene(double depthScale, double depthAngleDegrees, double xDropDegrees)
    : m_xx(std::cos(radians(xDropDegrees)))
    , m_xy(std::sin(radians(xDropDegrees)))
    , m_dx(depthScale * std::cos(radians(depthAngleDegrees)))
    , m_dy(depthScale * std::sin(radians(depthAngleDegrees)))
{
}

void ObliqueScene::add(const Box3 &box)
{
    m_boxes.append(box);
}

void ObliqueScene::add(const QList<Box3> &boxes)
{
    m_boxes.append(boxes);
}

Box3 ObliqueScene::extent() const
{
    // An empty scene yields an all-zero box.
    if (m_boxes.isEmpty())
        return {0, 0, 0, 0, 0, 0, QColor()};
    Box3 e = m_boxes.front();
    for (const Box3 &b : m_boxes) {
        e.x0 = std::min(e.x0, b.x0);
        e.x1 = std::max(e.x1, b.x1);
        e.y0 = std::min(e.y0, b.y0);
        e.y1 = std::max(e.y1, b.y1);
        e.z0 = std::min(e.z0, b.z0);
        e.z1 = std::max(e.z1, b.z1);
    }
    // Clears the fill and hatching copied from the first box, so the result carries only bounds.
    e.fill = QColor();
    e.hatchedFront = false;
    return e;
}

QPointF ObliqueScene::project(const QVector3D &p) const
{
    // Paper y grows downwards, so z is subtracted and depth moves points up. With the defaults,
    // (0, 10, 0) projects to about (4.33, -2.5).
    return {p.x() * m_xx + p.y() * m_dx, p.x() * m_xy - p.z() - p.y() * m_dy};
}

QRectF ObliqueScene::projectedBounds() const
{
    QPolygonF corners;
    // The projection is linear, so the eight corners of each box bound its whole image.
    for (const Box3 &b : m_boxes)
        for (double x : {b.x0, b.x1})
            for (double y : {b.y0, b.y1})
                for (double z : {b.z0, b.z1})
                    corners << project(QVector3D(float(x), float(y), float(z)));
    return corners.boundingRect();
}

QTransform ObliqueScene::fitInto(const QRectF &target) const
{
    const QRectF bounds = projectedBounds();
    // QRectF is empty when its width or height is not positive, for example with no boxes. The
    // identity transform is returned then, which avoids dividing by zero below.
    if (bounds.isEmpty())
        return {};
    // The tighter axis sets one uniform scale. For example, bounds of 200 × 50 fitted into 100 ×
    // 100 give 0.5.
    const double scale = std::min(target.width() / bounds.width(), target.height() / bounds.height());
    QTransform t;
    // QTransform applies the last call first: the bounds centre moves to the origin, is scaled,
    // then moves to the target centre.
    t.translate(target.center().x(), target.center().y());
    t.scale(scale, scale);
    t.translate(-bounds.center().x(), -bounds.center().y());
    return t;
}

QList<Box3> ObliqueScene::paintOrder() const
{
    // Repeatedly take a box that nothing remaining hides from behind. Disjoint boxes
    // that could overlap on paper are always separated along one axis, so this settles
    // every pair that matters; a cycle (never seen in practice) falls back to list order.
    QList<Box3> remaining = m_boxes;
    QList<Box3> order;
    while (!remaining.isEmpty()) {
        // Stays 0 when every remaining box has something behind it, which falls back to list
        // order.
        qsizetype pick = 0;
        for (qsizetype i = 0; i < remaining.size(); ++i) {
            bool somethingBehind = false;
            // Box j blocks i only when it is behind i and i is not also behind j. Boxes separated
            // in contradictory ways therefore do not block each other.
            for (qsizetype j = 0; j < remaining.size() && !somethingBehind; ++j)
                somethingBehind =
                    j != i && liesBehind(remaining[j], remaining[i]) && !liesBehind(remaining[i], remaining[j]);
            if (!somethingBehind) {
                pick = i;
                break;
            }
        }
        // takeAt keeps the rest in list order. Each pass tests every pair, so the cost grows with
        // the cube of the box count.
        order.append(remaining.takeAt(pick));
    }
    return order;
}

void ObliqueScene::paint(QPainter &painter, const QTransform &toDevice, double outlineWidth) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(DrawingStyle::outline, outlineWidth);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(pen);
    auto at = [&](double x, double y, double z) {
        return toDevice.map(project(QVector3D(float(x), float(y), float(z))));
    };
    // Only the front, top and right faces are drawn, because the other three face away from this
    // view. Each face is filled and outlined with the pen.
    for (const Box3 &b : paintOrder()) {
        const QPolygonF front{at(b.x0, b.y0, b.z0), at(b.x1, b.y0, b.z0), at(b.x1, b.y0, b.z1), at(b.x0, b.y0, b.z1)};
        const QPolygonF top{at(b.x0, b.y0, b.z1), at(b.x1, b.y0, b.z1), at(b.x1, b.y1, b.z1), at(b.x0, b.y1, b.z1)};
        const QPolygonF side{at(b.x1, b.y0, b.z0), at(b.x1, b.y1, b.z0), at(b.x1, b.y1, b.z1), at(b.x1, b.y0, b.z1)};
        painter.setBrush(b.fill);
        painter.drawPolygon(front);
        // The hatch pattern is laid over the flat fill without a second outline.
        if (b.hatchedFront) {
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.setBrush(QBrush(b.fill.darker(135), Qt::BDiagPattern));
            painter.drawPolygon(front);
            painter.restore();
        }
        // A lighter top and a darker side give the flat per-face shading.
        painter.setBrush(b.fill.lighter(114));
        painter.drawPolygon(top);
        painter.setBrush(b.fill.darker(122));
        painter.drawPolygon(side);
    }
    painter.restore();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QTransform>
#include <QVector3D>

class QPainter;

// An axis-aligned box in scene units (x along the module, y into the picture, z up).
struct Box3
{
    double x0, x1, y0, y1, z0, z1;
    QColor fill;
    bool hatchedFront = false; // section hatching on the front face: a fixed mounting surface
};

// Boxes in a parallel projection seen from front, top and right: x runs to the right,
// dropping by xDropDegrees, depth recedes up and to the right, foreshortened by depthScale.
// With no drop this is the cabinet projection; a few degrees give a three-quarter view.
// Flat shading per face keeps the drawings crisp and the PNG files small.
class ObliqueScene
{
public:
    explicit ObliqueScene(double depthScale = 0.5, double depthAngleDegrees = 30.0, double xDropDegrees = 0.0);

    void add(const Box3 &box);
    void add(const QList<Box3> &boxes);
    const QList<Box3> &boxes() const { return m_boxes; }

    // The smallest box holding every box of the scene (its fill is unset).
    Box3 extent() const;

    // Projection onto the drawing plane, y pointing down as on screen.
    QPointF project(const QVector3D &point) const;
    QRectF projectedBounds() const;

    // Maps projected coordinates into target, uniformly scaled and centred.
    QTransform fitInto(const QRectF &target) const;

    void paint(QPainter &painter, const QTransform &toDevice, double outlineWidth) const;

private:
    QList<Box3> paintOrder() const;

    QList<Box3> m_boxes;
    double m_xx; // paper offset per unit of x
    double m_xy;
    double m_dx; // paper offset per unit of depth
    double m_dy;
};

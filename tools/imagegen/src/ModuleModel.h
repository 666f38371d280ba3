// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "ObliqueScene.h"
#include "PictureEntry.h"

#include <QList>
#include <QVector3D>

// The boxes of one linear module in its own frame: x along the travel, y across
// (from the front edge back), z up from the mounting face of the body to the carriage.
struct ModuleGeometry
{
    QList<Box3> boxes;
    double length = 0;
    double width = 0;
    QVector3D carriageTopCentre; // where a load would sit
    double carriageLength = 0;
};

namespace ModuleModel {

// A module of the family and guide variant of look. Ball-screw modules get their motor
// at the x < 0 end placed as look.motor says; belt modules get a drive housing there with
// the shaft end on the front. carriageAt places the carriage centre as a fraction of
// the length.
ModuleGeometry build(const ModuleLook &look, double length, double carriageAt = 0.46);

// Rotates a module frame box or point into the world for a mounting position; the
// mounting face of the body stays at the origin plane (floor, wall behind, ceiling).
Box3 mounted(const Box3 &box, Mounting mounting);
QVector3D mounted(const QVector3D &point, Mounting mounting);

} // namespace ModuleModel

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "ModuleModel.h"

#include "DrawingStyle.h"

#include <algorithm>

namespace ModuleModel {

namespace {

namespace S = DrawingStyle;

struct Section
{
    double width;  // body across the travel
    double height; // body, mounting face to rail seat
    double railHeight = 6;
    double blockHeight = 5; // block above the rail top
    double plate = 8;       // carriage plate thickness
    double motor;           // motor square
};

Section sectionFor(const ModuleLook &look)
{
    if (isDoubleRail(look.family))
        return {96, 32, 6, 9, 6, 40};
    return {look.guide == GuideVariant::WideRail ? 62.0 : 56.0, 34, 6, 9, 6, 36};
}

Box3 box(double x0, double x1, double y0, double y1, double z0, double z1, const QColor &fill)
{
    return {std::min(x0, x1),
            std::max(x0, x1),
            std::min(y0, y1),
            std::max(y0, y1),
            std::min(z0, z1),
            std::max(z0, z1),
            fill};
}

QList<double> railCentres(const ModuleLook &look, double width)
{
    if (railCount(look) == 2)
        return {width * 0.2, width * 0.8};
    return {width * 0.5};
}

double railWidth(const ModuleLook &look)
{
    if (look.guide == GuideVariant::WideRail)
        return 30;
    return railCount(look) == 2 ? 10 : 13;
}

// Motor with its flange and a small connector box on top, the motor's axis along x,
// from xStart running backwards (towards -x) or forwards.
void addMotor(QList<Box3> &out, double xStart, double length, bool backwards, double yc, double zc, double size)
{
    const double dir = backwards ? -1.0 : 1.0;
    const double flange = 8;
    const double half = size / 2;
    out << box(xStart, xStart + dir * flange, yc - half - 2, yc + half + 2, zc - half - 2, zc + half + 2,
               S::motorBody.lighter(135));
    out << box(xStart + dir * flange, xStart + dir * length, yc - half, yc + half, zc - half, zc + half, S::motorBody);
    const double plugFrom = xStart + dir * (length - 22);
    out << box(plugFrom, plugFrom + dir * 14, yc - 7, yc + 7, zc + half, zc + half + 6, S::motorBody.lighter(150));
}

// Motor of a ball-screw module at its x < 0 end. Left and right are as seen from the motor
// end looking along the travel: ML sits on the +y side (behind the body in the drawings),
// MR on the -y side, MD under the body.
void addScrewDrive(QList<Box3> &out, const ModuleLook &look, const Section &s, double capEnd)
{
    const double zc = s.height * 0.55;
    const double yc = s.width / 2;
    const double motorLength = s.motor * 2.0;
    const double gap = 6;
    const double fold = 14; // depth of the belt cover of a folded motor
    const QColor cover = S::endCap.lighter(125);
    const double half = s.motor / 2 + 2;
    const double top = s.height + s.railHeight;

    switch (look.motor) {
    case MotorPosition::Straight:
        out << box(capEnd, capEnd - 16, yc - half, yc + half, zc - half, zc + half, cover);
        addMotor(out, capEnd - 16, motorLength, true, yc, zc, s.motor);
        return;
    case MotorPosition::FoldedLeft: {
        const double ym = s.width + gap + s.motor / 2;
        out << box(capEnd, capEnd - fold, -1, ym + half, std::min(0.0, zc - half), std::max(top, zc + half), cover);
        addMotor(out, capEnd, motorLength, false, ym, zc, s.motor);
        return;
    }
    case MotorPosition::FoldedRight: {
        const double ym = -gap - s.motor / 2;
        out << box(capEnd, capEnd - fold, ym - half, s.width + 1, std::min(0.0, zc - half), std::max(top, zc + half),
                   cover);
        addMotor(out, capEnd, motorLength, false, ym, zc, s.motor);
        return;
    }
    case MotorPosition::FoldedDown: {
        const double zm = -gap - s.motor / 2;
        out << box(capEnd, capEnd - fold, std::min(-1.0, yc - half), std::max(s.width + 1, yc + half), zm - half, top,
                   cover);
        addMotor(out, capEnd, motorLength, false, yc, zm, s.motor);
        return;
    }
    }
}

} // namespace

ModuleGeometry build(const ModuleLook &look, double length, double carriageAt)
{
    const Section s = sectionFor(look);
    const double w = s.width;
    const double h = s.height;
    const bool belt = isBelt(look.family);
    ModuleGeometry g;
    g.length = length;
    g.width = w;

    // Body with a T-slot line along its front.
    g.boxes << box(0, length, 0, w, 0, h, S::aluminium);
    g.boxes << box(0, length, -0.8, 0, h * 0.40, h * 0.52, S::aluminium.darker(118));

    // End housings: pulley housings of a belt module, bearing blocks of a screw module.
    const double capLength = belt ? 24 : 10;
    const double capTop = h + s.railHeight + (belt ? 6 : 2);
    g.boxes << box(-capLength, 0, -1, w + 1, 0, capTop, S::endCap);
    g.boxes << box(length, length + capLength, -1, w + 1, 0, capTop, S::endCap);

    const double rw = railWidth(look);
    for (double yc : railCentres(look, w))
        g.boxes << box(2, length - 2, yc - rw / 2, yc + rw / 2, h, h + s.railHeight, S::steel);

    if (!belt && railCount(look) == 2)
        g.boxes << box(0, length, w / 2 - 5, w / 2 + 5, h, h + 4, S::steel.lighter(112));
    if (belt) {
        const double yb = railCount(look) == 2 ? w / 2 : w * 0.86;
        g.boxes << box(0, length, yb - 4, yb + 4, h, h + 2, S::beltBlack);
    }

    // Guide blocks under the carriage plate.
    const int perRail = blocksPerRail(look);
    const double carriageLength = perRail == 1 ? (railCount(look) == 2 ? 84 : 70) : 104;
    const double cx = length * carriageAt - carriageLength / 2;
    const double blockTop = h + s.railHeight + s.blockHeight;
    const double blockLength = perRail == 1 ? carriageLength * 0.78 : carriageLength * 0.42;
    for (double yc : railCentres(look, w)) {
        for (int i = 0; i < perRail; ++i) {
            const double bx = perRail == 1 ? cx + (carriageLength - blockLength) / 2
                                           : cx + carriageLength * 0.05 + i * carriageLength * 0.48;
            g.boxes << box(bx, bx + blockLength, yc - rw / 2 - 5, yc + rw / 2 + 5, h + 1.5, blockTop,
                           S::steel.darker(125));
        }
    }
    g.boxes << box(cx, cx + carriageLength, -1, w + 1, blockTop, blockTop + s.plate, S::accent(look.family));
    g.carriageTopCentre = QVector3D(float(cx + carriageLength / 2), float(w / 2), float(blockTop + s.plate));
    g.carriageLength = carriageLength;

    if (!belt) {
        addScrewDrive(g.boxes, look, s, -capLength);
    } else {
        const double xs = -capLength / 2;
        const double zs = capTop * 0.5;
        g.boxes << box(xs - 4, xs + 4, -16, -1, zs - 4, zs + 4, S::steel.lighter(110));
    }
    return g;
}

QVector3D mounted(const QVector3D &p, Mounting mounting)
{
    switch (mounting) {
    case Mounting::Horizontal:
        return p;
    case Mounting::SideHanging:
        return {p.x(), -p.z(), p.y()};
    case Mounting::Vertical:
        return {p.y(), -p.z(), -p.x()};
    case Mounting::UpsideDown:
        return {p.x(), -p.y(), -p.z()};
    }
    return p;
}

Box3 mounted(const Box3 &b, Mounting mounting)
{
    const QVector3D a = mounted(QVector3D(float(b.x0), float(b.y0), float(b.z0)), mounting);
    const QVector3D c = mounted(QVector3D(float(b.x1), float(b.y1), float(b.z1)), mounting);
    return box(a.x(), c.x(), a.y(), c.y(), a.z(), c.z(), b.fill);
}

} // namespace ModuleModel

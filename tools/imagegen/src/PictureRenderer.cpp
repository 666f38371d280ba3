// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "PictureRenderer.h"

#include "DrawingStyle.h"
#include "ModuleModel.h"
#include "ObliqueScene.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdint>

namespace {

namespace S = DrawingStyle;

// ---------------------------------------------------------------- icons

void paintStatusIcon(QPainter &p, QSizeF size, bool good)
{
    // The circle is sized from the shorter side and leaves a thin transparent rim. The tick and
    // cross use coordinates in units of s from the top-left, which line up with the circle's
    // centre when the picture is square, as the 18×18 icons are.
    const double s = std::min(size.width(), size.height());
    const QPointF c(size.width() / 2, size.height() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(good ? QColor(0x2E, 0x9E, 0x4F) : QColor(0xD9, 0x30, 0x25));
    p.drawEllipse(c, s * 0.47, s * 0.47);
    // The mark's width scales with s: at 18 pixels it is about 2.3 pixels wide.
    QPen mark(Qt::white, s * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    if (good) {
        p.drawPolyline(
            QPolygonF{QPointF(s * 0.27, s * 0.52), QPointF(s * 0.44, s * 0.69), QPointF(s * 0.74, s * 0.35)});
    } else {
        // The cross spans 0.31 to 0.69 of s on both axes, so its arms meet at s/2.
        const double a = s * 0.31;
        const double b = s * 0.69;
        p.drawLine(QPointF(a, a), QPointF(b, b));
        p.drawLine(QPointF(a, b), QPointF(b, a));
    }
}

void paintNotAvailable(QPainter &p, QSizeF size)
{
    const double s = std::min(size.width(), size.height());
    const QPointF c(size.width() / 2, size.height() / 2);
    // For the 128-pixel picture, r is 48.64.
    const double r = s * 0.38;
    const QColor grey(0x9A, 0xA2, 0xAB);
    p.setPen(QPen(grey, s * 0.085));
    // The fill is translucent white (alpha 0xB0), so whatever lies under the icon partly shows
    // through the disc.
    p.setBrush(QColor(0xFF, 0xFF, 0xFF, 0xB0));
    p.drawEllipse(c, r, r);
    // d = r·√½ puts the slash ends on the ring at 45°; with r = 48.64, d is about 34.4.
    const double d = r * std::sqrt(0.5);
    // A flat cap ends the slash exactly at the ring's centre line, so it does not stick out past
    // the ring.
    p.setPen(QPen(grey, s * 0.085, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
}

void paintPlaceholder(QPainter &p, QSizeF size)
{
    const QRectF area(QPointF(0, 0), size);
    S::paintCard(p, area, S::paperEdge, 0);
    // A generic "picture" glyph: frame, sun and hills.
    const double h = size.height() * 0.46;
    const QRectF frame(area.center().x() - h * 0.7, area.center().y() - h / 2, h * 1.4, h);
    const QColor grey(0xB4, 0xBC, 0xC5);
    p.setPen(QPen(grey, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(frame, 5, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(grey);
    p.drawEllipse(QPointF(frame.left() + frame.width() * 0.72, frame.top() + frame.height() * 0.3), h * 0.09, h * 0.09);
    // The hills start and end 6 px inside the frame's bottom corners, so the filled polygon stays
    // clear of the 3 px frame stroke.
    QPolygonF hills{QPointF(frame.left() + 6, frame.bottom() - 6),
                    QPointF(frame.left() + frame.width() * 0.36, frame.top() + frame.height() * 0.42),
                    QPointF(frame.left() + frame.width() * 0.56, frame.top() + frame.height() * 0.66),
                    QPointF(frame.left() + frame.width() * 0.70, frame.top() + frame.height() * 0.54),
                    QPointF(frame.right() - 6, frame.bottom() - 6)};
    p.drawPolygon(hills);
}

// ---------------------------------------------------------------- text

void drawText(QPainter &p, const QFont &font, const QColor &colour, QPointF baseline, const QString &text)
{
    p.setFont(font);
    p.setPen(colour);
    p.drawText(baseline, text);
}

void drawTextRight(QPainter &p, const QFont &font, const QColor &colour, QPointF baselineRight, const QString &text)
{
    // The text is measured with the same font it is drawn in, and the start point moves left by
    // that advance, so the text ends exactly at baselineRight.
    const double w = QFontMetricsF(font).horizontalAdvance(text);
    drawText(p, font, colour, baselineRight - QPointF(w, 0), text);
}

// ---------------------------------------------------------------- oblique module drawings

void paintScene(QPainter &p, const ObliqueScene &scene, const QRectF &target, double outline)
{
    // Use this only when nothing else has to be drawn in scene coordinates; callers that add extra
    // marks need the fitted transform themselves, as paintRendering does.
    scene.paint(p, scene.fitInto(target), outline);
}

QString motorWord(MotorPosition m)
{
    // This gives the word printed in accent colour under the subtitle of a motor-direction card.
    // It returns empty only for a value outside the enum.
    switch (m) {
    case MotorPosition::Straight:
        return QStringLiteral("straight");
    case MotorPosition::FoldedLeft:
        return QStringLiteral("left");
    case MotorPosition::FoldedRight:
        return QStringLiteral("right");
    case MotorPosition::FoldedDown:
        return QStringLiteral("down");
    }
    return {};
}

void paintBanner(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 10);
    ObliqueScene scene(0.65, 35, 5);
    // The module occupies the box left of the text column. That box runs from x 24 to 210, inset
    // 10 px top and bottom.
    scene.add(ModuleModel::build(entry.look, 220).boxes);
    paintScene(p, scene, QRectF(24, 10, 186, size.height() - 20), 1.2);
    // The text column starts at 228. fittedFont gets the width up to a 14 px right margin, which
    // is 480 − 228 − 14 = 238 px on the banner size.
    const double x = 228;
    const QFont title = S::fittedFont(entry.title, size.width() - x - 14, 38);
    // The baselines sit at half and 0.83 of the height, which is 52 and about 86 px on a 104 px
    // banner.
    drawText(p, title, S::ink, QPointF(x, size.height() * 0.50), entry.title);
    drawText(p, S::font(24), accent.darker(115), QPointF(x, size.height() * 0.83), entry.subtitle);
}

void paintSeries(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 10);
    const double x = 28;
    // The code is what tells series apart on a tile a third of this size.
    const QFont title = S::fittedFont(entry.title, size.width() - x - 16, 66);
    drawText(p, title, S::ink, QPointF(x, 74), entry.title);
    drawText(p, S::fittedFont(entry.subtitle, size.width() - x - 16, 18, false), S::mutedInk, QPointF(x, 102),
             entry.subtitle);
    ObliqueScene scene(0.7, 35, 6);
    scene.add(ModuleModel::build(entry.look, 280).boxes);
    // The drawing fills the space under the subtitle baseline at 102, from y 114 down to 10 px
    // above the bottom edge. On the 400×250 size this is a 354×126 box.
    paintScene(p, scene, QRectF(x, 114, size.width() - x - 18, size.height() - 124), 1.2);
}

void paintMotorDirection(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 6);
    // The title font is fixed rather than fitted; the titles here are two-letter motor codes.
    drawText(p, S::font(40, true), S::ink, QPointF(16, 44), entry.title);
    // The subtitle and the motor word are both right-aligned 10 px from the right edge, at
    // baselines 20 and 42.
    drawTextRight(p, S::font(13), S::mutedInk, QPointF(size.width() - 10, 20), entry.subtitle);
    drawTextRight(p, S::font(16, true), accent.darker(110), QPointF(size.width() - 10, 42),
                  motorWord(entry.look.motor));
    // Steep depth so that a motor folded behind the body still shows above it.
    ObliqueScene scene(1.0, 44, 6);
    scene.add(ModuleModel::build(entry.look, 170, 0.76).boxes);
    paintScene(p, scene, QRectF(14, 54, size.width() - 24, size.height() - 62), 1.0);
}

void paintTravelDimension(QPainter &p, const ObliqueScene &scene, const QTransform &t, double length,
                          const QColor &colour)
{
    // Both ends of the x edge at y = 0, z = 0 are projected through the same transform t that
    // painted the scene, so the dimension lines up with the drawn body.
    const QPointF a = t.map(scene.project(QVector3D(0, 0, 0)));
    const QPointF b = t.map(scene.project(QVector3D(float(length), 0, 0)));
    const double drop = 36;
    // drawText changes the pen and font; restore hands the caller back its own painter state.
    p.save();
    p.setPen(QPen(S::mutedInk, 1.0));
    // The extension lines run from 6 px below each end down to 8 px past the dimension line, which
    // lies 36 px below the body edge.
    p.drawLine(a + QPointF(0, 6), a + QPointF(0, drop + 8));
    p.drawLine(b + QPointF(0, 6), b + QPointF(0, drop + 8));
    const QPointF da = a + QPointF(0, drop);
    const QPointF db = b + QPointF(0, drop);
    p.setPen(QPen(colour, 1.6));
    // The line is shortened by 10 px at each end, where the 12 px arrow heads sit.
    p.drawLine(da + QPointF(10, 0), db - QPointF(10, 0));
    S::paintArrowHead(p, db, da, 12, colour);
    S::paintArrowHead(p, da, db, 12, colour);
    const QFont f = S::font(16);
    const QString label = QStringLiteral("body length");
    const double w = QFontMetricsF(f).horizontalAdvance(label);
    const QPointF mid = (da + db) / 2;
    // A paper-coloured box, 8 px wider than the label on each side, breaks the dimension line so
    // the label stays legible.
    p.fillRect(QRectF(mid.x() - w / 2 - 8, mid.y() - 11, w + 16, 20), S::paper);
    drawText(p, f, S::mutedInk, QPointF(mid.x() - w / 2, mid.y() + 6), label);
    p.restore();
}

void paintRendering(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 12);
    const double x = 48;
    // The title and subtitle are fitted between the 48 px left margin and a 40 px right margin,
    // which leaves 812 px on the 900-wide size.
    drawText(p, S::fittedFont(entry.title, size.width() - x - 40, 60), S::ink, QPointF(x, 88), entry.title);
    drawText(p, S::fittedFont(entry.subtitle, size.width() - x - 40, 22, false), S::mutedInk, QPointF(x, 124),
             entry.subtitle);
    drawTextRight(p, S::font(14), S::mutedInk, QPointF(size.width() - 24, size.height() - 18),
                  QStringLiteral("schematic view · not to scale"));

    const ModuleGeometry module = ModuleModel::build(entry.look, 400);
    ObliqueScene scene(0.75, 38, 8);
    scene.add(module.boxes);
    // The transform is computed here instead of through paintScene so that the shadow and the
    // dimension use the same mapping as the module. On 900×560 the box is 764×300 at (58, 160).
    const QTransform t = scene.fitInto(QRectF(x + 10, 160, size.width() - 2 * x - 40, size.height() - 160 - 100));

    // Flat shadow of the footprint on the floor, a little larger than the module.
    const Box3 e = scene.extent();
    const double zFloor = -2;
    QPolygonF shadow;
    // The shadow corners extend the extent by 6 and 4 on the low x and y sides and by 14 and 22 on
    // the high sides. They sit at z = −2, slightly below z = 0.
    for (const auto &[sx, sy] :
         {std::pair{e.x0 - 6, e.y0 - 4}, {e.x1 + 14, e.y0 - 4}, {e.x1 + 14, e.y1 + 22}, {e.x0 - 6, e.y1 + 22}})
        shadow << t.map(scene.project(QVector3D(float(sx), float(sy), float(zFloor))));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xE6, 0xE9, 0xED));
    // The shadow is painted before scene.paint, so the module covers it.
    p.drawPolygon(shadow);

    scene.paint(p, t, 1.4);
    // The dimension spans x from 0 to module.length, the length that the build call returned.
    paintTravelDimension(p, scene, t, module.length, accent);
}

// ---------------------------------------------------------------- installation drawings

void paintAxis(QPainter &p, QPointF from, QPointF to, const QColor &colour, const QString &label)
{
    p.setPen(QPen(colour, 2.0, Qt::SolidLine, Qt::RoundCap));
    const QLineF line(from, to);
    // Nothing is drawn for an axis whose projection is shorter than 1 px, as happens when it
    // points straight at the viewer.
    if (line.length() < 1)
        return;
    QLineF shaft = line;
    // The shaft stops 6 px short of the tip, so the round cap does not poke through the arrow
    // head.
    shaft.setLength(line.length() - 6);
    p.drawLine(shaft);
    S::paintArrowHead(p, from, to, 8, colour);
    QLineF labelAt = line;
    // The label is centred 9 px beyond the tip along the axis direction.
    labelAt.setLength(line.length() + 9);
    const QFont f = S::font(12, true);
    const double w = QFontMetricsF(f).horizontalAdvance(label);
    drawText(p, f, colour, labelAt.p2() + QPointF(-w / 2, 5), label);
}

void paintInstallation(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const Mounting mounting = entry.look.mounting;
    S::paintCard(p, QRectF(QPointF(0, 0), size), S::paperEdge, 0);

    // Family and guide are forced to a single-rail screw with one block for every installation
    // drawing; the entry's mounting, motor and shaft exit carry over.
    ModuleLook look = entry.look;
    look.family = DriveFamily::SingleRailScrew;
    look.guide = GuideVariant::OneBlock;
    const ModuleGeometry module = ModuleModel::build(look, 200);
    const QVector3D top = module.carriageTopCentre;
    const double loadSize = 28;
    QList<Box3> local = module.boxes;
    // A cube with 28 px edges stands on the carriage top as the load. It is built in module
    // coordinates, so mounted() turns it together with the module.
    local << Box3{top.x() - loadSize / 2,
                  top.x() + loadSize / 2,
                  top.y() - loadSize / 2,
                  top.y() + loadSize / 2,
                  top.z(),
                  top.z() + loadSize,
                  S::loadMass};

    ObliqueScene scene(0.5, 30);
    // Every box, the load included, is turned before the extent is taken, so the mounting surface
    // below fits around the turned module.
    for (const Box3 &b : local)
        scene.add(ModuleModel::mounted(b, mounting));

    // The mounting surface: floor under, wall behind or ceiling above the body's mounting face.
    const Box3 e = scene.extent();
    const double m = 18; // margin of the surface around the module
    const double t = 12; // its thickness
    const QColor surface = S::mountSurface;
    // Horizontal lays a slab from z −t to 0 and UpsideDown one from 0 to t. The two wall cases put
    // a slab across y 0..t. Each slab reaches m past the extent on its two in-plane axes, and only
    // these surfaces pass true as the last field.
    switch (mounting) {
    case Mounting::Horizontal:
        scene.add(Box3{e.x0 - m, e.x1 + m, e.y0 - m, e.y1 + m, -t, 0, surface, true});
        break;
    case Mounting::UpsideDown:
        scene.add(Box3{e.x0 - m, e.x1 + m, e.y0 - m, e.y1 + m, 0, t, surface, true});
        break;
    case Mounting::SideHanging:
    case Mounting::Vertical:
        scene.add(Box3{e.x0 - m, e.x1 + m, 0, t, e.z0 - m, e.z1 + m, surface, true});
        break;
    }

    // 64 px are kept free on the right for the gravity arrow, which sits at width − 26.
    const QRectF target(14, 10, size.width() - 64, size.height() - 20);
    const QTransform tr = scene.fitInto(target);
    scene.paint(p, tr, 1.0);

    // Load axes at the top of the load, turned with the module.
    const QVector3D origin = top + QVector3D(0, 0, float(loadSize));
    const float len = 46;
    // Points pass through the same chain as the boxes (mounted, projected, fitted transform), so
    // the axes turn with the load.
    auto onPaper = [&](QVector3D local) { return tr.map(scene.project(ModuleModel::mounted(local, mounting))); };
    const QPointF o = onPaper(origin);
    paintAxis(p, o, onPaper(origin + QVector3D(len, 0, 0)), QColor(0xC6, 0x3B, 0x2F), QStringLiteral("X"));
    // The Y axis is drawn 1.4 times as long as X and Z.
    paintAxis(p, o, onPaper(origin + QVector3D(0, len * 1.4f, 0)), QColor(0x2E, 0x8B, 0x4A), QStringLiteral("Y"));
    paintAxis(p, o, onPaper(origin + QVector3D(0, 0, len)), QColor(0x2B, 0x6C, 0xB4), QStringLiteral("Z"));

    // Gravity.
    const double gx = size.width() - 26;
    p.setPen(QPen(S::mutedInk, 2.0));
    p.drawLine(QPointF(gx, 40), QPointF(gx, size.height() - 40));
    // The line stops at height − 40, and the arrow head reaches 8 px further, to height − 32.
    S::paintArrowHead(p, QPointF(gx, 40), QPointF(gx, size.height() - 32), 10, S::mutedInk);
    drawText(p, S::font(15, true), S::mutedInk, QPointF(gx - 5, 32), QStringLiteral("g"));
}

// ---------------------------------------------------------------- top views

// Top view of the rails and guide blocks inside area; the carriage plate is a dashed outline.
void paintGuideTopView(QPainter &p, const QRectF &area, const ModuleLook &look)
{
    const QColor accent = S::accent(look.family);
    const int rails = railCount(look);
    const int perRail = blocksPerRail(look);
    // End caps take 10 px at each end and stand 2 px proud of the body above and below.
    const QRectF body = area.adjusted(10, 0, -10, 0);
    p.setPen(QPen(S::outline, 1.2));
    p.setBrush(S::aluminium);
    p.drawRect(body);
    p.setBrush(S::endCap);
    p.drawRect(QRectF(area.left(), area.top() - 2, 10, area.height() + 4));
    p.drawRect(QRectF(area.right() - 10, area.top() - 2, 10, area.height() + 4));

    // The rail width is 0.42 of the body height for a wide rail, otherwise 0.18 on one rail or
    // 0.13 on each of two. Blocks are 0.2 (wide rail) or 0.16 of the height wider than the rail.
    const double railW =
        look.guide == GuideVariant::WideRail ? body.height() * 0.42 : body.height() * (rails == 2 ? 0.13 : 0.18);
    const double blockW = railW + body.height() * (look.guide == GuideVariant::WideRail ? 0.2 : 0.16);
    QList<double> centres;
    // Two rails sit at 23% and 77% of the body height; a single rail sits at the middle.
    if (rails == 2)
        centres = {body.top() + body.height() * 0.23, body.top() + body.height() * 0.77};
    else
        centres = {body.center().y()};

    // With one block per rail, the carriage is 36% of the body width and holds a centred block 80%
    // of its length. Otherwise the carriage is 56% wide, and its blocks are 42% of it, placed from
    // 5% in at steps of 53%.
    const double carriageLen = perRail == 1 ? body.width() * 0.36 : body.width() * 0.56;
    const double cx = body.center().x() - carriageLen / 2;
    const double blockLen = perRail == 1 ? carriageLen * 0.8 : carriageLen * 0.42;
    for (double cy : centres) {
        p.setBrush(S::steel);
        p.setPen(QPen(S::outline, 1.0));
        p.drawRect(QRectF(body.left() + 3, cy - railW / 2, body.width() - 6, railW));
        for (int i = 0; i < perRail; ++i) {
            const double bx =
                perRail == 1 ? cx + (carriageLen - blockLen) / 2 : cx + carriageLen * 0.05 + i * carriageLen * 0.53;
            p.setBrush(accent);
            p.setPen(QPen(accent.darker(160), 1.2));
            p.drawRoundedRect(QRectF(bx, cy - blockW / 2, blockLen, blockW), 2, 2);
        }
    }
    QPen dashed(accent.darker(130), 1.4, Qt::DashLine);
    p.setPen(dashed);
    p.setBrush(Qt::NoBrush);
    // The dashed carriage outline reaches 4 px past the blocks lengthwise and 6 px past the body
    // above and below.
    p.drawRect(QRectF(cx - 4, body.top() - 6, carriageLen + 8, body.height() + 12));
}

void paintVariant(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 6);
    // The title is fitted into 104 px, which keeps it left of the right-aligned rail note.
    drawText(p, S::fittedFont(entry.title, 104, 40), S::ink, QPointF(16, 44), entry.title);
    drawTextRight(p, S::font(14, true), accent.darker(110), QPointF(size.width() - 10, 42), entry.subtitle);
    paintGuideTopView(p, QRectF(18, 68, size.width() - 32, size.height() - 86), entry.look);
}

// Top view of a belt module with its drive housing at one end and the driving shaft
// coming out as the exit code says: D01..D03 at the left end, D04..D06 at the right end;
// out of the back, the front, or both.
void paintShaftExitTopView(QPainter &p, const QRectF &area, const ModuleLook &look)
{
    const QColor accent = S::accent(look.family);
    // Codes outside 1..6 are clamped, so 0 draws as D01 and 9 as D06. For example, exit 5 gives
    // driveLeft false and side (5−1)%3 = 1, which is the front at the right end.
    const int exitNo = std::clamp(look.shaftExit, 1, 6);
    const bool driveLeft = exitNo <= 3;
    const int side = (exitNo - 1) % 3; // 0 back, 1 front, 2 both
    const double housing = 24;
    const double bodyH = area.height() * 0.40;
    // The body lies between the two 24 px housings and is 40% of the area height.
    const QRectF body(area.left() + housing, area.center().y() - bodyH / 2, area.width() - 2 * housing, bodyH);

    p.setPen(QPen(S::outline, 1.1));
    p.setBrush(S::aluminium);
    p.drawRect(body);
    const double rails = railCount(look);
    p.setBrush(S::steel);
    for (int i = 0; i < rails; ++i) {
        const double cy = rails == 2 ? body.top() + body.height() * (i == 0 ? 0.25 : 0.75) : body.center().y();
        p.drawRect(QRectF(body.left() + 2, cy - 2.5, body.width() - 4, 5));
    }
    // Belt loop between the pulleys.
    p.setPen(QPen(S::beltBlack, 2.0, Qt::DashLine));
    p.drawLine(QPointF(body.left(), body.center().y()), QPointF(body.right(), body.center().y()));
    // Carriage.
    p.setPen(QPen(accent.darker(150), 1.1));
    p.setBrush(accent);
    const double cw = body.width() * 0.26;
    p.drawRoundedRect(QRectF(body.center().x() - cw / 2, body.top() - 3, cw, body.height() + 6), 2, 2);

    // The housings are 8 px taller than the body. The drive housing is drawn in the plain end-cap
    // colour, the idler lighter.
    const double hh = bodyH + 8;
    const QRectF left(area.left(), area.center().y() - hh / 2, housing, hh);
    const QRectF right(area.right() - housing, area.center().y() - hh / 2, housing, hh);
    const QRectF drive = driveLeft ? left : right;
    const QRectF idler = driveLeft ? right : left;
    p.setPen(QPen(S::outline, 1.1));
    p.setBrush(S::endCap.lighter(150));
    p.drawRect(idler);
    p.setBrush(S::endCap);
    p.drawRect(drive);
    // Pulley of the driving shaft.
    p.setPen(QPen(S::paper, 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(drive.center(), housing * 0.28, housing * 0.28);

    const double shaftW = 11;
    // The shaft fills the space from the housing edge to the area edge. For the 64 px area of the
    // 72 px strip, bodyH is 25.6, hh is 33.6 and the shaft is 15.2 long; back is drawn upward and
    // front downward.
    const double shaftLen = (area.height() - hh) / 2;
    p.setBrush(accent);
    p.setPen(QPen(accent.darker(170), 1.2));
    if (side == 0 || side == 2)
        p.drawRect(QRectF(drive.center().x() - shaftW / 2, drive.top() - shaftLen, shaftW, shaftLen));
    if (side == 1 || side == 2)
        p.drawRect(QRectF(drive.center().x() - shaftW / 2, drive.bottom(), shaftW, shaftLen));
}

void paintShaftExit(QPainter &p, const PictureEntry &entry)
{
    const QSizeF size = entry.size;
    const QColor accent = S::accent(entry.look.family);
    S::paintCard(p, QRectF(QPointF(0, 0), size), accent, 6);
    const QFont f = S::font(28, true);
    drawText(p, f, S::ink, QPointF(14, size.height() / 2 + 10), entry.title);
    // The top view starts at x 94, right of the D0n title; on the 280 px strip the area is 176×64.
    paintShaftExitTopView(p, QRectF(94, 4, size.width() - 104, size.height() - 8), entry.look);
}

// ---------------------------------------------------------------- banner

// The maker's logo: an orange tile with a carriage riding on a rail, and the word mark.
void paintMakerLogo(QPainter &p)
{
    // All coordinates are fixed for the 210×56 picture; the entry's size is not read.
    const QColor Accent(0xFF, 0x8C, 0x1A);
    const QColor Ink(0x3A, 0x3A, 0x3A);
    const QColor SoftInk(0x8A, 0x8A, 0x8A);
    // Mark: an orange tile with a carriage riding on a rail.
    const QRectF mark(2, 6, 44, 44);
    p.setPen(Qt::NoPen);
    p.setBrush(Accent);
    p.drawRoundedRect(mark, 8, 8);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(8, 33, 32, 5), 2, 2);   // rail
    p.drawRoundedRect(QRectF(15, 22, 18, 10), 2, 2); // carriage
    // The travel arrow runs from x 12 to 36 at y 15, with a two-stroke head at each end.
    QPainterPath arrow;
    arrow.moveTo(12, 15);
    arrow.lineTo(36, 15);
    p.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arrow);
    p.drawLine(QPointF(36, 15), QPointF(32, 11.5));
    p.drawLine(QPointF(36, 15), QPointF(32, 18.5));
    p.drawLine(QPointF(12, 15), QPointF(16, 11.5));
    p.drawLine(QPointF(12, 15), QPointF(16, 18.5));

    // Word mark.
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(27);
    name.setBold(true);
    // An absolute spacing of 2 px is added between the letters of the word mark.
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    p.setFont(name);
    p.setPen(Ink);
    p.drawText(QRectF(56, 4, 154, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VAREK"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(9);
    line.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    p.setFont(line);
    p.setPen(SoftInk);
    p.drawText(QRectF(57, 35, 154, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LINEAR MOTION SIZING"));
}

// The QR code picture: a decorative pattern with the three finder marks; it encodes nothing.
void paintQrCode(QPainter &p)
{
    static const QColor Ink(0x3A, 0x3A, 0x3A);
    constexpr int modules = 25;
    constexpr int module = 10;
    constexpr int quiet = 15;
    // 25 modules of 10 px plus a 15 px quiet border on each side give 280, matching the table's
    // entry. The entry's size is not read.
    constexpr int size = modules * module + 2 * quiet; // 280, the picture's size
    p.fillRect(QRectF(0, 0, size, size), Qt::white);
    p.setPen(Qt::NoPen);
    p.setBrush(Ink);

    // inFinder covers an 8×8 corner (the 7×7 finder plus one module of separator) at the top-left,
    // top-right and bottom-left; the bottom-right corner keeps the random field.
    auto inFinder = [](int x, int y) {
        auto near = [](int v) { return v < 8 || v >= modules - 8; };
        return near(x) && near(y) && !(x >= modules - 8 && y >= modules - 8);
    };
    // A fixed pseudo-random field, so the picture is the same on every start.
    std::uint32_t state = 0x5EED1234u;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // This is one linear congruential step per module in row order, finder modules
            // included, so the field depends only on the seed and the grid size. Bit 28 of the
            // state decides whether a module is dark.
            state = state * 1664525u + 1013904223u;
            if (!inFinder(x, y) && (state >> 28) & 1u)
                p.drawRect(quiet + x * module, quiet + y * module, module, module);
        }
    }
    // Each finder is three nested squares of 7, 5 and 3 modules: dark, white, dark.
    auto finder = [&p](int mx, int my) {
        const int x = quiet + mx * module;
        const int y = quiet + my * module;
        p.setBrush(Ink);
        p.drawRect(x, y, 7 * module, 7 * module);
        p.setBrush(Qt::white);
        p.drawRect(x + module, y + module, 5 * module, 5 * module);
        p.setBrush(Ink);
        p.drawRect(x + 2 * module, y + 2 * module, 3 * module, 3 * module);
    };
    // The finders are placed at module 0 and at modules − 7 = 18, so each one ends on the grid
    // edge.
    finder(0, 0);
    finder(modules - 7, 0);
    finder(0, modules - 7);
}

// The program's icon, drawn on a 64-unit grid: the maker's mark (an orange tile with a
// carriage on its rail and the travel arrow) filling the square with the theme's margin.
// Lines are kept thick enough to stay visible at 16 pixels.
void paintAppIcon(QPainter &p, int pixels)
{
    const QColor Accent(0xFF, 0x8C, 0x1A);
    // Scaling by pixels/64 keeps every coordinate below on the 64-unit grid. At 16 pixels the
    // factor is 0.25, so the 4-unit arrow pen becomes 1 pixel.
    p.scale(pixels / 64.0, pixels / 64.0);
    // The tile leaves a 4-unit margin on every side.
    const QRectF tile(4, 4, 56, 56);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, Accent.lighter(112));
    fill.setColorAt(1, Accent.darker(112));
    p.setPen(QPen(Accent.darker(150), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 11, 11);

    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(11, 43, 42, 7), 2.5, 2.5);  // rail
    p.drawRoundedRect(QRectF(20, 28, 24, 13), 3.5, 3.5); // carriage
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(14, 17), QPointF(50, 17));
    p.drawPolyline(QPolygonF{QPointF(21, 11), QPointF(14, 17), QPointF(21, 23)});
    p.drawPolyline(QPolygonF{QPointF(43, 11), QPointF(50, 17), QPointF(43, 23)});
}

} // namespace

QImage PictureRenderer::renderAppIcon(int pixels) const
{
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined data, so it is cleared to transparent before painting; the
    // corners outside the rounded tile stay clear.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing);
    paintAppIcon(p, pixels);
    // The painter must end before the image is converted, so that all drawing has reached it.
    p.end();
    // The image is painted in premultiplied form and handed out as straight ARGB32.
    return image.convertToFormat(QImage::Format_ARGB32);
}

QImage PictureRenderer::render(const PictureEntry &entry) const
{
    QImage image(entry.size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    // Each kind has one painter. MakerLogo and QrCode draw at fixed coordinates and ignore
    // entry.size.
    switch (entry.kind) {
    case PictureKind::ErrorIcon:
        paintStatusIcon(p, entry.size, false);
        break;
    case PictureKind::GoodIcon:
        paintStatusIcon(p, entry.size, true);
        break;
    case PictureKind::NotAvailable:
        paintNotAvailable(p, entry.size);
        break;
    case PictureKind::Placeholder:
        paintPlaceholder(p, entry.size);
        break;
    case PictureKind::Installation:
        paintInstallation(p, entry);
        break;
    case PictureKind::DriveTypeBanner:
        paintBanner(p, entry);
        break;
    case PictureKind::Series:
        paintSeries(p, entry);
        break;
    case PictureKind::Variant:
        paintVariant(p, entry);
        break;
    case PictureKind::MotorDirection:
        paintMotorDirection(p, entry);
        break;
    case PictureKind::ShaftExit:
        paintShaftExit(p, entry);
        break;
    case PictureKind::Rendering:
        paintRendering(p, entry);
        break;
    case PictureKind::MakerLogo:
        paintMakerLogo(p);
        break;
    case PictureKind::QrCode:
        paintQrCode(p);
        break;
    }
    p.end();
    // Icons are transparent throughout, cards outside their rounded corners.
    return image.convertToFormat(QImage::Format_ARGB32);
}

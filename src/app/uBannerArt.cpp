/*
 * Paints the banner's two pictures into new pixmaps with QPainter; each call draws from scratch
 * and shares only the three colours. The logo is a rounded mark beside a word mark on a
 * transparent 210 by 56 canvas. The second picture is a square of dark modules on white, filled
 * from a seeded pseudo-random field, with three nested finder squares drawn over its corners.
 */
#include "app/uBannerArt.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include <cstdint>

namespace {
const QColor Accent(0xFF, 0x8C, 0x1A);
const QColor Ink(0x3A, 0x3A, 0x3A);
const QColor SoftInk(0x8A, 0x8A, 0x8A);

// Filled transparent so that only the drawn shapes cover what the pixmap is later placed on,
// because a new QPixmap's contents are undefined.
QPixmap NewCanvas(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
} // namespace

QPixmap DrawMakerLogo()
{
    QPixmap pixmap = NewCanvas(210, 56);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Mark: an orange tile with a carriage riding on a rail.
    const QRectF mark(2, 6, 44, 44);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Accent);
    painter.drawRoundedRect(mark, 8, 8);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(QRectF(8, 33, 32, 5), 2, 2); // rail
    painter.drawRoundedRect(QRectF(15, 22, 18, 10), 2, 2); // carriage
    // A horizontal stroke from x 12 to x 36 at y 15; the four short lines after it add a head at
    // each end, making a double-headed arrow.
    QPainterPath arrow;
    arrow.moveTo(12, 15);
    arrow.lineTo(36, 15);
    painter.setPen(QPen(Qt::white, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(arrow);
    painter.drawLine(QPointF(36, 15), QPointF(32, 11.5));
    painter.drawLine(QPointF(36, 15), QPointF(32, 18.5));
    painter.drawLine(QPointF(12, 15), QPointF(16, 11.5));
    painter.drawLine(QPointF(12, 15), QPointF(16, 18.5));

    // Word mark.
    QFont name(QStringLiteral("DejaVu Sans"));
    name.setPixelSize(27);
    name.setBold(true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    painter.setFont(name);
    painter.setPen(Ink);
    painter.drawText(QRectF(56, 4, 154, 32), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VAREK"));
    QFont line(QStringLiteral("DejaVu Sans"));
    line.setPixelSize(9);
    line.setLetterSpacing(QFont::AbsoluteSpacing, 1.2);
    painter.setFont(line);
    painter.setPen(SoftInk);
    painter.drawText(QRectF(57, 35, 154, 14), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("LINEAR MOTION SIZING"));
    return pixmap;
}

QPixmap DrawQrCodePicture()
{
    constexpr int modules = 25;
    constexpr int module = 10;
    constexpr int quiet = 15;
    constexpr int size = modules * module + 2 * quiet; // 280
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Ink);

    // True inside the three 8 by 8 corner blocks that hold a finder and its one-module blank
    // border; the bottom-right block is excluded. With 25 modules, near() holds for 0..7 and
    // 17..24, so (3, 20) is skipped while (20, 20) may be filled.
    auto inFinder = [](int x, int y) {
        auto near = [](int v) { return v < 8 || v >= modules - 8; };
        return near(x) && near(y) && !(x >= modules - 8 && y >= modules - 8);
    };
    // A fixed pseudo-random field, so the picture is the same on every start.
    std::uint32_t state = 0x5EED1234u;
    for (int y = 0; y < modules; ++y) {
        for (int x = 0; x < modules; ++x) {
            // A linear congruential step whose uint32 arithmetic wraps modulo 2^32; bit 28 of each
            // new state decides whether this module is dark.
            state = state * 1664525u + 1013904223u;
            if (!inFinder(x, y) && (state >> 28) & 1u)
                painter.drawRect(quiet + x * module, quiet + y * module, module, module);
        }
    }
    // Three nested squares, 7, 5 and 3 modules wide, drawn dark, white, dark; finder(18, 0) starts
    // at x = 15 + 180 = 195 and ends at 265, where the right quiet zone begins.
    auto finder = [&](int mx, int my) {
        const int x = quiet + mx * module;
        const int y = quiet + my * module;
        painter.setBrush(Ink);
        painter.drawRect(x, y, 7 * module, 7 * module);
        painter.setBrush(Qt::white);
        painter.drawRect(x + module, y + module, 5 * module, 5 * module);
        painter.setBrush(Ink);
        painter.drawRect(x + 2 * module, y + 2 * module, 3 * module, 3 * module);
    };
    finder(0, 0);
    finder(modules - 7, 0);
    finder(0, modules - 7);
    return pixmap;
}

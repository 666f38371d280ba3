// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "PictureEntry.h"

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

// The engineering look shared by every picture: light paper, dark grey outlines,
// flat material colours and one accent colour per drive type.
namespace DrawingStyle {

inline const QColor paper{0xF5, 0xF7, 0xF9};
inline const QColor paperEdge{0xD3, 0xD9, 0xE0};
inline const QColor outline{0x3A, 0x41, 0x49};
inline const QColor ink{0x26, 0x2C, 0x33};
inline const QColor mutedInk{0x66, 0x70, 0x7B};
inline const QColor aluminium{0xC7, 0xCE, 0xD6};
inline const QColor steel{0xA1, 0xAA, 0xB4};
inline const QColor endCap{0x5E, 0x67, 0x72};
inline const QColor motorBody{0x40, 0x46, 0x4E};
inline const QColor beltBlack{0x2D, 0x32, 0x38};
inline const QColor loadMass{0xE3, 0xB2, 0x4F};
inline const QColor mountSurface{0xDD, 0xD6, 0xC8};

QColor accent(DriveFamily family);

// DejaVu Sans at a pixel size; "cjk" switches to Noto Sans CJK SC for Chinese text.
QFont font(int pixelSize, bool bold = false, bool cjk = false);

// The largest font not above maxPixelSize whose rendering of text fits maxWidth.
QFont fittedFont(const QString &text, double maxWidth, int maxPixelSize, bool bold = true);

// Fills the picture with paper and a thin frame with rounded corners, plus the accent
// strip along the left edge that tells the drive type at a glance.
void paintCard(QPainter &painter, const QRectF &area, const QColor &accentColour, double stripWidth);

// A filled arrow head at tip pointing along (tip - from).
void paintArrowHead(QPainter &painter, QPointF from, QPointF tip, double length, const QColor &colour);

} // namespace DrawingStyle

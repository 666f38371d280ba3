// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "PictureEntry.h"

#include <QImage>

// Draws one picture of the table. Needs a QGuiApplication for the fonts.
class PictureRenderer
{
public:
    QImage render(const PictureEntry &entry) const;
    // The desktop program's icon at one of the icon theme's square sizes.
    QImage renderAppIcon(int pixels) const;
};

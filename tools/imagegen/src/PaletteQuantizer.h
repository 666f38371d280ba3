// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QImage>

// Reduces a drawing to an 8-bit palette so that the shipped PNG files stay small. The
// drawings are flat colours plus antialiased edges between them: the colours that cover
// many pixels are kept exactly, the blends in between share the remaining entries by
// median cut. Alpha takes part like a fourth channel (rounded card corners).
class PaletteQuantizer
{
public:
    explicit PaletteQuantizer(int paletteSize = 256);

    QImage toIndexed(const QImage &image) const;

private:
    int m_paletteSize;
};

#pragma once

#include "PictureEntry.h"

#include <QImage>

// Draws one picture of the table. Needs a QGuiApplication for the fonts.
class PictureRenderer
{
public:
    QImage render(const PictureEntry &entry) const;
};

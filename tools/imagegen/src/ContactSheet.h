// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "PictureEntry.h"
#include "PictureRenderer.h"

#include <QImage>
#include <QList>

// One overview image for looking at the whole set: catalog thumbnails scaled into tiles
// as the selection page shows them (246 × 76 picture area, as at a 1280-wide window),
// renderings reduced, the other pictures at their own size. Grouped by picture kind.
QImage contactSheet(const QList<PictureEntry> &table, const PictureRenderer &renderer);

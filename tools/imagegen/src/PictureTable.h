// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "PictureEntry.h"

#include <QList>

// Every picture the program ships: the named built-in pictures and each ImgPath and PXPath
// name of the catalog, once, with its size and what to draw.
QList<PictureEntry> pictureTable();

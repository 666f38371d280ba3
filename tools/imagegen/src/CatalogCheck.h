// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "PictureEntry.h"

#include <QList>
#include <QStringList>

// Compares the picture names a catalog document uses (ImgPath, PXPath) with the table,
// without regard to letter case as the program looks them up.
struct CatalogCheckResult
{
    QStringList missing; // used by the catalog, not drawn
    QStringList unused;  // drawn as a catalog picture, not used by the catalog
    QString error;       // the document could not be read
    bool ok() const { return error.isEmpty() && missing.isEmpty() && unused.isEmpty(); }
};

CatalogCheckResult checkAgainstCatalog(const QString &catalogPath, const QList<PictureEntry> &table);

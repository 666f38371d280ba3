// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "catalog/Catalog.h"

#include <QHash>
#include <QString>

// Finds the catalog path a user names by captions, the way the selection page walks
// the tree: the drive type follows from the series, a level whose only node is the
// placeholder "无需输入" is filled in, and a level with a single node needs no caption.
// For the KDE/KDF series the shaft exits sit on the motor-direction level, so an exit
// caption is accepted there too.
class TModelPath
{
public:
    // Captions as stored in the catalog; an empty text means "not given".
    struct TChoice
    {
        QString DriveType;
        QString Series;
        QString Variant;
        QString Exit;
        QString Motor;
    };

    explicit TModelPath(const TCatalog &catalog);

    // True with the complete path when the captions name exactly one; otherwise false
    // and a one-line message naming the level that did not match and what it offers. A
    // choice found once is remembered: a batch names the same few models again and again.
    bool Resolve(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const;

    // The captions of the nodes, joined for a message: "MS, ML, MR, MD".
    static QString OfferedCaptions(const QList<TCatalogNode> &nodes);

private:
    bool Find(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const;
    bool FindSeries(const TChoice &choice, TCatalogPath &path, QString &errorMessage) const;

    const TCatalog &FCatalog;
    // Found paths by their choice, the five captions joined by line breaks. Only choices
    // that name a path are kept, so the memory is bounded by the catalog; a caption with
    // a line break of its own matches nothing, so no two choices share a key.
    mutable QHash<QString, TCatalogPath> FFound;
};

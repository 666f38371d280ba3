// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "CatalogCheck.h"

#include <QFile>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// Only these kinds count as catalog pictures. A table entry of any other kind never reaches the
// drawn set, so it is never reported unused. If the catalog names it anyway, that name is reported
// missing.
bool isCatalogPicture(PictureKind kind)
{
    switch (kind) {
    case PictureKind::DriveTypeBanner:
    case PictureKind::Series:
    case PictureKind::Variant:
    case PictureKind::MotorDirection:
    case PictureKind::ShaftExit:
    case PictureKind::Rendering:
        return true;
    default:
        return false;
    }
}

} // namespace

CatalogCheckResult checkAgainstCatalog(const QString &catalogPath, const QList<PictureEntry> &table)
{
    CatalogCheckResult result;
    QFile file(catalogPath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("cannot open %1: %2").arg(catalogPath, file.errorString());
        return result;
    }
    // Names are lowercased before they go into either set, so "A.png" and "a.png" match and count
    // once.
    QSet<QString> used;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start elements carry attributes. Every element with an ImgPath or PXPath attribute
        // contributes, whatever the element's own name is.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        for (const auto &attr : xml.attributes())
            if (attr.name() == u"ImgPath" || attr.name() == u"PXPath")
                used.insert(attr.value().toString().toLower());
    }
    // On a parse error the names gathered so far are dropped and only the error is returned,
    // leaving missing and unused empty.
    if (xml.hasError()) {
        result.error = QStringLiteral("%1: %2").arg(catalogPath, xml.errorString());
        return result;
    }
    QSet<QString> drawn;
    for (const PictureEntry &entry : table)
        if (isCatalogPicture(entry.kind))
            drawn.insert(entry.name.toLower());
    for (const QString &name : used)
        if (!drawn.contains(name))
            result.missing << name;
    for (const QString &name : drawn)
        if (!used.contains(name))
            result.unused << name;
    // QSet iterates in no fixed order, so sorting makes the report the same on every run.
    result.missing.sort();
    result.unused.sort();
    return result;
}

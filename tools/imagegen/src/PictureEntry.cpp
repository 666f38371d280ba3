// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "PictureEntry.h"

#include <QRegularExpression>

bool isBelt(DriveFamily family)
{
    return family == DriveFamily::SingleRailBelt || family == DriveFamily::DoubleRailBelt;
}

bool isDoubleRail(DriveFamily family)
{
    return family == DriveFamily::DoubleRailScrew || family == DriveFamily::DoubleRailBelt;
}

int railCount(const ModuleLook &look)
{
    return isDoubleRail(look.family) ? 2 : 1;
}

int blocksPerRail(const ModuleLook &look)
{
    // Only the block variants depend on the rail count; for example, FourBlocks gives 4 blocks on
    // a single rail and 2 on each rail of a double-rail family.
    switch (look.guide) {
    case GuideVariant::WideRail:
    case GuideVariant::OneBlock:
        return 1;
    case GuideVariant::TwoBlocks:
        return railCount(look) == 1 ? 2 : 1;
    case GuideVariant::FourBlocks:
        return railCount(look) == 1 ? 4 : 2;
    }
    // Reached only for a value outside the enum; one block is the fallback.
    return 1;
}

QString pictureFileName(const QString &resourceName)
{
    // Only digits followed by a lower-case s or x are rewritten: "12x" gives "12X.png", while
    // "PngImage_Good" fails the match and gives "PngImage_Good.png".
    static const QRegularExpression catalogName(QStringLiteral("^(\\d+)([sx])$"));
    const auto match = catalogName.match(resourceName);
    if (match.hasMatch())
        return match.captured(1) + match.captured(2).toUpper() + QStringLiteral(".png");
    return resourceName + QStringLiteral(".png");
}

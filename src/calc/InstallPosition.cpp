// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/InstallPosition.h"

namespace {

struct TPositionName
{
    const char *key;
    TInstallPosition position;
};
// There is one entry per position, and its order fixes the order of InstallPositionKeys().
constexpr TPositionName PositionNames[] = {
    {"horizontal", TInstallPosition::Horizontal},
    {"side", TInstallPosition::SideHanging},
    {"vertical", TInstallPosition::Vertical},
    {"upside", TInstallPosition::UpsideDown},
};

} // namespace

// Returns an empty string for a value outside the four listed positions.
QString InstallPositionKey(TInstallPosition position)
{
    for (const TPositionName &entry : PositionNames)
        if (entry.position == position)
            return QString::fromLatin1(entry.key);
    return {};
}

// On false, `position` keeps whatever value it had.
bool InstallPositionFromKey(const QString &key, TInstallPosition &position)
{
    for (const TPositionName &entry : PositionNames)
        if (key == QLatin1String(entry.key)) {
            position = entry.position;
            return true;
        }
    return false;
}

QStringList InstallPositionKeys()
{
    QStringList keys;
    for (const TPositionName &entry : PositionNames)
        keys << QString::fromLatin1(entry.key);
    return keys;
}

// Gives one key per input position, in order, keeping duplicates; an unknown value yields an empty
// string.
QStringList InstallPositionKeys(const QList<TInstallPosition> &positions)
{
    QStringList keys;
    for (TInstallPosition position : positions)
        keys << InstallPositionKey(position);
    return keys;
}

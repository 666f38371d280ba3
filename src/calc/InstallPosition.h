// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

// Mounting of the module.
enum class TInstallPosition : std::uint8_t { Horizontal = 0, SideHanging = 1, Vertical = 2, UpsideDown = 3 };

// The four positions in order.
inline constexpr TInstallPosition AllInstallPositions[] = {TInstallPosition::Horizontal, TInstallPosition::SideHanging,
                                                           TInstallPosition::Vertical, TInstallPosition::UpsideDown};

// A set of installation positions, one bit per position; the product tables key their
// rows by such sets.
using TPositionSet = std::uint8_t;

constexpr TPositionSet PositionBit(TInstallPosition position)
{
    return static_cast<TPositionSet>(1u << static_cast<unsigned>(position));
}

constexpr bool Contains(TPositionSet set, TInstallPosition position)
{
    return (set & PositionBit(position)) != 0;
}

// The names of the mountings in scripts and files: "horizontal", "side", "vertical",
// "upside". The same four words on the command line and in sizing files.
QString InstallPositionKey(TInstallPosition position);
// The mounting of a name; false for any other text (letter case counts).
bool InstallPositionFromKey(const QString &key, TInstallPosition &position);
QStringList InstallPositionKeys();                                         // all four
QStringList InstallPositionKeys(const QList<TInstallPosition> &positions); // of these, in their order

// Short names for the position columns of the product tables.
namespace PositionSets {
inline constexpr TPositionSet H = PositionBit(TInstallPosition::Horizontal);
inline constexpr TPositionSet S = PositionBit(TInstallPosition::SideHanging);
inline constexpr TPositionSet V = PositionBit(TInstallPosition::Vertical);
inline constexpr TPositionSet U = PositionBit(TInstallPosition::UpsideDown);
inline constexpr TPositionSet All = H | S | V | U;
} // namespace PositionSets

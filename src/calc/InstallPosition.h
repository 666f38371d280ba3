#pragma once

#include <cstdint>

// Mounting of the module.
enum class TInstallPosition : std::uint8_t { Horizontal = 0, SideHanging = 1, Vertical = 2, UpsideDown = 3 };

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

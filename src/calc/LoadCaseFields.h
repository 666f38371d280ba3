// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/Sizing.h"

#include <QLatin1StringView>

#include <span>

// One figure of a sizing as it is entered: the sizing file's key, which is also the
// command line's option, its unit and where the sizing keeps it. Everything that names,
// reads or writes the figures of a load case walks this table.
struct TLoadCaseField
{
    QLatin1StringView Key;     // "mass"
    const char *Unit;          // as entered: "kg"; empty for a plain number
    const char *Name;          // in words, for the command line's messages: "load mass"
    double TLoadCase::*Member; // where the load case keeps it, or
    double TSizing::*OfModel;  // where the sizing keeps a figure the model offers (lead, ratio)
    bool SpeedUnits = false;   // entered in mm/s, kept in m/s
    bool Move = false;         // acceleration or maximum speed: what a fastest move finds

    // The figure in the units it is entered in.
    double Entered(const TSizing &sizing) const;
    void Enter(TSizing &sizing, double entered) const;
};

// The figures in the order of the sizing file: offsets, mass, acceleration, lead, stroke,
// speed, reduction ratio. The mounting comes before them and the limit sensors after them;
// those are chosen from a list, not entered as figures.
std::span<const TLoadCaseField> LoadCaseFields();
// The figure with this key; nullptr for a key the table does not hold.
const TLoadCaseField *LoadCaseField(QLatin1StringView key);

// The sizing file's keys and the command line's options for the mounting and the sensors.
inline constexpr QLatin1StringView PositionKey("position");
inline constexpr QLatin1StringView SensorsKey("sensors");

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/uCaculate.h"

#include <QList>
#include <QString>

#include <optional>

// A machine's own limits on a move, beyond those of the drive: absent means none.
struct TMoveLimits
{
    std::optional<double> Acceleration; // m/s²
    std::optional<double> Speed;        // mm/s
};

// One move: its acceleration (equal to the deceleration), its maximum speed and the time
// of one stroke at them.
struct TMove
{
    double Acceleration = 0; // m/s²
    double Speed = 0;        // mm/s, as entered
    double StrokeTime = 0;   // s
};

// Where the checks and rules bound acceleration and maximum speed for one configuration
// and load case: everything of the sizing but the two values themselves.
//
// Torque and acceleration time grow with the acceleration alone; the motor speed grows
// with the speed alone; the stroke asks for a ≥ v² / S (the ramps must fit); the body
// load grows with the acceleration and, through the speed derating of the guide, steps
// up from one speed band to the next. So the passing region is the set of points below a
// falling staircase (the smallest of those acceleration limits in each band), above the
// stroke's parabola and left of the motor speed.
struct TOperatingWindow
{
    // A speed band of the guide's derating and the highest acceleration the body load
    // passes at in it; 0 where none does.
    struct TBand
    {
        double SpeedLow;  // mm/s, exclusive
        double SpeedHigh; // mm/s, inclusive; infinite for the top band
        double BodyLoadAccel;
    };

    // The calculation refuses the load case whatever the acceleration and speed (a stroke
    // out of range, a negative mass, a mounting the model has no formulas for).
    bool Refused = false;
    QString RefusalMessage;

    double Stroke = 0;            // mm
    double MotorSpeedMax = 0;     // mm/s, where the motor turns at its rated speed
    double TorqueAccelMax = 0;    // m/s², 0 where no acceleration passes
    double AccelTimeAccelMax = 0; // m/s²
    QList<TBand> BodyLoad;        // from 0 up to the mapped speed

    // Maps the window of the record's configuration and load case; its acceleration and
    // speed are not read. The body load is mapped up to `speedUpTo` (mm/s), by default
    // up to the motor speed limit.
    static TOperatingWindow Map(const TCaculate &record, std::optional<double> speedUpTo = std::nullopt);

    // The highest acceleration that torque, acceleration time and body load pass at the
    // speed (mm/s); 0 when none does or the speed is outside the mapped bands.
    double AccelLimitAt(double speed) const;
    // The lowest acceleration whose ramps fit the stroke at the speed (mm/s).
    double StrokeAccelMinAt(double speed) const;

    // The fastest move of each speed band that holds a passing move, from the slowest band
    // up, unrounded; the last one runs at the highest speed that passes.
    QList<TMove> BandMoves(const TMoveLimits &limits = {}) const;
    // The move of the shortest single stroke, from the limits alone, unrounded; absent
    // when none passes.
    std::optional<TMove> Fastest(const TMoveLimits &limits = {}) const;
};

// The fastest move of the record's configuration and load case within the limits, its
// figures to five significant digits (what is shown is what was found) and checked
// against the calculation itself: it passes every input rule and all five checks, and its
// single-stroke time is within 0.01 % of the shortest any passing move has. Absent when
// no acceleration and speed pass.
std::optional<TMove> FindFastestMove(const TCaculate &record, const TMoveLimits &limits = {});

// What an answer says when no acceleration and speed pass, in the current language.
QString NoPassingMoveMessage();

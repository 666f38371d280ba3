// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/BodyLoadTable.h"
#include "calc/InstallPosition.h"
#include "calc/MotorSeriesTable.h"

#include <QStringView>

#include <array>
#include <span>

// The intermediate quantities of one sizing, recorded by the calculation as it computes
// them when a caller asks for them (the calculation sheet): the product table rows used,
// the speed band, every working value and how the servo size was chosen. Plain values in
// the units the formulas use; a sizing that does not ask records nothing.

// A permissible force or moment: the row's rated value and cap, and the value used, the
// smaller of the cap and the rated value over the speed band's divisor.
struct TPermissibleChain
{
    double Rated = 0;
    double Cap = 0;
    double Value = 0;
};

// One summand of the usage, signed, in percent, with its formula as written.
struct TUsageTerm
{
    QStringView Formula; // "g·m·dx/My"
    double Percent = 0;
};

struct TBodyLoadChain
{
    const TBodyLoadRow *Row = nullptr;
    TInstallPosition Position = TInstallPosition::Horizontal;
    double Speed = 0;        // v, m/s
    double Acceleration = 0; // a, m/s²
    double SpeedDivisor = 0; // of the speed band v falls in
    double BandFrom = 0;     // m/s, the band's lower bound (excluded); 0 for the first band
    double BandTo = 0;       // m/s, its upper bound (included); infinite for the last
    TPermissibleChain Fz, Fy, Mz, My, Mx;
    double LoadMass = 0; // m: the load plus the row's added mass; the load alone on the vertical axis
    double Dx = 0;       // m, the offsets with the 3 mm allowance
    double Dy = 0;       // m
    double Dz = 0;       // m
    double AxisMass = 0; // mb, kg: the vertical axis' own moving mass; 0 elsewhere
    double Stroke = 0;   // S, mm
    std::array<TUsageTerm, 6> TermStore{};
    int TermCount = 0;
    double Usage = 0; // R, %

    std::span<const TUsageTerm> Terms() const { return {TermStore.data(), static_cast<std::size_t>(TermCount)}; }
};

struct TMotorChain
{
    const TMotorSeriesRow *Row = nullptr;
    bool Belt = false;
    double LoadMass = 0;               // M, kg
    double Acceleration = 0;           // a, m/s²
    double Speed = 0;                  // v, m/s
    double Stroke = 0;                 // S, mm
    double Lead = 0;                   // mm per screw or pulley revolution
    double Ratio = 0;                  // i, belt drives
    double MovingMass = 0;             // Ms, kg
    double RotorInertia = 0;           // Jm, kg·m²
    double TorqueLimit = 0;            // L, N·m
    double BigRotorInertia = 0;        // Jm2, kg·m²
    double CouplingInertia = 0;        // J2, kg·m²: coupling (screw) or reduction gear (belt)
    double RowNoLoadTorque = 0;        // T0 of the row, N·m
    double NoLoadTorque = 0;           // T0, or T0 / i for belt drives, N·m
    double Friction = 0;               // μ
    double StrokeTerm = 0;             // E: kg·m² (screw inertia) or kg (belt and pulleys)
    double EffectiveLead = 0;          // Le, mm
    double AccelTime = 0;              // t, s
    double MotorSpeed = 0;             // n, r/min
    double Revolutions = 0;            // r
    double AngularAccel = 0;           // α, rad/s²
    double ForceAccel = 0;             // g: a, or a + 9.8 vertical, m/s²
    double FirstTorque = 0;            // N·m, with Jm
    bool SecondPass = false;           // the first torque exceeded L: computed again with Jm2
    double Torque = 0;                 // N·m, the one that stands
    double WarningTime = 0;            // s
    double StrokeTime = 0;             // s
    double Travel = 0;                 // mm used by acceleration and deceleration
    int ServoPower = -1;               // W, the standard size covering the torque; -1 above them all
    std::span<const int> SeriesPowers; // W, the series' motor sizes
    int RecommendedPower = -1;         // W, -1 when none of the series covers it
};

struct TSizingChain
{
    TBodyLoadChain BodyLoad;
    TMotorChain Motor;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"
#include "calc/InstallPosition.h"

#include <span>

enum class TTransmission { Screw, Belt };

// The mechanical constants of one series for the motor calculation. The stroke S (mm)
// enters the moving mass of NRW60 and the screw inertia or belt mass of every series.
struct TMotorSeriesRow
{
    TCaptionCell DriveType;
    TCaptionCell Series;
    TCaptionCell Variant;
    TPositionSet Positions;
    TTransmission Transmission;
    double SlideMass;          // Ms, kg (the fixed part for NRW60)
    double SlideMassPerStroke; // NRW60: Ms = SlideMassPerStroke × S / 1000 + SlideMass; 0 elsewhere
    double MotorInertia;       // Jm, kg·m²
    double TorqueLimit;        // L, N·m: above it the bigger motor's inertia is assumed
    double BigMotorInertia;    // Jm2, kg·m²
    double CouplingInertia;    // J2, kg·m²: coupling (screw) or reduction gear (belt)
    double NoLoadTorque;       // T0, N·m
    // E: screw (S + StrokeOffset) × Factor, kg·m²;
    //    belt  (2S + StrokeOffset) × Factor / 1000 + Base, kg; fixed Base when Factor is 0.
    double StrokeOffset;
    double Factor;
    double Base;

    bool Matches(const TModelCaptions &model, TInstallPosition position) const
    {
        return Contains(Positions, position) && RowTakesModel(*this, model);
    }
    double MovingMass(double stroke) const; // Ms
    double StrokeTerm(double stroke) const; // E
};

inline constexpr double DriveFriction = 0.1; // μ, the same for every series

std::span<const TMotorSeriesRow> MotorSeriesRows();
// The first row that matches, or nullptr.
const TMotorSeriesRow *FindMotorSeriesRow(const TModelCaptions &model, TInstallPosition position);

// The servo powers (W, ascending) a series is sold with; empty for an unknown series.
std::span<const int> MotorPowersOfSeries(QStringView series);

// A standard servo size and the rated torque it covers.
struct TServoSize
{
    int Power;          // W
    double RatedTorque; // N·m
};
std::span<const TServoSize> StandardServoSizes();

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"
#include "calc/InstallPosition.h"

#include <span>

// Which family of formulas combines the loads of a row.
enum class TBodyLoadFormula {
    Standard,     // most series
    Primed,       // single-rail KBE100/KBF100: the screw sits beside the rail in Y
    VerticalAxis, // NRW60: carries its own stroke-dependent mass
};

// A permissible force or moment: the rated value, derated by speed, and its cap.
struct TRatedCap
{
    double Rated;
    double Cap;
};

// What a row writes into the two Y distances of the record.
struct TYDistances
{
    bool Writes;        // false: both fields keep their values
    double BodyOffset;  // BenTiFuJiaPianXinY, m
    double RailToScrew; // DaoGuiYuPiDai_SiGanPianXinJuY, m
};

// One row of the guide-load table: keyed by drive type, series, variant and position.
struct TBodyLoadRow
{
    int Number; // 1-based, as the product data counts them
    TCaptionCell DriveType;
    TCaptionCell Series;
    TCaptionCell Variant;
    TPositionSet Positions;
    double AddedMass;             // Δm, kg, moving parts of the drive
    double BodyOffsetZ;           // Z0, m
    double RailToScrewZ;          // DZ, m
    TRatedCap Fz, Fy, Mz, My, Mx; // N, N, N·m, N·m, N·m
    TBodyLoadFormula Formula;
    TYDistances YDistances;

    bool Matches(const TModelCaptions &model, TInstallPosition position) const
    {
        return Contains(Positions, position) && RowTakesModel(*this, model);
    }
};

std::span<const TBodyLoadRow> BodyLoadRows();
// The first row that matches, or nullptr.
const TBodyLoadRow *FindBodyLoadRow(const TModelCaptions &model, TInstallPosition position);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/LoadCase.h"
#include "calc/SizedConfiguration.h"

#include <QString>

#include <optional>
#include <span>

// The figures a row of a reverse sizing shows, in the order both the command line's table
// and the search window show them: each figure's heading, unit and cell text are decided
// here once. A front end leaves out the figures it does not show (the command line the
// fastest stroke, the window the fastest move's acceleration and speed).
struct TRecommendColumn
{
    const char *Heading; // the command line's, in English: "usage"; nullptr where it is not shown
    const char *Caption; // the search window's, translated there: "使用率"; nullptr where not shown
    const char *Unit;    // "%"; empty for a plain number
    bool NeedsSizing;    // blank in a row the calculation refused
    bool OfFastestMove;  // the fastest move's own: the command line shows it when ranking by it
    // The cell's text; none where the row has no such figure: a screw drive's ratio, a
    // torque no motor of the series covers, a mass no value of which passes, no fastest move.
    std::optional<QString> (*Text)(const TSizedConfiguration &row, const TLoadCase &loadCase);

    // The cell as shown: blank where the row was not sized and the figure needs it,
    // noneMark where the row has no such figure.
    QString Cell(const TSizedConfiguration &row, const TLoadCase &loadCase, const QString &noneMark) const;
};

std::span<const TRecommendColumn> RecommendColumns();

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"

#include <QStringView>

// The largest effective stroke of a model: the first matching row wins, 10000 mm when none.
struct TStrokeLimitRow
{
    TCaptionCell DriveType;
    TCaptionCell Series;
    double MaxStroke; // mm
};

// The leads offered for a model: the first matching row wins, none when no row matches.
struct TLeadRow
{
    TCaptionCell DriveType;
    TCaptionCell Series;
    TCaptionCell Variant;
    QStringView Leads; // mm, comma-separated without blanks
};

inline constexpr double DefaultMaxStroke = 10000;

double FindMaxStroke(const TModelCaptions &model);
// The lead list of the first matching row; a null view when no row matches.
QStringView FindLeads(const TModelCaptions &model);

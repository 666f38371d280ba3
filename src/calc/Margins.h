// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/uCaculate.h"

#include <optional>

// How far one value of the load case may move, everything else unchanged, while the input
// rules and all five checks still pass. A missing bound means that every value passes out
// to the searched limit on that side: 1/1000 and 1000 times the entered value, or 0.001 and
// 1000 units (kg, m/s², mm/s) when the entered value is 0.
struct TMarginInterval
{
    std::optional<double> Min;
    std::optional<double> Max;

    bool Contains(double value) const;
};

enum class TMarginQuantity { Mass, Acceleration, Speed };

// The three intervals of a sized configuration. For a configuration that fails they are
// the nearest passing intervals, which tell what to change; an absent interval means that
// no value of that quantity within the searched limits passes.
struct TMargins
{
    std::optional<TMarginInterval> Mass;         // kg
    std::optional<TMarginInterval> Acceleration; // m/s²
    std::optional<TMarginInterval> Speed;        // mm/s, as entered
    bool Passing = false;                        // every interval holds the entered value

    const std::optional<TMarginInterval> &Of(TMarginQuantity quantity) const;
};

// Each bound is found with the rules of the calculation to 0.1 % and passes itself.
// The record must hold a complete model, lead and ratio; it is not changed.
TMargins FindMargins(const TCaculate &record);
std::optional<TMarginInterval> FindMargin(const TCaculate &record, TMarginQuantity quantity);

// The far end of the search on one side of an entered value.
double MarginSearchLimit(double entered, bool upper);

// The value of the quantity as entered (speed in mm/s), and the door that enters it.
double EnteredValue(const TCaculate &record, TMarginQuantity quantity);
void EnterValue(TCaculate &record, TMarginQuantity quantity, double value);

// A bound shown to a few significant digits, rounded towards the inside of the interval,
// so that the figure shown passes too.
double ShownMarginBound(double bound, bool isMin, int digits = 3);

// The interval for reading, with shown bounds: "≤ 37.2", "0.81–6.3", "≥ 0.5", and the
// empty text when neither side is bounded.
QString MarginIntervalText(const TMarginInterval &interval, QChar decimalSeparator);

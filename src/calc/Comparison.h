// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Tolerances of the sizing comparisons: two doubles are equal when they differ by no more
// than max(rel × the smaller magnitude, rel).
inline constexpr double GeneralTolerance = 1e-12;
// The torque limit of the second pass, the rated torques of the standard servo sizes and
// the 0.1 s acceleration-warning limit are compared practically exactly.
inline constexpr double LimitTolerance = 1e-16;

bool SameValue(double a, double b, double rel = GeneralTolerance);
bool GreaterThan(double a, double b, double rel = GeneralTolerance); // a > b beyond the tolerance
bool LessThan(double a, double b, double rel = GeneralTolerance);    // a < b beyond the tolerance

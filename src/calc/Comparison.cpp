// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/Comparison.h"

#include <algorithm>
#include <cmath>

bool SameValue(double a, double b, double rel)
{
    // The tolerance never falls below `rel`. At 1e6 with rel 1e-12 it is 1e-6; near zero it is
    // 1e-12.
    const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * rel, rel);
    return std::fabs(a - b) <= epsilon;
}

bool GreaterThan(double a, double b, double rel)
{
    return a > b && !SameValue(a, b, rel);
}

bool LessThan(double a, double b, double rel)
{
    return a < b && !SameValue(a, b, rel);
}

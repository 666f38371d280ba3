// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The acceleration of gravity the product data were worked out with, m/s².
inline constexpr double Gravity = 9.8;

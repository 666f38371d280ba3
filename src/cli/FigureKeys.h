// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The names of the sized figures wherever the command line writes them: the JSON of size and
// recommend and the CSV columns of batch name each figure alike.

#include <QString>

namespace FigureKey {
inline const QString UsagePercent = QStringLiteral("usage_percent");
inline const QString TorqueNm = QStringLiteral("torque_nm");
inline const QString SpeedRpm = QStringLiteral("speed_rpm");
inline const QString AccelTimeS = QStringLiteral("accel_time_s");
inline const QString AccelWarningS = QStringLiteral("accel_warning_s");
inline const QString StrokeTimeS = QStringLiteral("stroke_time_s");
inline const QString AccelDecelTravelMm = QStringLiteral("accel_decel_travel_mm");
inline const QString RecommendedPowerW = QStringLiteral("recommended_power_w");
} // namespace FigureKey

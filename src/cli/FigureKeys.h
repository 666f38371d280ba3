// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The sized figures of one sizing wherever the command line writes them: size --json and
// batch's JSON lines write them by these keys in these two groups, batch's CSV has a column
// for each in the same order, and recommend's JSON names the figures it shows alike.

#include "calc/Margins.h"
#include "calc/uCaculate.h"

#include <optional>

#include <string_view>

namespace FigureKey {
inline constexpr std::string_view UsagePercent = "usage_percent";
inline constexpr std::string_view TorqueNm = "torque_nm";
inline constexpr std::string_view SpeedRpm = "speed_rpm";
inline constexpr std::string_view AccelTimeS = "accel_time_s";
inline constexpr std::string_view AccelWarningS = "accel_warning_s";
inline constexpr std::string_view StrokeTimeS = "stroke_time_s";
inline constexpr std::string_view AccelDecelTravelMm = "accel_decel_travel_mm";
// After the motor figures: the power in W, or null (an empty cell) when no motor of the
// series covers the torque.
inline constexpr std::string_view RecommendedPowerW = "recommended_power_w";
} // namespace FigureKey

struct TSizedFigure
{
    std::string_view Key;
    double TCaculate::*Value;
};

// "body_load": the guide's usage and its permissible loads after speed derating.
inline constexpr TSizedFigure BodyLoadFigures[] = {
    {FigureKey::UsagePercent, &TCaculate::BenTiFuZaiJiSuanJieGuo},
    {"Fz", &TCaculate::Fz},
    {"Fy", &TCaculate::Fy},
    {"Mz", &TCaculate::Mz},
    {"My", &TCaculate::My},
    {"Mx", &TCaculate::Mx},
};

// "motor": torque, speed and the motion times, then the recommended power.
inline constexpr TSizedFigure MotorFigures[] = {
    {FigureKey::TorqueNm, &TCaculate::DianJiXuYaoNiuJu},
    {FigureKey::SpeedRpm, &TCaculate::ZuiDaZhuanSu},
    {FigureKey::AccelTimeS, &TCaculate::JiaSuShiJian},
    {FigureKey::AccelWarningS, &TCaculate::JiaSuShiJianJingGao},
    {FigureKey::StrokeTimeS, &TCaculate::YiGeXingChengShiJian},
    {FigureKey::AccelDecelTravelMm, &TCaculate::YiGeXingCheng},
};

// "margins": the interval of each quantity, as JSON {"min": …, "max": …} members and as the
// CSV columns mass_kg_min, mass_kg_max, ….
struct TMarginQuantityKey
{
    std::string_view Key;
    std::optional<TMarginInterval> TMargins::*Interval;
};
inline constexpr TMarginQuantityKey MarginKeys[] = {
    {"mass_kg", &TMargins::Mass},
    {"accel_m_s2", &TMargins::Acceleration},
    {"speed_mm_s", &TMargins::Speed},
};

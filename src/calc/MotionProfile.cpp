// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/MotionProfile.h"

#include "calc/uCaculate.h"

namespace {
// After the slide stops the readout still shows standstill for this long.
constexpr double StandstillTail = 0.5;
} // namespace

TMotionProfile::TMotionProfile(double acceleration, double maxSpeed, double accelTime, double constantSpeedTime)
    : FA(acceleration)
    , FV(maxSpeed)
    , FT1(accelTime)
    , FTc(constantSpeedTime)
{
}

TMotionProfile TMotionProfile::FromRecord(const TCaculate &record)
{
    const double v = record.ZuiDaSuDu;
    // Constant-speed time is what is left of YouXiaoXingCheng after YiGeXingCheng, each divided by
    // 1000, covered at v. For example, 500 and 100 at v = 0.5 give (0.5 − 0.1) / 0.5 = 0.8 s.
    const double tc = (record.YouXiaoXingCheng / 1000 - record.YiGeXingCheng / 1000) / v;
    return TMotionProfile(record.JiaSuDu, v, record.JiaSuShiJian, tc);
}

double TMotionProfile::SpeedAt(double t) const
{
    if (t < 0)
        return NoValue;
    if (t < FT1)
        return t * FA;
    if (t < FT1 + FTc)
        return FV;
    if (t < EndTime())
        return FV - (t - (FT1 + FTc)) * FA;
    if (t < EndTime() + StandstillTail)
        return 0;
    return NoValue;
}

double TMotionProfile::AccelerationAt(double t) const
{
    if (t < 0)
        return NoValue;
    if (t < FT1)
        return FA;
    if (t < FT1 + FTc)
        return 0;
    if (t < EndTime())
        return -FA;
    if (t < EndTime() + StandstillTail)
        return 0;
    return NoValue;
}

QList<QPointF> TMotionProfile::SpeedPoints() const
{
    return {{0, 0}, {FT1, FV}, {FT1 + FTc, FV}, {EndTime(), 0}};
}

QList<QPointF> TMotionProfile::AccelerationPoints() const
{
    const double brake = FT1 + FTc;
    // Each step is two points at the same time, the old level first and then the new one, so the
    // drawn line rises and falls vertically instead of ramping between levels.
    return {{0, 0}, {0, FA}, {FT1, FA}, {FT1, 0}, {brake, 0}, {brake, -FA}, {EndTime(), -FA}, {EndTime(), 0}};
}

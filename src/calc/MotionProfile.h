// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QList>
#include <QPointF>

class TCaculate;

// The trapezoidal motion of one stroke: accelerate at a for t1, run at v for tc, brake at
// a for t1. The chart draws it and its readout evaluates it in closed form, so the values
// under the pointer never depend on how finely the series were sampled.
class TMotionProfile
{
public:
    // "No value" for times outside the stroke.
    static constexpr double NoValue = -99999999999.0;

    TMotionProfile() = default;
    TMotionProfile(double acceleration, double maxSpeed, double accelTime, double constantSpeedTime);
    // From the last results: JiaSuDu, ZuiDaSuDu, JiaSuShiJian, and the constant-speed time
    // left over by YouXiaoXingCheng after the YiGeXingCheng used for speeding up and braking.
    static TMotionProfile FromRecord(const TCaculate &record);

    double Acceleration() const { return FA; }
    double MaxSpeed() const { return FV; }
    double AccelTime() const { return FT1; }
    double ConstantSpeedTime() const { return FTc; }
    double EndTime() const { return 2 * FT1 + FTc; }

    // Speed (m/s) and acceleration (m/s²) at t seconds; NoValue before the start and more
    // than half a second after the end. Each phase includes its start time.
    double SpeedAt(double t) const;
    double AccelerationAt(double t) const;

    // The corner points of the speed curve, (time, speed).
    QList<QPointF> SpeedPoints() const;
    // The corner points of the acceleration curve, (time, acceleration); the steps at
    // start, end of acceleration, start and end of braking share their time.
    QList<QPointF> AccelerationPoints() const;

private:
    double FA = 0;
    double FV = 0;
    double FT1 = 0;
    double FTc = 0;
};

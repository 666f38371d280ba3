// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The operating window and the fastest move. Each limit is found by asking the calculation
// itself, so every rule keeps its one home; what this file adds is the shape of the
// passing region (see FastestMove.h), which turns the search for the shortest stroke into
// a walk over the guide's speed bands.
//
// Within one band every acceleration limit is constant, and the single-stroke time
// S / v + v / a falls with a and, while the ramps fit the stroke (v ≤ √(a·S)), with v.
// So the fastest move of a band takes its highest acceleration and the highest speed the
// band, the motor and the stroke allow; the fastest move overall is the best of the bands.

#include "calc/FastestMove.h"

#include "calc/LoadCaseFields.h"

#include <QByteArray>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using TKind = TJudgement::TKind;

constexpr double LowestAccel = 1e-6;    // m/s²: what fails here fails at every acceleration
constexpr double HighestAccel = 1e6;    // m/s²: far beyond any drive's acceleration-time limit
constexpr double AccelPrecision = 1e-9; // relative width of a found acceleration limit
constexpr double TopBandWidth = 2;      // the speed of the open top band is probed at twice its start
constexpr int ShownDigits = 5;          // significant digits of the fastest move's figures
constexpr double Infinite = std::numeric_limits<double>::infinity();

constexpr std::uint8_t Bit(TKind kind)
{
    return TVerdicts::KindBit(kind);
}
constexpr std::uint8_t AllKinds = 0x1f;

// A copy of the record on which acceleration and speed are tried.
class TProbe
{
public:
    explicit TProbe(const TCaculate &record)
        : FRecord(record)
    {
    }

    // The checks that fail at the acceleration (m/s²) and speed (mm/s); all five when the
    // calculation refuses.
    std::uint8_t FailingAt(double accel, double speed)
    {
        FRecord.JiaSuDu = accel;
        FRecord.ZuiDaSuDu = SpeedInMetresPerSecond(speed);
        QString message;
        if (!FRecord.CaculateSizing(message)) {
            FMessage = message;
            return AllKinds;
        }
        return FRecord.Judge().FailedKinds;
    }

    // The highest acceleration at which the `kinds` pass at the speed, up to `ceiling`:
    // 0 when they fail at the lowest acceleration, the ceiling when they pass there.
    double AccelLimit(double speed, std::uint8_t kinds, double ceiling = HighestAccel)
    {
        if (FailingAt(LowestAccel, speed) & kinds)
            return 0;
        if (!(FailingAt(ceiling, speed) & kinds))
            return ceiling;
        double passing = LowestAccel;
        double failing = ceiling;
        while (failing / passing > 1 + AccelPrecision) {
            const double middle = std::sqrt(passing * failing);
            (FailingAt(middle, speed) & kinds ? failing : passing) = middle;
        }
        return passing;
    }

    const TCaculate &Record() const { return FRecord; }
    const QString &Message() const { return FMessage; }

private:
    TCaculate FRecord;
    QString FMessage;
};

// The value rounded to `digits` significant decimal digits, down or to the nearest, as
// the double nearest that decimal, so that it reads and prints as those digits.
double Rounded(double value, int digits, bool nearest)
{
    if (!(value > 0) || !std::isfinite(value))
        return value;
    const int exponent = static_cast<int>(std::floor(std::log10(value))) - (digits - 1);
    auto decimal = [exponent](long long steps) {
        return QByteArray::number(steps).append('e').append(QByteArray::number(exponent)).toDouble();
    };
    auto steps = static_cast<long long>(std::floor(value / std::pow(10.0, exponent)));
    while (steps > 0 && decimal(steps) > value)
        --steps;
    while (decimal(steps + 1) <= value)
        ++steps;
    if (nearest && decimal(steps + 1) - value < value - decimal(steps))
        ++steps;
    return decimal(steps);
}

double RoundedDown(double value, int digits)
{
    return Rounded(value, digits, false);
}

double RoundedNearest(double value, int digits)
{
    return Rounded(value, digits, true);
}

// The single-stroke time of a trapezoidal move over the stroke (mm) at the acceleration
// (m/s²) and speed (mm/s): S / v + v / a in SI units.
double StrokeTime(double stroke, double accel, double speed)
{
    return stroke / speed + speed / 1000 / accel;
}

// The highest speed (mm/s) whose ramps fit the stroke (mm) at the acceleration (m/s²).
double StrokeSpeedMax(double stroke, double accel)
{
    return std::sqrt(accel * stroke * 1000);
}

} // namespace

TOperatingWindow TOperatingWindow::Map(const TCaculate &record, std::optional<double> speedUpTo)
{
    TOperatingWindow window;
    window.Stroke = record.YouXiaoXingCheng;
    TProbe probe(record);
    // The refusals do not depend on acceleration and speed as long as both are positive.
    if (probe.FailingAt(1, 100) == AllKinds && !probe.Message().isEmpty()) {
        window.Refused = true;
        window.RefusalMessage = probe.Message();
        return window;
    }
    // The motor speed is proportional to the maximum speed.
    window.MotorSpeedMax = 100 * MotorSpeedLimit / probe.Record().ZuiDaZhuanSu;
    window.TorqueAccelMax = probe.AccelLimit(100, Bit(TKind::MotorTorque));
    window.AccelTimeAccelMax = probe.AccelLimit(100, Bit(TKind::Acceleration));

    const double upTo = speedUpTo.value_or(window.MotorSpeedMax);
    double low = 0;
    double accel = HighestAccel;
    for (double step : TCaculate::DerateSpeedSteps()) {
        if (low >= upTo)
            return window;
        const double high = step * 1000;
        // The limit falls from band to band: the one below is the ceiling of the next.
        accel = accel > 0 ? probe.AccelLimit(high, Bit(TKind::BodyLoad), accel) : 0;
        window.BodyLoad.append({low, high, accel});
        low = high;
    }
    if (low < upTo) {
        accel = accel > 0 ? probe.AccelLimit(low * TopBandWidth, Bit(TKind::BodyLoad), accel) : 0;
        window.BodyLoad.append({low, Infinite, accel});
    }
    return window;
}

double TOperatingWindow::AccelLimitAt(double speed) const
{
    for (const TBand &band : BodyLoad)
        if (band.SpeedLow < speed && speed <= band.SpeedHigh)
            return std::min({TorqueAccelMax, AccelTimeAccelMax, band.BodyLoadAccel});
    return 0;
}

double TOperatingWindow::StrokeAccelMinAt(double speed) const
{
    return speed * speed / 1000 / Stroke;
}

QList<TMove> TOperatingWindow::BandMoves(const TMoveLimits &limits) const
{
    QList<TMove> moves;
    if (Refused)
        return moves;
    const double accelCap = std::min({TorqueAccelMax, AccelTimeAccelMax, limits.Acceleration.value_or(Infinite)});
    const double speedCap = std::min(MotorSpeedMax, limits.Speed.value_or(Infinite));
    if (!(accelCap > 0) || !(speedCap > 0))
        return moves;
    for (const TBand &band : BodyLoad) {
        const double accel = std::min(accelCap, band.BodyLoadAccel);
        if (!(accel > 0) || band.SpeedLow >= speedCap)
            break;
        const double speed = std::min({band.SpeedHigh, speedCap, StrokeSpeedMax(Stroke, accel)});
        // The stroke allows no speed of this band; the bands above allow less acceleration.
        if (speed <= band.SpeedLow)
            break;
        moves.append({accel, speed, StrokeTime(Stroke, accel, speed)});
        // Bound by the motor, the machine or the stroke: no band above holds a passing move.
        if (speed < band.SpeedHigh)
            break;
    }
    return moves;
}

std::optional<TMove> TOperatingWindow::Fastest(const TMoveLimits &limits) const
{
    std::optional<TMove> best;
    for (const TMove &move : BandMoves(limits))
        if (!best || move.StrokeTime < best->StrokeTime)
            best = move;
    return best;
}

std::optional<TMove> FindFastestMove(const TCaculate &record, const TMoveLimits &limits)
{
    const TOperatingWindow window = TOperatingWindow::Map(record);
    const std::optional<TMove> fastest = window.Fastest(limits);
    if (!fastest)
        return std::nullopt;
    // Shown to five digits: the nearest figures where they pass (a limit found a hair
    // below a round value is that value), else the figures rounded down, acceleration
    // first so that the speed still fits the stroke; else a step further inside.
    TProbe probe(record);
    auto passes = [&probe](TMove &move) {
        if (probe.FailingAt(move.Acceleration, move.Speed) != 0)
            return false;
        move.StrokeTime = probe.Record().YiGeXingChengShiJian;
        return true;
    };
    const double stroke = window.Stroke;
    for (double shrink = 1; shrink > 0.999; shrink -= 1e-4) {
        const double accelFound = fastest->Acceleration * shrink;
        for (auto roundAccel : {RoundedNearest, RoundedDown}) {
            const double accel = roundAccel(accelFound, ShownDigits);
            const double speedFound = std::min(fastest->Speed * shrink, StrokeSpeedMax(stroke, accel));
            for (auto roundSpeed : {RoundedNearest, RoundedDown}) {
                TMove move{accel, roundSpeed(speedFound, ShownDigits), 0};
                if (passes(move))
                    return move;
            }
        }
    }
    return std::nullopt;
}

QString NoPassingMoveMessage()
{
    return QCoreApplication::translate("TFastestMove", "没有能通过全部校核的加速度和最大速度");
}

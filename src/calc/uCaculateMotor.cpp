// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Motor capability and motion times: the torque the servo motor must deliver for the
// chosen series, its speed, and the times of a trapezoidal move over one stroke.

#include "calc/Gravity.h"
#include "calc/MotorSeriesTable.h"
#include "calc/SizingChain.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"

#include <cmath>

namespace {

// The product's own approximations of π and 2π, kept so results match its figures.
constexpr double Pi = 3.1415926;
constexpr double TwoPi = 6.2831852;
constexpr double ReferenceSpeed = 3000; // r/min the acceleration warning is measured against

// Division that reports a zero divisor or a non-finite quotient instead of producing it.
bool Divide(double numerator, double denominator, double &quotient)
{
    if (denominator == 0)
        return false;
    quotient = numerator / denominator;
    return std::isfinite(quotient);
}

// A sizing that records nothing: the chain it is handed is never made.
struct TNoMotorRecord
{
    template <class TMakeChain> void operator()(TMakeChain &&) const {}
};

// Records the chain with the servo choice that follows from its torque.
struct TMotorRecorder
{
    const TCaculate &Record;
    TMotorChain &Chain;
    template <class TMakeChain> void operator()(TMakeChain &&make) const
    {
        Chain = make();
        Chain.ServoPower = TCaculate::GetServoPowerForTorque(Chain.Torque);
        Chain.RecommendedPower = Record.GetRecommendedMotorPower(Chain.Torque);
    }
};

} // namespace

bool TCaculate::CaculateMotorCapability(QString &ErrorMessage, TMotorChain *chain)
{
    if (chain)
        return MotorCapability(ErrorMessage, TMotorRecorder{*this, *chain});
    return MotorCapability(ErrorMessage, TNoMotorRecord{});
}

template <class TRecorder> bool TCaculate::MotorCapability(QString &ErrorMessage, const TRecorder &record)
{
    const TMotorSeriesRow *row = ChosenModel().MotorSeriesRow(InstallPosition);
    if (!row) {
        ErrorMessage = NoFormulaMessage();
        return false;
    }
    // Every step checks its results: a zero divisor, an overflow or an invalid operation
    // ends the calculation; what earlier steps stored stays in the record.
    auto fail = [&ErrorMessage] {
        ErrorMessage = BadFigureMessage();
        return false;
    };

    const bool belt = row->Transmission == TTransmission::Belt;
    const double load = ZhiLiang;
    const double a = JiaSuDu;
    const double S = YouXiaoXingCheng;
    const double v = ZuiDaSuDu;
    const double i = JianSuBi;
    const double mu = DriveFriction;

    const double Ms = row->MovingMass(S);
    const double E = row->StrokeTerm(S);
    if (!std::isfinite(Ms) || !std::isfinite(E))
        return fail();

    double Le = DaoCheng; // effective lead: travel per motor revolution, mm
    if (belt && !Divide(DaoCheng, i, Le))
        return fail();
    if (!std::isfinite(Le))
        return fail();

    double t = 0; // acceleration time, s
    if (!Divide(v, a, t))
        return fail();

    double n = 0; // motor speed at v, r/min
    if (!Divide(v * 60, Le, n))
        return fail();
    n *= 1000;
    if (!std::isfinite(n))
        return fail();

    const double r = 0.5 * t * n / 60; // motor revolutions while accelerating
    const double tt = t * t;
    double alpha = 0; // angular acceleration of the motor, rad/s²
    if (!std::isfinite(r) || !std::isfinite(tt) || !Divide(2 * r * Pi * 2, tt, alpha))
        return fail();

    double T0 = row->NoLoadTorque;
    if (belt && !Divide(row->NoLoadTorque, i, T0))
        return fail();

    const double g = InstallPosition == TInstallPosition::Vertical ? a + Gravity : a;

    auto torque = [&](double Jm) {
        if (belt)
            return ((load + E + Ms) * g * Le / 1000 / TwoPi + (Jm + row->CouplingInertia) * alpha) / (1 - mu) + T0;
        return ((load + Ms) * g * Le / 1000 / TwoPi + (Jm + E + row->CouplingInertia) * alpha) / (1 - mu) + T0;
    };

    const double firstTorque = torque(row->MotorInertia);
    if (!std::isfinite(firstTorque))
        return fail();
    DianJiXuYaoNiuJu = firstTorque;
    // Beyond the limit the next motor size is needed; its rotor inertia is assumed and
    // the torque computed once more, which then stands whatever its size.
    const bool secondPass = GreaterThan(DianJiXuYaoNiuJu, row->TorqueLimit, LimitTolerance);
    if (secondPass) {
        const double secondTorque = torque(row->BigMotorInertia);
        if (!std::isfinite(secondTorque))
            return fail();
        DianJiXuYaoNiuJu = secondTorque;
    }

    double warning = 0;
    if (!Divide(ReferenceSpeed, n, warning))
        return fail();
    warning *= t;
    if (!std::isfinite(warning))
        return fail();
    JiaSuShiJianJingGao = warning;

    const double att = a * t * t;
    double strokeTime = 0;
    if (!std::isfinite(att) || !Divide(S / 1000 - att, v, strokeTime))
        return fail();
    strokeTime += 2 * t;
    if (!std::isfinite(strokeTime))
        return fail();
    YiGeXingChengShiJian = strokeTime;

    const double rampTravel = a * t * t * 1000;
    if (!std::isfinite(rampTravel))
        return fail();
    YiGeXingCheng = rampTravel;

    ZuiDaZhuanSu = n;
    JiaSuShiJian = t;
    record([&] {
        return TMotorChain{.Row = row,
                           .Belt = belt,
                           .LoadMass = load,
                           .Acceleration = a,
                           .Speed = v,
                           .Stroke = S,
                           .Lead = DaoCheng,
                           .Ratio = i,
                           .MovingMass = Ms,
                           .RotorInertia = row->MotorInertia,
                           .TorqueLimit = row->TorqueLimit,
                           .BigRotorInertia = row->BigMotorInertia,
                           .CouplingInertia = row->CouplingInertia,
                           .RowNoLoadTorque = row->NoLoadTorque,
                           .NoLoadTorque = T0,
                           .Friction = mu,
                           .StrokeTerm = E,
                           .EffectiveLead = Le,
                           .AccelTime = t,
                           .MotorSpeed = n,
                           .Revolutions = r,
                           .AngularAccel = alpha,
                           .ForceAccel = g,
                           .FirstTorque = firstTorque,
                           .SecondPass = secondPass,
                           .Torque = DianJiXuYaoNiuJu,
                           .WarningTime = warning,
                           .StrokeTime = strokeTime,
                           .Travel = rampTravel,
                           .ServoPower = -1,
                           .SeriesPowers = ChosenModel().MotorPowers,
                           .RecommendedPower = -1};
    });
    return true;
}

int TCaculate::GetServoPowerForTorque(double Torque)
{
    for (const TServoSize &size : StandardServoSizes())
        if (!LessThan(size.RatedTorque, Torque, LimitTolerance))
            return size.Power;
    return -1;
}

int TCaculate::GetRecommendedMotorPower(double Torque) const
{
    const int standard = GetServoPowerForTorque(Torque);
    if (standard == -1)
        return -1;
    for (const int power : ChosenModel().MotorPowers)
        if (power >= standard)
            return power;
    return -1;
}

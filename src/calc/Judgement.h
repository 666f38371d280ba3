// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QList>
#include <QString>

#include <cstdint>

// One judged check of a sizing, worded for a report in the current language.
struct TJudgement
{
    enum class TKind { BodyLoad, MotorTorque, MotorSpeed, Acceleration, SingleStroke };
    TKind Kind = TKind::BodyLoad;
    bool Passed = true;
    QString Text; // translated, placeholders filled
};

// The five checks in report order.
inline constexpr TJudgement::TKind JudgementKinds[] = {TJudgement::TKind::BodyLoad, TJudgement::TKind::MotorTorque,
                                                       TJudgement::TKind::MotorSpeed, TJudgement::TKind::Acceleration,
                                                       TJudgement::TKind::SingleStroke};

// The motor's rated speed, r/min: the motor-speed check fails a speed shown (as a whole
// number) above it.
inline constexpr double MotorSpeedLimit = 3000;

// How a report reads the checks. The HTML report, and with it the command line and the
// reverse sizing, judges the body load on the exact usage and flags the record as failed
// for any failed check. The Word report judges the body load as it prints it (two
// decimals) and flags only a failed motor speed, acceleration or single stroke.
enum class TJudgementRules : std::uint8_t { Html, Word };

// The verdicts of the five checks and the figures they judge, decided without wording a
// text, so that sweeps and searches pay for no words. Text is worded only on request.
struct TVerdicts
{
    using TKind = TJudgement::TKind;

    // The figures as calculated; the texts show them rounded.
    double BodyLoad = 0;         // %, usage of the guide
    double MotorTorque = 0;      // N·m
    int MotorPower = -1;         // W, the recommended servo; -1 when none covers the torque
    double MotorSpeed = 0;       // r/min
    double AccelerationTime = 0; // s
    double SingleStrokeTime = 0; // s
    // What the advice may name besides acceleration and speed.
    bool BeltDrive = false;    // the reduction ratio
    bool SeveralLeads = false; // the lead

    std::uint8_t FailedKinds = 0; // one bit per kind
    bool RaisesError = false;     // a failed check that flags the record under the report's rules

    bool Passed(TKind kind) const { return (FailedKinds & KindBit(kind)) == 0; }
    bool AllPassed() const { return FailedKinds == 0; }
    QList<TKind> Failed() const; // in report order

    // The text of one check, or all five, in the current language.
    QString Text(TKind kind) const;
    TJudgement Judgement(TKind kind) const { return {kind, Passed(kind), Text(kind)}; }
    QList<TJudgement> Judgements() const;

    static constexpr std::uint8_t KindBit(TKind kind)
    {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind));
    }
};

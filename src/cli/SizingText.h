// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/FastestMove.h"
#include "calc/Margins.h"
#include "calc/uCaculate.h"
#include "common/JsonObject.h"

#include <QList>
#include <QString>

#include <optional>

// The answer of one sizing, as JSON or as text for the terminal.
class TSizingText
{
public:
    // {"ok": true, "error": "", "designation": ..., "body_load": {...}, "motor": {...},
    //  "judgements": [...], "any_failed": ..., "margins": {...}}; numbers unrounded. Without
    // margins (batch unless asked), the answer ends after "any_failed". A record sized at
    // its fastest move says so first: "fastest": {...} after "error", a line before the model.
    static QString Json(const TCaculate &record, const QList<TJudgement> &judgements,
                        const std::optional<TMargins> &margins, const std::optional<TMove> &fastest = std::nullopt);
    static QString Plain(const TCaculate &record, const QList<TJudgement> &judgements, const TMargins &margins,
                         const std::optional<TMove> &fastest = std::nullopt);
    // {"accel": …, "speed_mm_s": …, "stroke_time_s": …}
    static QString FastestJson(const TMove &move);

    static QString BodyLoadJson(const TCaculate &record);
    static QString MotorJson(const TCaculate &record);
    static QString JudgementsJson(const QList<TJudgement> &judgements);
    // "recommended_power_w": the power in W, or null when no motor of the series covers
    // the torque.
    static void AddRecommendedPower(TJsonObject &json, int power);
    static QString JudgementName(TJudgement::TKind kind); // "body_load", "motor_torque", ...
    // {"mass_kg": {"min": …, "max": …} or null, "accel_m_s2": …, "speed_mm_s": …, "passing": …}
    static QString MarginsJson(const TMargins &margins);
    static QString MarginIntervalJson(const std::optional<TMarginInterval> &interval);
    // "mass ≤ 37.2 kg, acceleration 0.81–6.3 m/s², speed ≤ 1420 mm/s"
    static QString MarginsLine(const TMargins &margins);

    // A figure for reading: six significant digits, the locale's decimal separator.
    static QString Figure(double value);
};

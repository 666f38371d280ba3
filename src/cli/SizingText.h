// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/FastestMove.h"
#include "calc/Margins.h"
#include "calc/uCaculate.h"

#include <QList>
#include <QString>

#include <optional>
#include <string>

class TJsonWriter;
struct TSizingChain;

// The answer of one sizing, as JSON or as text for the terminal.
class TSizingText
{
public:
    // {"ok": true, "error": "", "designation": ..., "body_load": {...}, "motor": {...},
    //  "judgements": [...], "any_failed": ..., "margins": {...}} and a line break, in UTF-8;
    // numbers unrounded. A record sized at its fastest move says so first: "fastest": {...}
    // after "error". With a chain (--explain) the answer ends with "explain": WriteExplain.
    static std::string Json(const TCaculate &record, const QList<TJudgement> &judgements, const TMargins &margins,
                            const std::optional<TMove> &fastest = std::nullopt, const TSizingChain *chain = nullptr);
    // The members of that object, into an object the writer has open, with the record's
    // designation as given. Without margins (batch unless asked), the answer ends after
    // "any_failed".
    static void WriteMembers(TJsonWriter &json, const TCaculate &record, const QString &designation,
                             const QList<TJudgement> &judgements, const std::optional<TMargins> &margins,
                             const std::optional<TMove> &fastest = std::nullopt, const TSizingChain *chain = nullptr);
    // {"accel": …, "speed_mm_s": …, "stroke_time_s": …}
    static void WriteFastest(TJsonWriter &json, const TMove &move);
    // {"body_load": {"family", "speed_factor", "permissible", "load_mass_kg", "lever_m",
    //  "terms", "usage_percent"}, "motor": {...}}: the recorded chain, numbers unrounded.
    static void WriteExplain(TJsonWriter &json, const TSizingChain &chain);
    // The answer of a load case the calculation refused: {"ok": false, "error": ...}, into
    // an object the writer has open.
    static void WriteRefusal(TJsonWriter &json, const QString &message);
    static QString Plain(const TCaculate &record, const QList<TJudgement> &judgements, const TMargins &margins,
                         const std::optional<TMove> &fastest = std::nullopt);

    // [{"name": "body_load", "pass": true, "text": ...}, ...]
    static void WriteJudgements(TJsonWriter &json, const QList<TJudgement> &judgements);
    // The power in W, or null when no motor of the series covers the torque.
    static void WriteRecommendedPower(TJsonWriter &json, int power);
    static QString JudgementName(TJudgement::TKind kind); // "body_load", "motor_torque", ...
    // "mass ≤ 37.2 kg, acceleration 0.81–6.3 m/s², speed ≤ 1420 mm/s"
    static QString MarginsLine(const TMargins &margins);

    // A figure for reading: six significant digits, the locale's decimal separator.
    static QString Figure(double value);
};

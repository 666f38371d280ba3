#pragma once

#include "calc/uCaculate.h"

#include <QList>
#include <QString>

// The answer of one sizing, as JSON or as text for the terminal.
class TSizingText
{
public:
    // {"ok": true, "error": "", "designation": ..., "body_load": {...}, "motor": {...},
    //  "judgements": [...], "any_failed": ...}; numbers unrounded.
    static QString Json(const TCaculate &record, const QList<TJudgement> &judgements);
    static QString Plain(const TCaculate &record, const QList<TJudgement> &judgements);

    static QString BodyLoadJson(const TCaculate &record);
    static QString MotorJson(const TCaculate &record);
    static QString JudgementsJson(const QList<TJudgement> &judgements);
    static QString JudgementName(TJudgement::TKind kind); // "body_load", "motor_torque", ...

    // A figure for reading: six significant digits, the locale's decimal separator.
    static QString Figure(double value);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

class TCaculate;

// What the model designation is made of: the catalog captions of the chosen path, as
// stored (untranslated), and the load-case figures that go into it.
struct TDesignationInput
{
    QString Series;              // M
    QString Variant;             // rail or slider variant
    QString ShaftExit;           // "无需输入" when the level offers no choice
    QString MotorDirection;      // stands in for the exit code when the exit level is empty
    double DaoCheng = 0;         // lead, mm; printed only when the series offers several leads
    double YouXiaoXingCheng = 0; // stroke, mm
    int LimitSensors = 0;
    bool SeveralLeads = false;
};

// The designation printed in both reports, e.g. "KBF50-L10-300-MS-P2". Numbers are
// written as general number texts with the user's decimal separator.
QString FormatModelDesignation(const TDesignationInput &input);
// The designation of the record's chosen model and load case (the record's
// GetModelDesignation).
QString ModelDesignationOf(const TCaculate &record);

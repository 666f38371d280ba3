// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/ProductRules.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"

#include <cstdint>

// The speed is entered in mm/s, as on the parameter page, and kept in m/s by the load case
// and the record.
double SpeedInMetresPerSecond(double millimetresPerSecond);
double SpeedInMillimetresPerSecond(double metresPerSecond);

// A load case as the parameter page collects it, without the model and its lead and
// reduction ratio: scripts and the reverse sizing fill it once and apply it to many models.
struct TLoadCase
{
    TInstallPosition InstallPosition = TInstallPosition::Horizontal;
    double PianXinX = 0;         // mm
    double PianXinY = 0;         // mm
    double PianXinZ = 0;         // mm
    double ZhiLiang = 0;         // kg
    double JiaSuDu = 0;          // m/s²
    double YouXiaoXingCheng = 0; // mm
    double ZuiDaSuDu = 0;        // m/s
    std::int32_t XianWeiChuanGanQi = 0;

    // The maximum speed in mm/s as it was entered: 1013 for an entered 1013, where the
    // thousandfold of the m/s kept would be 1012.9999999999999.
    double EnteredSpeed() const;

    // Writes the load case into the record, as the calculate button does.
    void CopyTo(TCaculate &record) const;
    // The load case last copied into the record.
    static TLoadCase FromRecord(const TCaculate &record);
};

// Hands a complete catalog path to the record, as leaving the selection page does.
void ChooseModel(TCaculate &record, const TCatalogPath &path);

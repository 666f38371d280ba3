// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/LoadCaseFields.h"

// The table is a function-local static, so the span stays valid for the whole program; its order
// is the sizing file's order that the header gives.
std::span<const TLoadCaseField> LoadCaseFields()
{
    // Each row sets exactly one of Member and OfModel: lead and ratio are kept by the sizing, the
    // rest by its load case. Only speed converts units; acceleration and speed are the two Move
    // rows.
    static const TLoadCaseField fields[] = {
        {QLatin1StringView("dx"), "mm", "load offset Dx", &TLoadCase::PianXinX, nullptr},
        {QLatin1StringView("dy"), "mm", "load offset Dy", &TLoadCase::PianXinY, nullptr},
        {QLatin1StringView("dz"), "mm", "load offset Dz", &TLoadCase::PianXinZ, nullptr},
        {QLatin1StringView("mass"), "kg", "load mass", &TLoadCase::ZhiLiang, nullptr},
        {QLatin1StringView("accel"), "m/s²", "acceleration", &TLoadCase::JiaSuDu, nullptr, false, true},
        {QLatin1StringView("lead"), "mm", "lead", nullptr, &TSizing::DaoCheng},
        {QLatin1StringView("stroke"), "mm", "effective stroke", &TLoadCase::YouXiaoXingCheng, nullptr},
        {QLatin1StringView("speed"), "mm/s", "maximum speed", &TLoadCase::ZuiDaSuDu, nullptr, true, true},
        {QLatin1StringView("ratio"), "", "reduction ratio", nullptr, &TSizing::JianSuBi},
    };
    return fields;
}

// A linear scan of nine rows; the keys are distinct, so the first match is the only one.
const TLoadCaseField *LoadCaseField(QLatin1StringView key)
{
    for (const TLoadCaseField &field : LoadCaseFields())
        if (field.Key == key)
            return &field;
    return nullptr;
}

double TLoadCaseField::Entered(const TSizing &sizing) const
{
    // OfModel is tested first because the rows that set it leave Member null.
    if (OfModel)
        return sizing.*OfModel;
    // The speed as it was typed (1013, not the thousandfold of the m/s kept).
    return SpeedUnits ? sizing.LoadCase.EnteredSpeed() : sizing.LoadCase.*Member;
}

void TLoadCaseField::Enter(TSizing &sizing, double entered) const
{
    if (OfModel)
        sizing.*OfModel = entered;
    else
        sizing.LoadCase.*Member = SpeedUnits ? SpeedInMetresPerSecond(entered) : entered;
}

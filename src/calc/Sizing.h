// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/LoadCase.h"
#include "catalog/Catalog.h"

#include <QString>

class TCaculate;

// One sizing as it is kept and shared: the model by its catalog path, the load case, the
// lead and the reduction ratio, and an optional note.
struct TSizing
{
    TCatalogPath Path;
    TLoadCase LoadCase;
    double DaoCheng = 0; // mm, a lead the model offers
    double JianSuBi = 1; // reduction ratio, one of the offered ratios
    QString Note;

    // What the record holds now: its chosen model and the load case last copied into it.
    static TSizing FromRecord(const TCaculate &record);
    // Hands the model and the whole load case to the record, as leaving the selection page
    // and pressing the calculate button do.
    void ApplyTo(TCaculate &record) const;
};

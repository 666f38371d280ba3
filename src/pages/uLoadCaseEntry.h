// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/LoadCase.h"
#include "catalog/Catalog.h"

#include <QString>

#include <optional>

// The inputs of a load-case form, in the order the forms check them.
enum class TLoadCaseInput { Position, PianXinX, PianXinY, PianXinZ, ZhiLiang, JiaSuDu, YouXiaoXingCheng, ZuiDaSuDu };

// The message for an input left empty or unchosen (the acceleration also when it is not a
// number), translated.
QString MissingInputMessage(TLoadCaseInput input);
// The parameter page's refusals of the drive inputs, translated.
QString LeadMissingMessage();
QString RatioMissingMessage();

struct TSizing;

// The load case as typed into the fields of a load-case form: the texts after the commit
// filter, the chosen list entries. Carried over to the parameter page unchanged, so that
// a configuration found in the window is sized from exactly what the user typed.
struct TLoadCaseEntry
{
    int PositionIndex = -1; // 0 horizontal … 3 upside down; -1 none chosen
    QString PianXinX, PianXinY, PianXinZ, ZhiLiang, JiaSuDu, YouXiaoXingCheng, ZuiDaSuDu;
    int SensorIndex = 0; // 0 "无", 1 … 3

    // The chosen position; none when no entry is chosen.
    std::optional<TInstallPosition> Position() const;

    // The load case these texts give, or false with the message of the first missing or
    // unreadable input (translated), in the order the parameter page checks them.
    bool ToLoadCase(TLoadCase &loadCase, QString &message) const;

    bool operator==(const TLoadCaseEntry &) const = default;
};

// What the parameter page shows of a sizing: the model it is prepared for, the load case as
// typed, and the lead and ratio as shown. The window's sizing document holds these; two
// sizings that show the same inputs are the same sizing.
struct TSizingInputs
{
    TCatalogPath Path; // null nodes before a model was chosen
    TLoadCaseEntry Entry;
    QString DaoCheng; // the lead shown, in mm
    QString JianSuBi; // the ratio chosen in the list; a model with one ratio takes that one

    bool HasModel() const { return !Path.E.isNull(); }
    // The sizing these inputs give, read as "计算" reads them, or false with the message
    // of the first missing or unreadable input, translated.
    bool ToSizing(TSizing &sizing, QString &message) const;

    bool operator==(const TSizingInputs &other) const;
};

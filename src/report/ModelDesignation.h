// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "catalog/Catalog.h"

#include <QString>

#include <vector>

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

// The designations of many sizings that name a few models, as a batch or a ranking sizes
// them: the part each path fixes (series, rail suffix, exit code, whether the lead is
// named) is made once; the figures' texts when they change. The same designation as
// ModelDesignationOf.
class TModelDesignations
{
public:
    QString Of(const TCaculate &record);

    // FormatModelDesignation in two steps: the model's part, then with the figures.
    struct TModelPart
    {
        QString Series; // with the rail folded in, where a paired caption names it
        QString Rail;   // "-SG", "-WG", "-2P" or empty
        QString Exit;   // the exit code, or the motor direction in its place
    };
    // The figures as the designation writes them.
    struct TFigureTexts
    {
        QString Stroke;
        QString Lead;    // empty unless the lead is a choice
        QString Sensors; // empty without limit sensors
    };
    static TModelPart ModelPartOf(const TDesignationInput &input);
    static TFigureTexts FigureTextsOf(const TDesignationInput &input);
    static QString Designation(const TModelPart &model, const TFigureTexts &figures);
    static QString Designation(const TModelPart &model, const TDesignationInput &input)
    {
        return Designation(model, FigureTextsOf(input));
    }

private:
    struct TModel
    {
        TCatalogNode Series, Variant, Exit, Direction;
        TModelPart Part;
        bool SeveralLeads = false;
    };
    // As many as the catalog has paths; the search starts after the last one asked for,
    // where the next exit or direction of the same model was added.
    std::vector<TModel> FModels;
    std::size_t FLast = 0;
    // The texts of the last figures, and what they were made from.
    TDesignationInput FFigures;
    QChar FSeparator;
    TFigureTexts FFigureTexts;
};

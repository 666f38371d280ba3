// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/BodyLoadTable.h"
#include "calc/CaptionCell.h"
#include "calc/InstallPosition.h"
#include "calc/ModelLimitTables.h"
#include "calc/MotorSeriesTable.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QStringView>

#include <deque>
#include <span>

// What the product tables say about the chosen model: its captions and the rows that
// apply to it, looked up once when the model is chosen rather than at every sizing.
struct TChosenModel
{
    TModelCaptions Captions;
    bool BeltDrive = false;                   // as the product rule IsBeltDrive decides
    QStringView Leads;                        // offered leads, "5,10"; null when no row matches
    QList<double> LeadValues;                 // the same as numbers, in their order
    QList<TInstallPosition> InstallPositions; // those with a body-load and a motor row
    double MaxStroke = DefaultMaxStroke;
    std::span<const int> MotorPowers; // W, ascending; empty for an unknown series

    // The row for a position; nullptr where the tables have none.
    const TBodyLoadRow *BodyLoadRow(TInstallPosition position) const
    {
        return Known(position) ? FBodyLoad[Index(position)] : nullptr;
    }
    const TMotorSeriesRow *MotorSeriesRow(TInstallPosition position) const
    {
        return Known(position) ? FMotor[Index(position)] : nullptr;
    }

    // Read from the tables the first time the program asks for the model.
    static TChosenModel LookUp(TModelCaptions captions);

private:
    static constexpr int PositionCount = 4;
    static constexpr unsigned Index(TInstallPosition position) { return static_cast<unsigned>(position); }
    static constexpr bool Known(TInstallPosition position) { return Index(position) < PositionCount; }
    const TBodyLoadRow *FBodyLoad[PositionCount] = {};
    const TMotorSeriesRow *FMotor[PositionCount] = {};
};

// The table rows of the models a record has been given, each looked up once: a batch or a
// sweep goes back and forth between a few dozen models. Catalog nodes never change while
// the program runs, so the node references identify the model. A copy takes along only the
// model last asked for: a margin search copies the record it probes, and needs no other.
class TChosenModelCache
{
public:
    TChosenModelCache() = default;
    TChosenModelCache(const TChosenModelCache &other);
    TChosenModelCache &operator=(const TChosenModelCache &other);
    TChosenModelCache(TChosenModelCache &&other) noexcept;
    TChosenModelCache &operator=(TChosenModelCache &&other) noexcept;
    ~TChosenModelCache() = default;

    const TChosenModel &Get(const TCatalogNode &driveType, const TCatalogNode &series, const TCatalogNode &variant);

private:
    struct TEntry
    {
        TCatalogNode DriveType;
        TCatalogNode Series;
        TCatalogNode Variant;
        TChosenModel Model;

        bool Matches(const TCatalogNode &driveType, const TCatalogNode &series, const TCatalogNode &variant) const
        {
            return Variant == variant && Series == series && DriveType == driveType;
        }
    };
    // As many as the catalog has variants. A deque keeps the rows handed out in place while
    // others are added.
    std::deque<TEntry> FEntries;
    const TEntry *FLast = nullptr; // the last one asked for, tried first
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ChosenModel.h"

#include "calc/ProductRules.h"
#include "common/NumberText.h"

#include <QHash>

#include <mutex>
#include <utility>

TChosenModel TChosenModel::LookUp(TModelCaptions captions)
{
    // The product tables never change while the program runs: each model is looked up in
    // them once, however many records choose it (a sweep, its margins, its designations).
    static std::mutex guard;
    static QHash<QString, TChosenModel> known;
    // The newline separators keep different splits of the same characters apart, so captions "A" +
    // "BC" and "AB" + "C" give different keys.
    const QString key = captions.DriveType + QLatin1Char('\n') + captions.Series + QLatin1Char('\n') + captions.Variant;
    // The lock covers both the search and the insertion, so two threads asking for the same new
    // model each see the map in a consistent state.
    const std::lock_guard lock(guard);
    if (const auto found = known.constFind(key); found != known.constEnd())
        return *found;

    TChosenModel model;
    model.Captions = std::move(captions);
    // From here on `captions` has been moved from; only `c`, which refers to the stored copy, may
    // be read.
    const TModelCaptions &c = model.Captions;
    model.BeltDrive = IsBeltDrive(c);
    model.Leads = FindLeads(c);
    // "5,10" gives 5 and 10. Empty items are skipped, and items ReadNumber rejects are dropped, so
    // LeadValues can hold fewer numbers than Leads lists.
    for (QStringView item : model.Leads.split(u',', Qt::SkipEmptyParts)) {
        double lead = 0;
        if (ReadNumber(item.toString(), &lead))
            model.LeadValues.append(lead);
    }
    model.InstallPositions = OfferedInstallPositions(c);
    model.MaxStroke = FindMaxStroke(c);
    model.MotorPowers = MotorPowersOfSeries(c.Series);
    // Each position gets its own body-load and motor row, nullptr where the tables have none.
    for (TInstallPosition position : AllInstallPositions) {
        model.FBodyLoad[Index(position)] = FindBodyLoadRow(c, position);
        model.FMotor[Index(position)] = FindMotorSeriesRow(c, position);
    }
    known.insert(key, model);
    return model;
}

// Only the last-asked entry is copied. FLast is pointed at this object's own deque, never at
// `other`'s entries.
TChosenModelCache::TChosenModelCache(const TChosenModelCache &other)
{
    if (other.FLast) {
        FEntries.push_back(*other.FLast);
        FLast = &FEntries.back();
    }
}

TChosenModelCache &TChosenModelCache::operator=(const TChosenModelCache &other)
{
    // Builds a copy, then move-assigns it, so the assignment takes the same single-entry rule as
    // the copy constructor.
    if (this != &other)
        *this = TChosenModelCache(other);
    return *this;
}

// A moved deque keeps its elements in place, so FLast still points at a valid entry; `other` drops
// its pointer because its entries are gone.
TChosenModelCache::TChosenModelCache(TChosenModelCache &&other) noexcept
    : FEntries(std::move(other.FEntries))
    , FLast(std::exchange(other.FLast, nullptr))
{
}

TChosenModelCache &TChosenModelCache::operator=(TChosenModelCache &&other) noexcept
{
    FEntries = std::move(other.FEntries);
    FLast = std::exchange(other.FLast, nullptr);
    return *this;
}

// Tries the last model first, then scans every entry, and only then looks the model up. The
// returned reference stays valid while the cache lives, because push_back on a deque moves no
// element.
const TChosenModel &TChosenModelCache::Get(const TCatalogNode &driveType, const TCatalogNode &series,
                                           const TCatalogNode &variant)
{
    if (FLast && FLast->Matches(driveType, series, variant))
        return FLast->Model;
    for (const TEntry &entry : FEntries) {
        if (entry.Matches(driveType, series, variant)) {
            FLast = &entry;
            return entry.Model;
        }
    }
    // LookUp may answer from the process-wide table, so a model new to this cache is not
    // necessarily read from the product tables again.
    FEntries.push_back(
        {driveType, series, variant,
         TChosenModel::LookUp({GetNodeCaption(driveType), GetNodeCaption(series), GetNodeCaption(variant)})});
    FLast = &FEntries.back();
    return FLast->Model;
}

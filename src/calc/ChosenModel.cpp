// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ChosenModel.h"

#include "calc/ProductRules.h"
#include "common/NumberText.h"

TChosenModel TChosenModel::LookUp(TModelCaptions captions)
{
    TChosenModel model;
    model.Captions = std::move(captions);
    const TModelCaptions &c = model.Captions;
    model.BeltDrive = IsBeltDrive(c);
    model.Leads = FindLeads(c);
    for (QStringView item : model.Leads.split(u',', Qt::SkipEmptyParts)) {
        double lead = 0;
        if (ReadNumber(item.toString(), &lead))
            model.LeadValues.append(lead);
    }
    model.InstallPositions = OfferedInstallPositions(c);
    model.MaxStroke = FindMaxStroke(c);
    model.MotorPowers = MotorPowersOfSeries(c.Series);
    for (TInstallPosition position : AllInstallPositions) {
        model.FBodyLoad[Index(position)] = FindBodyLoadRow(c, position);
        model.FMotor[Index(position)] = FindMotorSeriesRow(c, position);
    }
    return model;
}

const TChosenModel &TChosenModelCache::Get(const TCatalogNode &driveType, const TCatalogNode &series,
                                           const TCatalogNode &variant)
{
    const auto matches = [&](const TEntry &entry) {
        return entry.Variant == variant && entry.Series == series && entry.DriveType == driveType;
    };
    if (FLast < FEntries.size() && matches(FEntries[FLast]))
        return FEntries[FLast].Model;
    for (std::size_t i = 0; i < FEntries.size(); ++i) {
        if (matches(FEntries[i])) {
            FLast = i;
            return FEntries[i].Model;
        }
    }
    FEntries.push_back(
        {driveType, series, variant,
         TChosenModel::LookUp({GetNodeCaption(driveType), GetNodeCaption(series), GetNodeCaption(variant)})});
    FLast = FEntries.size() - 1;
    return FEntries.back().Model;
}

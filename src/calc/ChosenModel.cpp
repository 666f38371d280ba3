// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ChosenModel.h"

#include "calc/ProductRules.h"

TChosenModel TChosenModel::LookUp(TModelCaptions captions)
{
    TChosenModel model;
    model.Captions = std::move(captions);
    const TModelCaptions &c = model.Captions;
    model.BeltDrive = IsBeltDrive(c);
    model.Leads = FindLeads(c);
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
    if (!FFilled || FDriveType != driveType || FSeries != series || FVariant != variant) {
        FDriveType = driveType;
        FSeries = series;
        FVariant = variant;
        FModel = TChosenModel::LookUp({GetNodeCaption(driveType), GetNodeCaption(series), GetNodeCaption(variant)});
        FFilled = true;
    }
    return FModel;
}

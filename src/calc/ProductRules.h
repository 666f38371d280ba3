// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"
#include "calc/InstallPosition.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QStringList>

class TCaculate;

// The product rules the pages, the command line, the reverse sizing and the reports ask,
// decided from the product tables.

TModelCaptions ModelCaptionsOf(const TCatalogPath &path);
TModelCaptions ModelCaptionsOf(const TCaculate &record); // of the chosen model

// Belt or screw, as the motor table's transmission column says; for a model the table
// does not list, its drive-type caption ("皮带" marks a belt drive).
bool IsBeltDrive(const TModelCaptions &model);

// The positions a model mounts in: those for which both the guide-load table and the
// motor table hold a row, in the order of TInstallPosition.
QList<TInstallPosition> OfferedInstallPositions(const TModelCaptions &model);
QList<TInstallPosition> OfferedInstallPositions(const TCatalogPath &path);
QList<TInstallPosition> OfferedInstallPositions(const TCaculate &record);

// What the parameter page offers for the chosen model.
QList<double> OfferedLeads(const TCaculate &record); // GetDaoCheng's, in its order
QStringList OfferedReductionRatioTexts();            // "1", "2", "2.2", "3", … "10"
QList<double> OfferedReductionRatios();

// The ratios a sizing of the chosen model takes: every offered ratio for a belt drive;
// for a screw drive, which has no reduction stage, the first (1), as the page leaves it.
QList<double> ReductionRatiosToSize(const TCaculate &record);

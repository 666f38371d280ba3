// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/CaptionCell.h"
#include "calc/InstallPosition.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QStringList>

// The product rules the pages, the command line, the reverse sizing and the reports ask,
// decided from the product tables. The record asks them for its chosen model
// (TCaculate::OfferedLeads and the like); they know nothing of the record.

TModelCaptions ModelCaptionsOf(const TCatalogPath &path);

// Belt or screw, as the motor table's transmission column says; for a model the table
// does not list, its drive-type caption ("皮带" marks a belt drive).
bool IsBeltDrive(const TModelCaptions &model);

// The positions a model mounts in: those for which both the guide-load table and the
// motor table hold a row, in the order of TInstallPosition.
QList<TInstallPosition> OfferedInstallPositions(const TModelCaptions &model);
QList<TInstallPosition> OfferedInstallPositions(const TCatalogPath &path);

// The reduction ratios the parameter page lists for a belt drive: "1", "2", "2.2", "3", … "10".
QStringList OfferedReductionRatioTexts();

// The reduction ratios a model offers: every ratio of the list for a belt drive; a screw
// drive has no reduction stage and takes 1 only. The parameter page, sizing files, the
// command line and the reverse sizing all ask this.
QList<double> OfferedReductionRatios(const TModelCaptions &model);
QList<double> OfferedReductionRatios(const TCatalogPath &path);
QStringList OfferedReductionRatioTexts(const TModelCaptions &model);
// The same for a model already known to be a belt drive or not (a record knows its own).
QList<double> OfferedReductionRatios(bool beltDrive);
QStringList OfferedReductionRatioTexts(bool beltDrive);

// The accelerations (m/s²) the parameter page lists to pick from: belt drives run faster.
QStringList AccelerationPresetTexts(bool beltDrive);

// Whether a caption codes a shaft exit: D01, D02, …; motor directions are MS, ML, MR, MD.
bool IsShaftExitCode(QStringView caption);

// Whether a model's designation leaves out its wide rail: the small single-rail screw
// drives come only with the wide rail, so it goes unsaid.
bool DesignationOmitsWideRail(QStringView series);

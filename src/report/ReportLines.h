// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QList>
#include <QString>

class TCaculate;

// The lines both design reports share, worded in the current language; each report only
// adds its own markup.

// The model and the load case as entered: designation, position, offsets, mass, lead,
// acceleration (with the report's own unit text), stroke, the ratio of a belt drive and
// the maximum speed in mm/s.
QStringList LoadCaseLines(const TCaculate &record, const QString &accelerationUnit);

// The report's title: the brand and the translated "设计报告".
QString ReportTitle();

// The translated "重复定位精度：±" and the drive's repeat accuracy.
QString RepeatAccuracyText(const TCaculate &record);

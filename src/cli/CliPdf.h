// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QString>

struct TSizing;

// The sizing's report followed by its motion chart (when every check passes) and, with
// `withSheet`, the calculation sheet, as the desktop program's "Export PDF" makes it, in the
// language of the code. False, with the reason in `error`, when no PDF could be made.
bool MakeReportPdf(const TSizing &sizing, const QString &languageCode, bool withSheet, QByteArray &pdf, QString &error);

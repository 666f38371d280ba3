// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QStringList>

// varek-sizer --export-pdf OUT.pdf FILE.vsz [--lang CODE] [--explain]: the report of a
// sizing file with its motion chart (and with --explain the calculation sheet) as PDF, made
// by the desktop program without showing a window. The command line's size --pdf runs
// this, so that the command line itself needs the core only.

// Whether the arguments ask for the export.
bool IsHeadlessPdfExport(const QStringList &arguments);
// Runs the export (the application object exists); exit status 0 written, 1 the sizing was
// refused, 2 bad arguments or file, 3 the PDF could not be made or written.
int RunHeadlessPdfExport(const QStringList &arguments);

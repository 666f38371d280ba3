// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The desktop process around the start of its toolkit and its window: the program and
// its start-up probes start through these, so that a probe times the program's own start.

#include <QStringList>

class QWidget;

// Everything the process sets before QApplication exists; returns the arguments as texts.
QStringList PrepareDesktopProcess(int argc, char *argv[]);

// Right after the application is made, before the main window: names the program to the
// desktop, settles the session bus, readies the heap the window will use and the fonts
// the interface asks for by name.
void PrepareDesktopSession();

// Called from the window's first paint: makes its whole frame buffer present at once
// rather than a page at a time as the paint fills it.
void PopulateFrameBuffer(QWidget *window);

#pragma once

// The desktop process around the start of its toolkit: the settings that must be made
// first, shared by the program and its start-up probe.

#include <QStringList>

class QWidget;

// Everything the process sets before QApplication exists; returns the arguments as texts.
QStringList PrepareDesktopProcess(int argc, char *argv[]);

// Right after the application is made, before the main window: settles the session bus
// and readies the heap the window will use.
void PrepareDesktopSession();

// Called from the window's first paint: makes its whole frame buffer present at once
// rather than a page at a time as the paint fills it.
void PopulateFrameBuffer(QWidget *window);

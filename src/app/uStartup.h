#pragma once

// The desktop process before its toolkit starts: the settings that must be made first,
// shared by the program and its start-up probe.

#include <QStringList>

// Everything the process sets before QApplication exists; returns the arguments as texts.
QStringList PrepareDesktopProcess(int argc, char *argv[]);

// Grows the heap by about what the window's first frame needs and has a helper thread
// touch it on another core. Returns at once; does nothing where the platform cannot.
void WarmUpHeap();

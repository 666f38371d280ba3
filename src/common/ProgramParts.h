// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

// Where the running program finds its parts: the report view's plugin, and the desktop program
// that makes the command line's PDF. Always relative to the program's own folder, never at a
// path fixed when it was built: on another machine such a path may be anyone's to create, and
// a part found there would run as the user's own code. An installed program finds its parts in
// the installation; a program in the build folder finds them beside it.
QString ProgramPartsFolder();

// Programs that run from a folder of their own below the build's programs (the tests) name the
// parts' folder relative to theirs, before the first part is looked up.
void SetProgramPartsFolderRelative(const QString &relative);

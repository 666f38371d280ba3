// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Test and probe programs run from a folder of their own below the build's programs: they find
// the report view's plugin and the desktop program one folder up, where the build put them.

#include "common/ProgramParts.h"

namespace {
const bool PartsOneFolderUp = [] {
    SetProgramPartsFolderRelative(QStringLiteral(".."));
    return true;
}();
} // namespace

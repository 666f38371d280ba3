// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <optional>

// varek-sizer --help and --version: answered on the standard output before any window or
// screen is needed. The help is in the GNU form (Usage:/or: lines, then the options) that
// help2man and readers of other programs' help expect.

// The exit status when the arguments ask for the help or the version (after printing it),
// nothing otherwise.
std::optional<int> AnswerHelpOrVersion(int argc, char *argv[]);

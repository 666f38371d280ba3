// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

// What both programs print for --version: the program, its version and the product, then the
// copyright and the licence.
QString VersionText(const QString &programName);

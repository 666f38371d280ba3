// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/ModelPath.h"

#include <QString>

// A model the captions do not name, in one line of the command line's words: the level by
// its option, what was given and what the catalog offers there.
QString ModelPathMessage(const TModelPath::TError &error);

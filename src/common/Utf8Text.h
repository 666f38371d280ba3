// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <string_view>

// True for UTF-8 that the toolkit's decoder reads unchanged: no stray or overlong sequence,
// no surrogate, nothing beyond U+10FFFF. Such bytes can be handed on as they are.
bool IsStrictUtf8(std::string_view bytes);

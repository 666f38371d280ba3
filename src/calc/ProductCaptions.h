// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QStringView>

// Catalog captions the product tables and rules key by; captions compare exactly.
inline constexpr QStringView SingleScrew = u"单轨丝杆型";
inline constexpr QStringView DoubleScrew = u"双轨丝杆型";
inline constexpr QStringView SingleBelt = u"单轨皮带型";
inline constexpr QStringView DoubleBelt = u"双轨皮带型";

inline constexpr QStringView StandardRail = u"标准导轨";
inline constexpr QStringView WideRail = u"加宽导轨";
inline constexpr QStringView OneBlock = u"1P(1个导轨滑块)";
inline constexpr QStringView TwoBlocks = u"2P(2个导轨滑块)";
inline constexpr QStringView FourBlocks = u"4P(4个导轨滑块)";

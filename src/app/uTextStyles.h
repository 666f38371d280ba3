// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

class QWidget;

// The start-up pass over the window's controls: every font size that a control sets
// for itself is scaled for the screen (ScaleFontToScreen), every control takes the
// interface font family, and drop-down lists get their styled pop-up (alternating
// rows, inner margin 1). Later language changes touch only the family.
void NormalizeTextStyles(QWidget *root, double screenDpi);

// Gives the interface font family (InterfaceFontName) to every control under the root,
// to the drop-down lists' items and to the charts' axis and legend texts. Sizes stay.
void ApplyInterfaceFont(QWidget *root);

// The application's font (interface family, default size scaled for the screen), set
// before the window is built so that its controls are born with it rather than
// restyled afterwards.
void SetInterfaceApplicationFont(double screenDpi);

// The pixel size of text that no control sets for itself.
inline constexpr int DefaultTextPixelSize = 12;

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "pages/uPageParts.h" // KeepTextProperty

class QWidget;
class TLanguageTable;

// The caption side of a change of language. Every text-bearing control under the root
// (labels, buttons, group boxes, tab headers, items of drop-down lists that cannot be
// edited; the tiles' captions are labels) is mapped back to its source text through the
// previous table and shown in the next one. Texts a page put into a label after
// translating them follow the same way. Edits, editable drop-downs and prompts keep
// their texts. A control whose property KeepTextProperty is true is left alone.
//
// The walk is generic: a page's controls take part by being in the window's tree.
void RetranslateCaptions(QWidget *root, const TLanguageTable *previous, const TLanguageTable *next);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

// Texts beyond the seven language tables, switched together with them:
// - the program's own Qt Linguist translations, translations/varek_<code>.ts, built into
//   the program as :/i18n/varek_<code>.qm (texts written with tr() or
//   QCoreApplication::translate, in Simplified Chinese like every source text);
// - the toolkit's own translations (qtbase_<locale>.qm of the system) for its save dialog,
//   overwrite question and message-box buttons. Qt ships none for Romanian ("ru") and
//   Serbian ("rs"); varek_ru.ts and varek_rs.ts carry those few texts themselves.
//
// Adding a text: write it with tr() in a file of src/pages or src/app, run
// `cmake --build build --target update_translations` (lupdate adds it to all seven .ts
// files), fill in the translations with Qt Linguist or a text editor, rebuild.
namespace InterfaceTranslators {

// Replaces the installed translators with those of the language code ("cn", "tw", "eg",
// "ru", "hu", "ua", "rs"; "en" and unknown codes install none). Returns false when the
// program's own translation of a table language could not be loaded.
bool Choose(const QString &code);

// The locale whose qtbase translation the toolkit's dialogs take in a language, or the
// empty text where Qt has none (English, Romanian, Serbian and the source texts).
QString ToolkitLocaleName(const QString &code);

} // namespace InterfaceTranslators

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Built-in resources, the process-wide texts filled from them, and the text lookup
// every message and report goes through.

#include "common/LanguageStore.h"
#include "common/NumberText.h"
#include "common/ResourceRegistry.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <initializer_list>

// The bytes of the named built-in resource decoded as UTF-8 (a leading byte-order mark is dropped).
QString LoadResourceText(const QString &name);
// The bytes of the named built-in resource in standard base64, as one line.
QString LoadResourceBase64(const QString &name);

// The active language's text for a Simplified Chinese source text, or the text itself.
QString TranslateText(const QString &text);
// A translated message with its "%s" places filled in order ("%%" gives "%").
QString FormatMessage(const QString &sourceText, std::initializer_list<QStringView> args);
QString FormatMessage(const QString &sourceText, const QStringList &args);

// The reports' icons and templates, read from the resources when a report first asks.
const QString &ErrorIconBase64();
const QString &GoodIconBase64();
const QString &ReportHtmlTemplate();
const QString &ReportMhtTemplate();
// Process-wide texts, filled once at program start by InitProcessTexts.
extern QString InterfaceFontName; // changed only by the language switch
extern const QString BrandName;
extern const QString ProductTitle;
extern const QString ProgramVersion;

void InitProcessTexts();

// The seven built-in tables: resource name and the code each is registered under.
struct TLanguageResource
{
    const char *resource;
    const char *code;
};
inline constexpr TLanguageResource BuiltInLanguages[] = {{"cn", "cn"}, {"tw", "tw"}, {"en", "eg"}, {"ru", "ru"},
                                                         {"hu", "hu"}, {"ua", "ua"}, {"rs", "rs"}};

// The codes a command line chooses a language by: the seven tables' codes, and "en" for
// the source texts.
QStringList CommandLineLanguageCodes();

// The interface and report font family that goes with a language code: the Chinese
// families for the two Chinese tables, "Verdana" for every other choice.
QString InterfaceFontForLanguage(const QString &code);

// Registers the seven built-in tables with the language store, in their fixed order.
void RegisterBuiltInLanguages();
// Registers the one built-in table of `code` ("eg" for English); false for a code without one.
bool RegisterBuiltInLanguage(const QString &code);
// Chooses the language of `code`, reading its built-in table the first time it is chosen:
// a run shows one language, and most never read the other tables.
void ChooseBuiltInLanguage(const QString &code);

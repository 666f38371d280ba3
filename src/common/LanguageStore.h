// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "common/LanguageTable.h"

#include <QLocale>
#include <QMap>
#include <QString>

// The process-wide language store: registered tables, the current code and the
// active table. The code "en" is reserved for the source texts (no table active),
// which is why the English table is registered as "eg".
class TLanguageStore
{
public:
    static TLanguageStore &Instance();

    void Register(const QString &code, const QString &tableText);
    // "en" deactivates translation; a registered code activates its table; any other
    // code only becomes the current code and keeps the active table.
    void Choose(const QString &code);

    QString CurrentCode() const { return FCurrentCode; }
    bool HasTable(const QString &code) const { return FTables.contains(code); }
    const TLanguageTable *ActiveTable() const { return FActive; }
    const TLanguageTable *Table(const QString &code) const;

    QString Translate(const QString &text) const;
    QString ReverseLookup(const QString &text) const;

    // Back to the state at program start; for tests.
    void Reset();

private:
    TLanguageStore() = default;
    QMap<QString, TLanguageTable> FTables;
    QString FCurrentCode;
    const TLanguageTable *FActive = nullptr;
};

// The language code for the user's system language: "tw", "cn", "ja", "ko" or "en".
QString DetectLanguageCode();
QString DetectLanguageCode(const QLocale &locale);
// The Windows-style language identifier the detection is keyed by (1028, 2052, ...).
int LanguageIdentifier(const QLocale &locale);

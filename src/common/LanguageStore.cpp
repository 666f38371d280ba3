// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/LanguageStore.h"

// Holds the process-wide set of language tables keyed by code, plus a pointer into that map for
// the active table, which Translate and ReverseLookup read. Register, Choose and Reset are the
// only methods that move that pointer. A locale is first turned into a Windows-style identifier,
// and that identifier into a language code.
TLanguageStore &TLanguageStore::Instance()
{
    static TLanguageStore store;
    return store;
}

void TLanguageStore::Register(const QString &code, const QString &tableText)
{
    // contains is checked first so that operator[] never inserts an empty table here. The active
    // pointer is then taken again from the map after the insert, so a replaced active table stays
    // active through its new entry.
    const bool wasActive = FActive && FTables.contains(code) && FActive == &FTables[code];
    FTables.insert(code, TLanguageTable(tableText));
    if (wasActive)
        FActive = &FTables[code];
}

void TLanguageStore::Choose(const QString &code)
{
    // "en" clears the active table even if a table is registered under "en". An unregistered code
    // leaves the active table as it was, yet still becomes the current code.
    if (code == QLatin1String("en"))
        FActive = nullptr;
    else if (FTables.contains(code))
        FActive = &FTables[code];
    FCurrentCode = code;
}

const TLanguageTable *TLanguageStore::Table(const QString &code) const
{
    const auto it = FTables.constFind(code);
    return it == FTables.constEnd() ? nullptr : &*it;
}

QString TLanguageStore::Translate(const QString &text) const
{
    // An empty text, no active table, or a text missing from the table all come back unchanged.
    if (text.isEmpty() || !FActive)
        return text;
    bool found = false;
    const QString value = FActive->Value(text, &found);
    return found ? value : text;
}

QString TLanguageStore::ReverseLookup(const QString &text) const
{
    if (!FActive)
        return text;
    bool found = false;
    // Gives the key of the first entry holding this translated text.
    const QString key = FActive->KeyOf(text, &found);
    return found ? key : text;
}

void TLanguageStore::Reset()
{
    FTables.clear();
    FCurrentCode.clear();
    FActive = nullptr;
}

int LanguageIdentifier(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
        // The territory decides first; for example, Chinese in Taiwan gives 1028 ("tw") and
        // Chinese in Singapore gives 2052 ("cn").
        switch (locale.territory()) {
        case QLocale::Taiwan:
        case QLocale::HongKong:
        case QLocale::Macau:
            return 1028;
        case QLocale::China:
        case QLocale::Singapore:
            return 2052;
        default:
            // Without a territory the script tells the two apart.
            return locale.script() == QLocale::TraditionalHanScript ? 1028 : 2052;
        }
    case QLocale::Japanese:
        return 1041;
    case QLocale::Korean:
        return 1042;
    case QLocale::English:
        return 1033;
    case QLocale::German:
        return 1031;
    default:
        // Outside the identifiers the program tells apart; kept distinct from them.
        return 0x10000 + static_cast<int>(locale.language());
    }
}

QString DetectLanguageCode(const QLocale &locale)
{
    switch (LanguageIdentifier(locale)) {
    case 1028:
        return QStringLiteral("tw");
    case 1041:
        return QStringLiteral("ja");
    case 1042:
        return QStringLiteral("ko");
    case 2052:
        return QStringLiteral("cn");
    default:
        return QStringLiteral("en");
    }
}

QString DetectLanguageCode()
{
    return DetectLanguageCode(QLocale::system());
}

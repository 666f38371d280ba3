// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// One language table: "key=value" lines, the key being a Simplified Chinese source
// text exactly as the program writes it. The first of a repeated key wins.
class TLanguageTable
{
public:
    TLanguageTable() = default;
    explicit TLanguageTable(const QString &text);

    // The value for a key; found tells whether the table has an entry for it.
    QString Value(const QString &key, bool *found = nullptr) const;
    // The key of the first entry whose value equals the text, or an empty text.
    QString KeyOf(const QString &value, bool *found = nullptr) const;

    const QList<QPair<QString, QString>> &Entries() const { return FEntries; }

private:
    QList<QPair<QString, QString>> FEntries; // in table order, repeats kept
    QHash<QString, qsizetype> FByKey;        // key -> index of its first entry
    QHash<QString, qsizetype> FByValue;      // value -> index of its first entry
};

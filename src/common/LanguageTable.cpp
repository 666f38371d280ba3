// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/LanguageTable.h"

// Parses a table text into entries, after stripping a leading byte-order mark and turning CR LF or
// a lone CR into LF. Lines without '=' are skipped, and a line splits at its first '=', so a value
// may itself contain '='. Every entry is kept in order, but each of the two hashes stores only the
// first index for a key or a value. Value and KeyOf therefore find the first of a repeat, and they
// return an empty text with found false on a miss.
TLanguageTable::TLanguageTable(const QString &text)
{
    QString body = text;
    if (body.startsWith(QChar(0xFEFF)))
        body.remove(0, 1);
    // Tables are written with CR LF; a lone LF or CR is accepted as well.
    body.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    body.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    const QStringList lines = body.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        const qsizetype index = FEntries.size();
        FEntries.append({key, value});
        if (!FByKey.contains(key))
            FByKey.insert(key, index);
        if (!FByValue.contains(value))
            FByValue.insert(value, index);
    }
}

QString TLanguageTable::Value(const QString &key, bool *found) const
{
    const auto it = FByKey.constFind(key);
    if (found)
        *found = it != FByKey.constEnd();
    return it == FByKey.constEnd() ? QString() : FEntries.at(*it).second;
}

QString TLanguageTable::KeyOf(const QString &value, bool *found) const
{
    const auto it = FByValue.constFind(value);
    if (found)
        *found = it != FByValue.constEnd();
    return it == FByValue.constEnd() ? QString() : FEntries.at(*it).first;
}

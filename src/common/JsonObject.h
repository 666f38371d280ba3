// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QStringList>

// A JSON object written member by member, in the order added: the command line's answers
// keep a fixed, readable field order. Numbers are written so that they read back to the
// same double.
class TJsonObject
{
public:
    TJsonObject &AddString(const QString &key, const QString &value);
    TJsonObject &AddNumber(const QString &key, double value);
    TJsonObject &AddInteger(const QString &key, long long value);
    TJsonObject &AddBool(const QString &key, bool value);
    TJsonObject &AddNull(const QString &key);
    TJsonObject &AddJson(const QString &key, const QString &json); // an object or array text

    QString Text() const;

    static QString Quote(const QString &text);
    static QString Array(const QStringList &jsonItems, const QString &separator = QStringLiteral(", "));

private:
    QStringList FMembers;
};

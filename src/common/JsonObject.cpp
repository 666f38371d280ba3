// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/JsonObject.h"

#include "common/JsonWriter.h"
#include "common/NumberText.h"

// The value is quoted with the same escaping the streaming writer uses.
TJsonObject &TJsonObject::AddString(const QString &key, const QString &value)
{
    return AddJson(key, Quote(value));
}

TJsonObject &TJsonObject::AddNumber(const QString &key, double value)
{
    // FormatRoundTrip gives text that reads back as the same double.
    return AddJson(key, FormatRoundTrip(value));
}

TJsonObject &TJsonObject::AddInteger(const QString &key, long long value)
{
    return AddJson(key, QString::number(value));
}

TJsonObject &TJsonObject::AddBool(const QString &key, bool value)
{
    return AddJson(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

TJsonObject &TJsonObject::AddNull(const QString &key)
{
    return AddJson(key, QStringLiteral("null"));
}

// Members are kept as text in the order added. A key added twice appears twice.
TJsonObject &TJsonObject::AddJson(const QString &key, const QString &json)
{
    FMembers.append(Quote(key) + QStringLiteral(": ") + json);
    return *this;
}

QString TJsonObject::Text() const
{
    return QLatin1Char('{') + FMembers.join(QStringLiteral(", ")) + QLatin1Char('}');
}

// Quotes into UTF-8 through TJsonWriter::AppendQuoted, then converts back to a QString.
QString TJsonObject::Quote(const QString &text)
{
    std::string quoted;
    TJsonWriter::AppendQuoted(quoted, text);
    return QString::fromStdString(quoted);
}

// The items are JSON text already and are joined as they are.
QString TJsonObject::Array(const QStringList &jsonItems, const QString &separator)
{
    return QLatin1Char('[') + jsonItems.join(separator) + QLatin1Char(']');
}

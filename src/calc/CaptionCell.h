// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QStringView>

// The three captions of a chosen model that the product tables are keyed by.
struct TModelCaptions
{
    QString DriveType; // caption of the drive-type node
    QString Series;    // caption of the series node
    QString Variant;   // caption of the rail / slider variant node
};

// A caption column of a product table: no caption (the row does not test the column),
// one caption, or two captions of which either matches. Captions compare exactly.
struct TCaptionCell
{
    QStringView First = {};
    QStringView Second = {};

    constexpr bool IsAny() const { return First.isNull(); }
    bool Matches(QStringView caption) const
    {
        return IsAny() || caption == First || (!Second.isNull() && caption == Second);
    }
};

// Whether a table row keyed by drive type, series and variant captions takes the model.
template <class TRow> bool RowTakesModel(const TRow &row, const TModelCaptions &model)
{
    return row.Series.Matches(model.Series) && row.DriveType.Matches(model.DriveType) &&
           row.Variant.Matches(model.Variant);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "catalog/Catalog.h"

#include <QHash>
#include <QString>
#include <QStringList>

// Finds the catalog path a user names by captions, the way the selection page walks
// the tree: the drive type follows from the series, a level whose only node is the
// placeholder "无需输入" is filled in, and a level with a single node needs no caption.
// For the KDE/KDF series the shaft exits sit on the motor-direction level, so an exit
// caption is accepted there too.
class TModelPath
{
public:
    // Captions as stored in the catalog; an empty text means "not given".
    struct TChoice
    {
        QString DriveType;
        QString Series;
        QString Variant;
        QString Exit;
        QString Motor;

        friend bool operator==(const TChoice &a, const TChoice &b)
        {
            return a.Series == b.Series && a.Motor == b.Motor && a.Exit == b.Exit && a.Variant == b.Variant &&
                   a.DriveType == b.DriveType;
        }
        friend size_t qHash(const TChoice &choice, size_t seed = 0)
        {
            return qHashMulti(seed, choice.DriveType, choice.Series, choice.Variant, choice.Exit, choice.Motor);
        }
    };

    // The level of the catalog a choice did not resolve at.
    enum class TLevel {
        DriveType,
        Series,
        Variant,
        Exit,
        Motor,
        ExitOrMotor, // the motor-direction level of a series that keeps its shaft exits there
    };

    // Why the captions name no path, for each front end to word in its own terms.
    struct TError
    {
        enum class TProblem {
            Missing,     // nothing given where the level offers a choice
            NoMatch,     // the caption given is not offered there
            NoExitThere, // a shaft exit given for a series whose motor level holds none
            ExitAndMotor // a shaft exit and a motor direction given for that one level
        };
        TProblem Problem = TProblem::Missing;
        TLevel Level = TLevel::Series;
        QString Given;                // the caption given at the level
        QString Motor;                // ExitAndMotor: the motor direction given as well
        QString DriveType;            // Series: the drive type searched; empty for the whole catalog
        QString Owner;                // below the series: "KBE100 / 1P(1个导轨滑块)"
        QStringList Offered;          // the captions the level offers
        bool PlaceholderOnly = false; // the level holds only the placeholder 无需输入
        QString Suggestion;           // the caption meant when the given one differs in case or is half of it
    };

    explicit TModelPath(const TCatalog &catalog);

    // True with the complete path when the captions name exactly one; otherwise false
    // with the level that did not match and what it offers. A choice found once is
    // remembered: a batch names the same few models again and again.
    bool Resolve(const TChoice &choice, TCatalogPath &path, TError &error) const;
    // The same without copying the path: it is kept here, and stays valid until the next
    // look-up. nullptr where Resolve is false.
    const TCatalogPath *Found(const TChoice &choice, TError &error) const;

private:
    bool Find(const TChoice &choice, TCatalogPath &path, TError &error) const;
    bool FindSeries(const TChoice &choice, TCatalogPath &path, TError &error) const;

    const TCatalog &FCatalog;
    // Found paths by their choice. Only choices that name a path are kept, so the memory
    // is bounded by the catalog.
    mutable QHash<TChoice, TCatalogPath> FFound;
};

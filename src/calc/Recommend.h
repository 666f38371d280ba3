// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/FastestMove.h"
#include "calc/LoadCase.h"
#include "calc/SizedConfiguration.h"
#include "catalog/Catalog.h"

#include <QList>
#include <QString>
#include <QStringList>

// Reverse sizing: a load case without a model, sized on every complete catalog path,
// every lead the model offers and, for belt drives, every reduction ratio of the
// parameter page. Paths whose series cannot take the mounting are skipped, as the
// parameter page would not offer it.
class TRecommender
{
public:
    enum class TSortKey { Power, Time, Usage, Margin, Fastest };

    // Where each configuration's acceleration and speed come from: the load case, or its
    // own fastest move within the machine's limits (found alongside or sized at).
    struct TMoveRule
    {
        bool FindFastest = false;
        bool SizeAtFastest = false; // with FindFastest
        TMoveLimits Limits;
    };

    struct TSweep
    {
        // By variant in catalog order, then lead, then ratio, then exit or motor direction.
        QList<TSizedConfiguration> Configurations;
        QList<TCatalogPath> SkippedPaths; // of series that do not take the mounting
        int PassingCount() const;
    };

    // Configurations that differ only in shaft exit or motor direction: the calculation
    // does not read those levels, so they share one set of figures.
    struct TRow
    {
        TSizedConfiguration Configuration; // the first of them
        QStringList Choices;               // their exit or motor-direction captions
        QList<TCatalogPath> Paths;         // their paths, in catalog order
    };

    // Which rows a ranking lists: by default the passing ones, each model once with its
    // best lead and ratio.
    struct TRowChoice
    {
        bool EveryLeadAndRatio = false;
        bool Failing = false; // after the passing ones
    };

    // The check that fails most often over a sweep: a judgement, or a refusal message.
    struct TFailure
    {
        bool Refusal = false;
        TJudgement::TKind Kind = TJudgement::TKind::BodyLoad;
        QString Message; // the refusal message
        int Count = 0;   // configurations it stopped
    };

    explicit TRecommender(const TCatalog &catalog);

    // A configuration sized at its fastest move has none when no acceleration and speed
    // pass: it is then not sized, with the reason as its message. The mass margins are most
    // of a sweep's work: a ranking that does not need them may leave them out of a sweep at
    // the load case's move and find them for the rows it lists (FindMassMargins).
    TSweep Sweep(const TLoadCase &loadCase, const TMoveRule &move, bool massMargins = true) const;
    TSweep Sweep(const TLoadCase &loadCase) const; // at the load case's move
    // The record a configuration is sized with: its model, the load case, its lead and ratio.
    static TCaculate RecordOf(const TLoadCase &loadCase, const TSizedConfiguration &configuration);
    // The same entered into a record that serves many configurations (it looks each model's
    // table rows up once), on the configuration's path or on a sibling's that differs only
    // in exit or motor direction.
    static void EnterConfiguration(TCaculate &record, const TLoadCase &loadCase,
                                   const TSizedConfiguration &configuration, const TCatalogPath &path);
    // A refusal is worded in the language of its sweep. These word the refusals of a sweep
    // sized at the load case's move again in the current language, sizing nothing the
    // calculation accepted.
    static QString RefusalMessage(const TLoadCase &loadCase, const TSizedConfiguration &configuration);
    static void RewordRefusals(TSweep &sweep, const TLoadCase &loadCase);

    // Passing rows first, best first, then the failing ones and those the calculation
    // refused, each group best first; ranked by the fastest moves, those with one come
    // first, however the rest of their figures fare. Unless every lead and ratio is asked
    // for, each model (drive type, series, variant) comes once, with its best row.
    static QList<TRow> Rows(const TSweep &sweep, TSortKey firstKey, TRowChoice choice);
    // `all`: every lead and ratio, and the failing rows.
    static QList<TRow> Rows(const TSweep &sweep, TSortKey firstKey, bool all)
    {
        return Rows(sweep, firstKey, {all, all});
    }
    static TFailure MostFrequentFailure(const TSweep &sweep);
    // The mass margins of rows from a sweep at the load case's move that left them out,
    // each found as the sweep finds it.
    static void FindMassMargins(QList<TRow> &rows, const TLoadCase &loadCase);

    // The order of the list: smallest recommended motor power, then shortest single-stroke
    // time, then lowest body-load usage; `firstKey` goes before the other two. The margin
    // key puts the largest mass margin first, a mass without limit before any bound. The
    // fastest key ranks equally fast configurations by the figures of their fastest moves.
    static bool Before(const TSizedConfiguration &a, const TSizedConfiguration &b, TSortKey firstKey);

    // The exit of a path where the catalog offers one, else its motor direction.
    static QString ChoiceCaption(const TCatalogPath &path);

private:
    // The complete paths grouped by their variant node: the paths of one group differ
    // only in shaft exit and motor direction. With them, the positions the variant mounts
    // in, asked once per catalog rather than once per sweep.
    struct TVariant
    {
        QList<TCatalogPath> Paths;
        QList<TInstallPosition> Positions;
    };
    QList<TVariant> FVariants;
};

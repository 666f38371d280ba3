// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/Recommend.h"

#include "calc/ChosenModel.h"
#include "calc/LoadCaseFields.h"
#include "calc/ProductRules.h"

#include <QMap>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

int RecommendedPower(const TCaculate &record)
{
    return record.GetRecommendedMotorPower(record.DianJiXuYaoNiuJu);
}

// The mass margin of a sized configuration, from the record it was sized with.
std::optional<TMarginInterval> MassMarginOf(const TCaculate &record)
{
    return FindMargin(record, TMarginQuantity::Mass);
}

TSizedConfiguration Evaluate(TCaculate &record, const TCatalogPath &path, bool massMargin)
{
    TSizedConfiguration configuration;
    configuration.Path = path;
    configuration.DaoCheng = record.DaoCheng;
    configuration.JianSuBi = record.JianSuBi;
    QString message;
    configuration.Sized = record.CaculateSizing(message);
    if (!configuration.Sized) {
        configuration.ErrorMessage = message;
        return configuration;
    }
    configuration.BenTiFuZaiJiSuanJieGuo = record.BenTiFuZaiJiSuanJieGuo;
    configuration.DianJiXuYaoNiuJu = record.DianJiXuYaoNiuJu;
    configuration.ZuiDaZhuanSu = record.ZuiDaZhuanSu;
    configuration.JiaSuShiJian = record.JiaSuShiJian;
    configuration.JiaSuShiJianJingGao = record.JiaSuShiJianJingGao;
    configuration.YiGeXingChengShiJian = record.YiGeXingChengShiJian;
    configuration.YiGeXingCheng = record.YiGeXingCheng;
    configuration.RecommendedMotorPower = RecommendedPower(record);
    configuration.Verdicts = record.Judge();
    if (massMargin)
        configuration.MassMargin = MassMarginOf(record);
    return configuration;
}

// The ranking figures of a move that passes, sized without the margins.
TRankFigures RankFiguresAt(TCaculate record)
{
    QString message;
    if (!record.CaculateSizing(message))
        return {};
    return {RecommendedPower(record), record.YiGeXingChengShiJian, record.BenTiFuZaiJiSuanJieGuo};
}

// Sized at the load case's move, or at the configuration's fastest.
TSizedConfiguration EvaluateMove(TCaculate &record, const TCatalogPath &path, const TRecommender::TMoveRule &rule,
                                 bool massMargin)
{
    if (!rule.FindFastest)
        return Evaluate(record, path, massMargin);
    const std::optional<TMove> fastest = FindFastestMove(record, rule.Limits);
    if (!fastest) {
        if (!rule.SizeAtFastest)
            return Evaluate(record, path, massMargin);
        TSizedConfiguration configuration;
        configuration.Path = path;
        configuration.DaoCheng = record.DaoCheng;
        configuration.JianSuBi = record.JianSuBi;
        // The calculation's own refusal where it refuses the load case, else that no move passes.
        TCaculate probe = record;
        probe.JiaSuDu = 1;
        probe.ZuiDaSuDu = 0.1;
        if (probe.CaculateSizing(configuration.ErrorMessage))
            configuration.ErrorMessage = NoPassingMoveMessage();
        return configuration;
    }
    TCaculate atFastest = record;
    atFastest.JiaSuDu = fastest->Acceleration;
    atFastest.ZuiDaSuDu = SpeedInMetresPerSecond(fastest->Speed);
    TSizedConfiguration configuration;
    if (rule.SizeAtFastest) {
        configuration = Evaluate(atFastest, path, massMargin);
        configuration.AtFastest = configuration.RankFigures();
    } else {
        configuration = Evaluate(record, path, massMargin);
        configuration.AtFastest = RankFiguresAt(atFastest);
    }
    configuration.Fastest = fastest;
    return configuration;
}

double SortValue(const TSizedConfiguration &configuration, const TRankFigures &figures, TRecommender::TSortKey key)
{
    constexpr double none = std::numeric_limits<double>::infinity();
    switch (key) {
    case TRecommender::TSortKey::Power:
        return figures.RecommendedMotorPower < 0 ? none : figures.RecommendedMotorPower;
    case TRecommender::TSortKey::Time:
        return figures.YiGeXingChengShiJian;
    case TRecommender::TSortKey::Usage:
        return figures.BenTiFuZaiJiSuanJieGuo;
    case TRecommender::TSortKey::Fastest:
        if (!configuration.Fastest)
            return none;
        return configuration.Fastest->StrokeTime;
    case TRecommender::TSortKey::Margin:
        if (!configuration.MassMargin)
            return none;
        return configuration.MassMargin->Max ? -*configuration.MassMargin->Max : -none;
    }
    return none;
}

// Which group a configuration ranks in, best first: passing, failing a check, refused;
// by the fastest moves, those with one and those without.
int Standing(const TSizedConfiguration &configuration, TRecommender::TSortKey key)
{
    if (key == TRecommender::TSortKey::Fastest)
        return configuration.Fastest ? 0 : 1;
    if (configuration.Passed())
        return 0;
    return configuration.Sized ? 1 : 2;
}

// Drive type, series and variant: what a user calls one model.
QString ModelKey(const TCatalogPath &path)
{
    return GetNodeCaption(path.A) + QLatin1Char('\n') + GetNodeCaption(path.B) + QLatin1Char('\n') +
           GetNodeCaption(path.C);
}

bool SameRow(const TSizedConfiguration &a, const TSizedConfiguration &b)
{
    return a.Path.C == b.Path.C && a.DaoCheng == b.DaoCheng && a.JianSuBi == b.JianSuBi;
}

} // namespace

int TRecommender::TSweep::PassingCount() const
{
    return static_cast<int>(std::count_if(Configurations.cbegin(), Configurations.cend(),
                                          [](const TSizedConfiguration &c) { return c.Passed(); }));
}

TRecommender::TRecommender(const TCatalog &catalog)
{
    for (const TCatalogPath &path : catalog.Paths()) {
        if (FVariants.isEmpty() || FVariants.last().Paths.first().C != path.C)
            FVariants.append({{}, TChosenModel::LookUp(ModelCaptionsOf(path)).InstallPositions});
        FVariants.last().Paths.append(path);
    }
}

TRecommender::TSweep TRecommender::Sweep(const TLoadCase &loadCase) const
{
    return Sweep(loadCase, TMoveRule{});
}

TRecommender::TSweep TRecommender::Sweep(const TLoadCase &loadCase, const TMoveRule &move, bool massMargins) const
{
    // Left out only at the load case's move, where FindMassMargins finds them as here.
    const bool everyMargin = massMargins || move.FindFastest;
    TSweep sweep;
    sweep.Configurations.reserve(1400);
    TCaculate record;
    loadCase.CopyTo(record);
    for (const auto &[paths, positions] : FVariants) {
        const TCatalogPath &first = paths.first();
        if (!positions.contains(loadCase.InstallPosition)) {
            sweep.SkippedPaths += paths;
            continue;
        }
        ChooseModel(record, first);
        const QList<double> ratios = record.OfferedReductionRatios();
        for (double lead : record.OfferedLeads()) {
            for (double ratio : ratios) {
                record.DaoCheng = lead;
                record.JianSuBi = ratio;
                // The calculation reads drive type, series and variant, never the shaft
                // exit or motor direction: the sibling paths get the same answer.
                TSizedConfiguration configuration = EvaluateMove(record, first, move, everyMargin);
                for (const TCatalogPath &path : paths) {
                    configuration.Path = path;
                    sweep.Configurations.append(configuration);
                }
            }
        }
    }
    return sweep;
}

TCaculate TRecommender::RecordOf(const TLoadCase &loadCase, const TSizedConfiguration &configuration)
{
    TCaculate record;
    EnterConfiguration(record, loadCase, configuration, configuration.Path);
    return record;
}

void TRecommender::EnterConfiguration(TCaculate &record, const TLoadCase &loadCase,
                                      const TSizedConfiguration &configuration, const TCatalogPath &path)
{
    ChooseModel(record, path);
    loadCase.CopyTo(record);
    record.DaoCheng = configuration.DaoCheng;
    record.JianSuBi = configuration.JianSuBi;
}

QString TRecommender::RefusalMessage(const TLoadCase &loadCase, const TSizedConfiguration &configuration)
{
    TCaculate record = RecordOf(loadCase, configuration);
    QString message;
    return record.CaculateSizing(message) ? QString() : message;
}

void TRecommender::RewordRefusals(TSweep &sweep, const TLoadCase &loadCase)
{
    const TSizedConfiguration *worded = nullptr;
    for (TSizedConfiguration &configuration : sweep.Configurations) {
        if (configuration.Sized)
            continue;
        // Paths that differ only in exit or motor direction follow each other and share it.
        configuration.ErrorMessage =
            worded && SameRow(*worded, configuration) ? worded->ErrorMessage : RefusalMessage(loadCase, configuration);
        worded = &configuration;
    }
}

QString TRecommender::ChoiceCaption(const TCatalogPath &path)
{
    const QString exit = GetNodeCaption(path.D);
    return exit == NoInputCaption ? GetNodeCaption(path.E) : exit;
}

bool TRecommender::Before(const TSizedConfiguration &a, const TSizedConfiguration &b, TSortKey firstKey)
{
    // Equally fast configurations rank by what their fastest moves ask, so that the order
    // does not hang on the move the other figures were sized at.
    const bool atFastest = firstKey == TSortKey::Fastest;
    const TRankFigures figuresA = atFastest ? a.AtFastest : a.RankFigures();
    const TRankFigures figuresB = atFastest ? b.AtFastest : b.RankFigures();
    // The first key met again among the other three compares equal again: no need to leave it out.
    for (TSortKey key : {firstKey, TSortKey::Power, TSortKey::Time, TSortKey::Usage}) {
        const double x = SortValue(a, figuresA, key);
        const double y = SortValue(b, figuresB, key);
        if (x != y)
            return x < y;
    }
    return false;
}

QList<TRecommender::TRow> TRecommender::Rows(const TSweep &sweep, TSortKey firstKey, TRowChoice choice)
{
    // The sweep lists the configurations that differ only in exit or motor direction one
    // after the other: a row is such a run. The runs are chosen and ranked first, and only
    // those listed are made into rows.
    const QList<TSizedConfiguration> &configurations = sweep.Configurations;
    struct TRun
    {
        qsizetype First = 0;
        qsizetype Count = 0;
    };
    std::vector<TRun> runs;
    for (qsizetype i = 0; i < configurations.size(); ++i) {
        if (!choice.Failing && !configurations[i].Passed())
            continue;
        if (!runs.empty() && runs.back().First + runs.back().Count == i &&
            SameRow(configurations[runs.back().First], configurations[i]))
            ++runs.back().Count;
        else
            runs.push_back({i, 1});
    }

    auto better = [&configurations, firstKey](const TRun &a, const TRun &b) {
        const TSizedConfiguration &x = configurations[a.First];
        const TSizedConfiguration &y = configurations[b.First];
        const int standingX = Standing(x, firstKey);
        const int standingY = Standing(y, firstKey);
        if (standingX != standingY)
            return standingX < standingY;
        return Before(x, y, firstKey);
    };

    if (!choice.EveryLeadAndRatio) {
        // Each model once, with its best lead and ratio. The runs of one variant follow each
        // other, so its model's key is made once.
        QMap<QString, std::size_t> bestOf;
        std::vector<TRun> best;
        const TCatalogNode *variant = nullptr;
        std::size_t model = 0; // where the current variant's model keeps its best run
        for (const TRun &run : runs) {
            const TCatalogPath &path = configurations[run.First].Path;
            if (!variant || *variant != path.C) {
                variant = &path.C;
                const QString key = ModelKey(path);
                const auto found = bestOf.constFind(key);
                if (found == bestOf.constEnd()) {
                    model = best.size();
                    bestOf.insert(key, model);
                    best.push_back(run);
                    continue;
                }
                model = *found;
            }
            if (better(run, best[model]))
                best[model] = run;
        }
        runs = best;
    }
    std::stable_sort(runs.begin(), runs.end(), better);

    QList<TRow> rows;
    rows.reserve(qsizetype(runs.size()));
    for (const TRun &run : runs) {
        TRow row{configurations[run.First], {}, {}};
        for (qsizetype i = run.First; i < run.First + run.Count; ++i) {
            row.Choices.append(ChoiceCaption(configurations[i].Path));
            row.Paths.append(configurations[i].Path);
        }
        rows.append(std::move(row));
    }
    return rows;
}

void TRecommender::FindMassMargins(QList<TRow> &rows, const TLoadCase &loadCase)
{
    TCaculate record;
    for (TRow &row : rows) {
        TSizedConfiguration &configuration = row.Configuration;
        if (!configuration.Sized)
            continue;
        EnterConfiguration(record, loadCase, configuration, configuration.Path);
        // The model's table rows looked up in the record kept, not in the search's copy of it.
        record.ChosenModel();
        configuration.MassMargin = MassMarginOf(record);
    }
}

TRecommender::TFailure TRecommender::MostFrequentFailure(const TSweep &sweep)
{
    QMap<int, int> kindCounts;
    QMap<QString, int> refusalCounts;
    for (const TSizedConfiguration &configuration : sweep.Configurations) {
        if (!configuration.Sized) {
            ++refusalCounts[configuration.ErrorMessage];
            continue;
        }
        for (TJudgement::TKind kind : configuration.Verdicts.Failed())
            ++kindCounts[static_cast<int>(kind)];
    }
    TFailure failure;
    for (auto it = kindCounts.cbegin(); it != kindCounts.cend(); ++it) {
        if (it.value() > failure.Count) {
            failure.Refusal = false;
            failure.Kind = static_cast<TJudgement::TKind>(it.key());
            failure.Count = it.value();
        }
    }
    for (auto it = refusalCounts.cbegin(); it != refusalCounts.cend(); ++it) {
        if (it.value() > failure.Count) {
            failure.Refusal = true;
            failure.Message = it.key();
            failure.Count = it.value();
        }
    }
    return failure;
}

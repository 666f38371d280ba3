// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Reverse sizing: one whole-catalog sweep of a load case, in-process.

#include "calc/Recommend.h"
#include "common/uDefVar.h"

#include <benchmark/benchmark.h>

namespace {

TLoadCase IssueLoadCase()
{
    TLoadCase loadCase;
    loadCase.InstallPosition = TInstallPosition::Horizontal;
    loadCase.PianXinZ = 50;
    loadCase.ZhiLiang = 20;
    loadCase.JiaSuDu = 5;
    loadCase.YouXiaoXingCheng = 800;
    loadCase.ZuiDaSuDu = 1.0;
    return loadCase;
}

// The language decides how long the judgement texts take to build; English is the start
// language of most systems.
void ChooseEnglish()
{
    if (!TLanguageStore::Instance().HasTable(QStringLiteral("eg")))
        RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(QStringLiteral("eg"));
}

void BM_RecommendSweep(benchmark::State &state)
{
    ChooseEnglish();
    const TCatalog catalog;
    const TRecommender recommender(catalog);
    const TLoadCase loadCase = IssueLoadCase();
    qsizetype evaluated = 0;
    for (auto _ : state) {
        const TRecommender::TSweep sweep = recommender.Sweep(loadCase);
        evaluated = sweep.Configurations.size();
        benchmark::DoNotOptimize(sweep.Configurations.data());
    }
    state.counters["configurations"] = static_cast<double>(evaluated);
}
BENCHMARK(BM_RecommendSweep)->Unit(benchmark::kMillisecond);

// The sweep with its ranking, as the command line runs it.
void BM_RecommendSweepAndRank(benchmark::State &state)
{
    ChooseEnglish();
    const TCatalog catalog;
    const TRecommender recommender(catalog);
    const TLoadCase loadCase = IssueLoadCase();
    for (auto _ : state) {
        const TRecommender::TSweep sweep = recommender.Sweep(loadCase);
        const QList<TRecommender::TRow> rows = TRecommender::Rows(sweep, TRecommender::TSortKey::Power, false);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RecommendSweepAndRank)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

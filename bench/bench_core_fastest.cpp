// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The fastest move against the sizing it searches with: one calculation with its five
// verdicts (what each probe of the search costs), the fastest move of single
// configurations, and of every configuration of the catalog for one load case, in the
// same run so that the ratio is measured on the same machine.

#include "calc/FastestMove.h"
#include "calc/LoadCase.h"
#include "calc/ProductRules.h"
#include "calc/Recommend.h"

#include <benchmark/benchmark.h>

namespace {

struct TBenchCase
{
    const char16_t *Series;
    double Lead;
    double Ratio;
    TLoadCase Load;
};

// A screw drive bound by its motor speed; a belt drive whose motor turns slowly enough
// for the guide's every speed band to count; a load no speed and acceleration carry.
const TBenchCase Cases[] = {
    {u"KBF50", 10, 1, {.ZhiLiang = 5, .YouXiaoXingCheng = 300}},
    {u"NRE100/NRF100", 224, 1, {.PianXinZ = 50, .ZhiLiang = 20, .YouXiaoXingCheng = 4000}},
    {u"KBF50", 10, 1, {.ZhiLiang = 70, .YouXiaoXingCheng = 300}},
};

TCaculate CaseRecord(const TCatalog &catalog, const TBenchCase &c)
{
    TCaculate record;
    for (const TCatalogPath &path : catalog.Paths())
        if (GetNodeCaption(path.B) == c.Series) {
            ChooseModel(record, path);
            break;
        }
    c.Load.CopyTo(record);
    record.DaoCheng = c.Lead;
    record.JianSuBi = c.Ratio;
    record.JiaSuDu = 2;
    record.ZuiDaSuDu = 0.5;
    return record;
}

void BM_OneSizingReference(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record = CaseRecord(catalog, Cases[0]);
    for (auto _ : state) {
        QString error;
        const bool sized = record.CaculateSizing(error);
        benchmark::DoNotOptimize(sized);
        benchmark::DoNotOptimize(record.Judge());
    }
}
BENCHMARK(BM_OneSizingReference);

void BM_FastestMove(benchmark::State &state)
{
    const TCatalog catalog;
    const TCaculate record = CaseRecord(catalog, Cases[state.range(0)]);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindFastestMove(record));
}
BENCHMARK(BM_FastestMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// Every catalog variant that mounts horizontally, each lead and, for belt drives, each
// reduction ratio: 20 kg at Dz 50 mm over 800 mm.
void BM_FastestMoveWholeCatalog(benchmark::State &state)
{
    const TCatalog catalog;
    const TLoadCase load{.PianXinZ = 50, .ZhiLiang = 20, .YouXiaoXingCheng = 800};
    QList<TCaculate> records;
    QList<TCatalogNode> variants;
    for (const TCatalogPath &path : catalog.Paths()) {
        if (variants.contains(path.C) || !OfferedInstallPositions(path).contains(load.InstallPosition))
            continue;
        variants.append(path.C);
        TCaculate record;
        ChooseModel(record, path);
        load.CopyTo(record);
        for (double lead : record.OfferedLeads())
            for (double ratio : record.OfferedReductionRatios()) {
                record.DaoCheng = lead;
                record.JianSuBi = ratio;
                records.append(record);
            }
    }
    for (auto _ : state)
        for (const TCaculate &record : records)
            benchmark::DoNotOptimize(FindFastestMove(record));
    state.counters["configurations"] = static_cast<double>(records.size());
}
BENCHMARK(BM_FastestMoveWholeCatalog)->Unit(benchmark::kMillisecond);

// What recommend --sort fastest computes for that load case: every configuration sized at
// its fastest move (with its mass margin there), one row per model, ranked; and for
// comparison the ordinary recommend of the same load case at 5 m/s² and 1000 mm/s.
void BM_RecommendSortFastest(benchmark::State &state)
{
    const TCatalog catalog;
    const TRecommender recommender(catalog);
    TLoadCase load{.PianXinZ = 50, .ZhiLiang = 20, .YouXiaoXingCheng = 800};
    TRecommender::TMoveRule move{true, true, {}};
    TRecommender::TSortKey key = TRecommender::TSortKey::Fastest;
    if (state.range(0) == 0) {
        load.JiaSuDu = 5;
        load.ZuiDaSuDu = 1;
        move = {};
        key = TRecommender::TSortKey::Power;
    }
    for (auto _ : state) {
        const TRecommender::TSweep sweep = recommender.Sweep(load, move);
        benchmark::DoNotOptimize(TRecommender::Rows(sweep, key, false));
    }
}
BENCHMARK(BM_RecommendSortFastest)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

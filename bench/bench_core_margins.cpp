// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Margins against the sizing they extend: one `size` as the command line runs it (input
// rules, guide load, motor capability and the five judgements), then the same with the
// three margins, in the same run so that the difference is measured on the same machine.

#include "calc/LoadCase.h"
#include "calc/Margins.h"
#include "common/uDefVar.h"

#include <benchmark/benchmark.h>

namespace {

// The screw example of the README: KBF50, 5 kg at 2 m/s², lead 10, 300 mm at 500 mm/s.
void LoadScrewExample(const TCatalog &catalog, TCaculate &record)
{
    for (const TCatalogPath &path : catalog.Paths()) {
        if (GetNodeCaption(path.B) != u"KBF50")
            continue;
        ChooseModel(record, path);
        break;
    }
    TLoadCase loadCase;
    loadCase.ZhiLiang = 5;
    loadCase.JiaSuDu = 2;
    loadCase.YouXiaoXingCheng = 300;
    loadCase.ZuiDaSuDu = 0.5;
    loadCase.CopyTo(record);
    record.DaoCheng = 10;
    record.JianSuBi = 1;
}

void ChooseEnglish()
{
    if (!TLanguageStore::Instance().HasTable(QStringLiteral("eg")))
        RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(QStringLiteral("eg"));
}

void BM_Size(benchmark::State &state)
{
    ChooseEnglish();
    const TCatalog catalog;
    TCaculate record;
    LoadScrewExample(catalog, record);
    for (auto _ : state) {
        QString error;
        const bool sized = record.CaculateSizing(error);
        QList<TJudgement> judgements = record.AssessResults();
        benchmark::DoNotOptimize(sized);
        benchmark::DoNotOptimize(judgements);
    }
}
BENCHMARK(BM_Size)->Unit(benchmark::kMicrosecond);

void BM_SizeWithMargins(benchmark::State &state)
{
    ChooseEnglish();
    const TCatalog catalog;
    TCaculate record;
    LoadScrewExample(catalog, record);
    for (auto _ : state) {
        QString error;
        const bool sized = record.CaculateSizing(error);
        QList<TJudgement> judgements = record.AssessResults();
        const TMargins margins = FindMargins(record);
        benchmark::DoNotOptimize(sized);
        benchmark::DoNotOptimize(judgements);
        benchmark::DoNotOptimize(margins);
    }
}
BENCHMARK(BM_SizeWithMargins)->Unit(benchmark::kMicrosecond);

// A failing configuration: the nearest passing intervals (5 mm lead at 3 m/s²).
void BM_MarginsOfFailing(benchmark::State &state)
{
    ChooseEnglish();
    const TCatalog catalog;
    TCaculate record;
    LoadScrewExample(catalog, record);
    record.DaoCheng = 5;
    record.JiaSuDu = 3;
    record.ZuiDaSuDu = 0.2;
    for (auto _ : state) {
        const TMargins margins = FindMargins(record);
        benchmark::DoNotOptimize(margins);
    }
}
BENCHMARK(BM_MarginsOfFailing)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

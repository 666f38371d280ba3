// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Building the two design reports for one load case, as the calculate button and the
// export do: CaculateAllHtml (checks, calculations and the HTML page) and CaculateAllDoc.

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"
#include "common/uDefVar.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

const TCatalog &Catalog()
{
    static const TCatalog catalog;
    return catalog;
}

// The worked screw example in Simplified Chinese, or a belt drive whose checks fail.
std::unique_ptr<TCaculate> MakeRecord(bool belt)
{
    static const bool ready = [] {
        InitProcessTexts();
        RegisterBuiltInLanguages();
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
        return true;
    }();
    (void)ready;

    const QString series = belt ? QStringLiteral("NRE80/NRF80") : QStringLiteral("KBF50");
    auto record = std::make_unique<TCaculate>();
    for (const TCatalogPath &path : Catalog().Paths()) {
        if (GetNodeCaption(path.B) != series)
            continue;
        ChooseModel(*record, path);
        break;
    }
    record->PianXinX = 10;
    record->PianXinZ = 20.5;
    record->ZhiLiang = belt ? 10.5 : 5;
    record->JiaSuDu = belt ? 10 : 3;
    record->DaoCheng = belt ? 176 : 10;
    record->YouXiaoXingCheng = belt ? 80 : 300;
    record->ZuiDaSuDu = belt ? 1 : 0.5;
    record->JianSuBi = belt ? 10 : 1;
    record->XianWeiChuanGanQi = 2;
    return record;
}

void BM_CaculateAllHtml(benchmark::State &state)
{
    auto record = MakeRecord(state.range(0) != 0);
    QString message;
    for (auto _ : state) {
        const bool ok = record->CaculateAllHtml(message);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(record->AllHtmlExportContent.constData());
    }
}

void BM_CaculateAllDoc(benchmark::State &state)
{
    auto record = MakeRecord(state.range(0) != 0);
    QString message;
    if (!record->CaculateAllHtml(message)) {
        state.SkipWithError("calculation failed");
        return;
    }
    for (auto _ : state) {
        const bool ok = record->CaculateAllDoc(message);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(record->AllDocExportContent.constData());
    }
}

} // namespace

// Argument 0: screw drive, all checks pass; 1: belt drive, three checks fail.
BENCHMARK(BM_CaculateAllHtml)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_CaculateAllDoc)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();

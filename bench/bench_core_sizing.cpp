// One full sizing of a fixed load case (input rules, guide load, motor capability and the
// five judgements) and one parse of the built-in catalog.

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"

#include <benchmark/benchmark.h>

namespace {

// The belt example with the second torque pass: NRE80/NRF80, exit D01, horizontal.
void LoadBeltExample(const TCatalog &catalog, TCaculate &record)
{
    for (const TCatalogPath &path : catalog.Paths()) {
        if (GetNodeCaption(path.B) != u"NRE80/NRF80")
            continue;
        ChooseModel(record, path);
        break;
    }
    record.InstallPosition = TInstallPosition::Horizontal;
    record.ZhiLiang = 10;
    record.JiaSuDu = 5;
    record.DaoCheng = 176;
    record.JianSuBi = 2;
    record.YouXiaoXingCheng = 1000;
    record.ZuiDaSuDu = 1;
    record.PianXinX = 50;
    record.PianXinY = 20;
    record.PianXinZ = 40;
}

void BM_FullSizing(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record;
    LoadBeltExample(catalog, record);
    for (auto _ : state) {
        QString error;
        const bool sized = record.CaculateSizing(error);
        QList<TJudgement> judgements = record.AssessResults();
        benchmark::DoNotOptimize(sized);
        benchmark::DoNotOptimize(judgements);
    }
    QString error;
    if (!record.CaculateSizing(error))
        state.SkipWithError(qPrintable(error));
}
BENCHMARK(BM_FullSizing);

// The two halves of a full sizing, to see where the time goes.
void BM_CalculationOnly(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record;
    LoadBeltExample(catalog, record);
    for (auto _ : state) {
        QString error;
        const bool sized = record.CaculateSizing(error);
        benchmark::DoNotOptimize(sized);
    }
}
BENCHMARK(BM_CalculationOnly);

void BM_JudgementsOnly(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record;
    LoadBeltExample(catalog, record);
    QString error;
    record.CaculateSizing(error);
    for (auto _ : state) {
        QList<TJudgement> judgements = record.AssessResults();
        benchmark::DoNotOptimize(judgements);
    }
}
BENCHMARK(BM_JudgementsOnly);

// Pass or fail of the five checks without their texts, as sweeps and searches ask.
void BM_VerdictsOnly(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record;
    LoadBeltExample(catalog, record);
    QString error;
    record.CaculateSizing(error);
    for (auto _ : state) {
        const TVerdicts verdicts = record.Judge();
        benchmark::DoNotOptimize(verdicts);
    }
}
BENCHMARK(BM_VerdictsOnly);

void BM_CatalogParse(benchmark::State &state)
{
    for (auto _ : state) {
        const TCatalog catalog;
        TCatalogNode root = catalog.Root();
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_CatalogParse)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

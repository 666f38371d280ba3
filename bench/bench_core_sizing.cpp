// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// One full sizing of a fixed load case (input rules, guide load, motor capability and the
// five judgements) against its reference, the arithmetic alone; the built-in catalog made
// from its compiled form against a parse of its XML.

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "report/SizingSheet.h"

#include <QCoreApplication>
#include <QTranslator>

#include <benchmark/benchmark.h>

#include <algorithm>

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

// The reference of a sizing: its arithmetic alone, on the belt example's numbers, with
// no validation, no table, no checks of the results. What a sizing cannot go below.
struct TArithmeticCase
{
    double m = 10, a = 5, v = 1, S = 1000, lead = 176, i = 2, dx = 0.053, dy = 0.023, dz = 0.043;
};

double ArithmeticOfASizing(const TArithmeticCase &c)
{
    // Body load: speed derating of the permissible values, then the usage sum.
    const double divisor = c.v <= 0.25 ? 1.2 : c.v <= 0.5 ? 1.3 : c.v <= 0.75 ? 1.4 : 1.5;
    const double Fz = std::min(5000.0, 4851.4 / divisor);
    const double Mz = std::min(145.0, 117.1 / divisor), My = std::min(145.0, 117.1 / divisor);
    const double Mx = std::min(38.0, 49.3 / divisor);
    const double g = 9.8, m = c.m + 1.4, Z0 = 0.058, DZ = 0.0264;
    const double usage =
        100 * (g * m * c.dx / My + g * m * c.dy / Mx + c.a * m * c.dy / Mz + c.a * m * (c.dz + Z0) / My + g * m / Fz) -
        100 * c.a * m * DZ / My;
    // Motor: effective lead, times, speed, angular acceleration, torque twice, stroke time.
    const double Le = c.lead / c.i, t = c.v / c.a, n = c.v * 60 / Le * 1000;
    const double r = 0.5 * t * n / 60, alpha = 2 * r * 3.1415926 * 2 / (t * t);
    const double E = (2 * c.S + 856) * 0.21 / 1000 + 0.305, Ms = 1.788, T0 = 0.55 / c.i;
    auto torque = [&](double Jm) {
        return ((c.m + E + Ms) * c.a * Le / 1000 / 6.2831852 + (Jm + 1.83e-5) * alpha) / (1 - 0.1) + T0;
    };
    double T = torque(2.77e-5);
    if (T > 1.27)
        T = torque(0.000113);
    const double warning = 3000 / n * t;
    const double strokeTime = (c.S / 1000 - c.a * t * t) / c.v + 2 * t;
    const double ramp = c.a * t * t * 1000;
    return usage + T + warning + strokeTime + ramp;
}

void BM_ArithmeticReference(benchmark::State &state)
{
    TArithmeticCase load;
    for (auto _ : state) {
        benchmark::DoNotOptimize(load);
        const double result = ArithmeticOfASizing(load);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ArithmeticReference);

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

// The same with the texts looked up in the English table, as outside Chinese.
void BM_FullSizingEnglish(benchmark::State &state)
{
    ChooseBuiltInLanguage(QStringLiteral("eg"));
    BM_FullSizing(state);
    TLanguageStore::Instance().Choose(QStringLiteral("en"));
}
BENCHMARK(BM_FullSizingEnglish);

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

// The calculation sheet: the sizing with its chain recorded, and the sheet laid out in
// words and numbers, as size --explain and the desktop's Calculation window make it.
void BM_SheetOfASizing(benchmark::State &state)
{
    const TCatalog catalog;
    TCaculate record;
    LoadBeltExample(catalog, record);
    for (auto _ : state) {
        QString error;
        TSizingChain chain;
        const bool sized = record.CaculateSizing(error, &chain);
        TSizingSheet sheet = TSizingSheet::Of(record, chain);
        benchmark::DoNotOptimize(sized);
        benchmark::DoNotOptimize(sheet);
    }
}
BENCHMARK(BM_SheetOfASizing)->Unit(benchmark::kMicrosecond);

// The same in English, its words looked up in the table of the interface's own texts.
void BM_SheetOfASizingEnglish(benchmark::State &state)
{
    QTranslator translator;
    if (!translator.load(QStringLiteral(VAREK_I18N_DIR "/varek_eg.qm"))) {
        state.SkipWithError("no English translation built");
        return;
    }
    QCoreApplication::installTranslator(&translator);
    BM_SheetOfASizing(state);
    QCoreApplication::removeTranslator(&translator);
}
BENCHMARK(BM_SheetOfASizingEnglish)->Unit(benchmark::kMicrosecond);

void BM_CatalogParse(benchmark::State &state)
{
    for (auto _ : state) {
        const TCatalog catalog;
        TCatalogNode root = catalog.Root();
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_CatalogParse)->Unit(benchmark::kMicrosecond);

// The same catalog parsed from its XML, as it was made before the build compiled it.
void BM_CatalogFromXml(benchmark::State &state)
{
    const QString xml = LoadResourceText(QStringLiteral("catalog"));
    for (auto _ : state) {
        const TCatalog catalog(xml);
        TCatalogNode root = catalog.Root();
        benchmark::DoNotOptimize(root);
    }
}
BENCHMARK(BM_CatalogFromXml)->Unit(benchmark::kMicrosecond);

} // namespace

// The sheet's English words come through the translator, which needs the application.
int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

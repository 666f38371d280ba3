// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The operating window's drawing time.
//
//   probe_operating_window [--rounds N] [--lang CODE]
//
// For a screw drive bound by its motor speed and a belt drive whose region spans every speed
// band of the guide: mapping the sizing (the limits of each check, the fastest move) and
// painting the chart on screen, 900 × 560; for comparison the motion chart's page redrawn
// for the same sizing. Medians in ms, wall clock and process CPU.

#include "ProbeRuns.h"
#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uOperatingWindowChart.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <vector>

namespace {

struct TCase
{
    const char *Name;
    const char16_t *Series;
    double Lead;
    TLoadCase Load;
};

TCaculate Sized(const TCatalog &catalog, const TCase &c)
{
    TCaculate record;
    for (const TCatalogPath &path : catalog.Paths())
        if (GetNodeCaption(path.B) == c.Series) {
            ChooseModel(record, path);
            break;
        }
    c.Load.CopyTo(record);
    record.DaoCheng = c.Lead;
    record.JianSuBi = 1;
    QString message;
    record.CaculateSizing(message);
    return record;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int rounds = 21;
    QString lang = QStringLiteral("cn");
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(1, arguments[i + 1].toInt());
        if (arguments[i] == QLatin1String("--lang"))
            lang = arguments[i + 1];
    }
    InitProcessTexts();
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(lang);

    const TCatalog catalog;
    const TCase cases[] = {
        {"screw", u"KBF50", 10, {.ZhiLiang = 5, .JiaSuDu = 2, .YouXiaoXingCheng = 300, .ZuiDaSuDu = 0.3}},
        {"belt",
         u"NRE100/NRF100",
         224,
         {.PianXinZ = 50, .ZhiLiang = 20, .JiaSuDu = 5, .YouXiaoXingCheng = 4000, .ZuiDaSuDu = 2}},
    };
    QTextStream out(stdout);
    TCaculate record;
    TOperatingWindowChart chart;
    chart.resize(900, 560);
    chart.show();
    TDataGraphsFrame motion(record);
    motion.resize(900, 560);
    motion.move(40, 40);
    motion.show();
    // Both windows on screen before anything is timed.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    for (const TCase &c : cases) {
        record = Sized(catalog, c);

        std::vector<double> windowWall, windowCpu, motionWall, motionCpu;
        for (int round = 0; round < rounds; ++round) {
            // In turn, so that both see the same machine.
            QElapsedTimer timer;
            double cpu = ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID);
            timer.start();
            chart.ShowSizing(record);
            chart.repaint();
            windowWall.push_back(timer.nsecsElapsed() / 1e6);
            windowCpu.push_back(ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID) - cpu);

            cpu = ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID);
            timer.start();
            motion.GenerateGraphs();
            motion.Chart->viewport()->repaint();
            motionWall.push_back(timer.nsecsElapsed() / 1e6);
            motionCpu.push_back(ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID) - cpu);
        }
        out << c.Name << ": operating window map+paint wall=" << Median(windowWall) << " cpu=" << Median(windowCpu)
            << " ms; motion chart redraw wall=" << Median(motionWall) << " cpu=" << Median(motionCpu)
            << " ms; ratio (cpu) " << Median(windowCpu) / std::max(1e-9, Median(motionCpu)) << "\n";
    }
    return 0;
}

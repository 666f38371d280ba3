// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The first report under a user's click: milliseconds from the click on "计算" to the
// report's first line on the screen, in a fresh program, against a bare window that
// makes a browser view at the click (reference_report_window, the browser's libraries
// loaded at start), run in turn on the same machine.
//
//   probe_report [runs] [--idle MS]
//                 starts the program and the reference `runs` times each (default 11),
//                 alternating which goes first; each waits MS (default 3000) after showing
//                 its window, as a user picks a model and types the load case, then clicks.
//                 Prints each run, the medians, the ratio of the program to the reference
//                 and the main process's resident memory just before the click.
//   probe_report ... --lazy
//                 the same with the program's report view made at the click, as it was
//                 before the program brought it up after its start
//   probe_report ... --save-strips DIR
//                 also saves the strip of the screen each run decided on, as
//                 DIR/program-N.png and DIR/reference-N.png
//   probe_report --child MS [--lazy] [--strip FILE]
//                 one program run; prints its figures
//
// A report counts as shown once the strip at the top of its view shows the report's title:
// ink of the title's size, shaped like its glyphs (ReportPixelWatch.h).
//
// Run it under a display (Xvfb): the pixels are read back from the display server.

#include "ProbeLoadCase.h"
#include "ProbeRuns.h"
#include "ReportPixelWatch.h"
#include "app/uMain.h"
#include "app/uStartup.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uResultFrame.h"
#include "report/ReportLines.h"

#include <QApplication>
#include <QFontInfo>
#include <QPushButton>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
constexpr int TimeoutMs = 30000;

int RunChild(int argc, char *argv[], int idleMs, bool lazy, const QString &stripPath)
{
    const QStringList arguments = PrepareDesktopProcess(argc, argv);
    QApplication application(argc, argv);
    PrepareDesktopSession();
    // The probe's own arguments are not the program's: "3000" would be opened as a sizing file.
    TMainForm form(QLocale(QLocale::Chinese, QLocale::China), arguments.mid(0, 1));
    if (!lazy) // as the program starts
        form.PrepareReportViewAfterStart();
    std::unique_ptr<TReportPixelWatch> watch;
    // Counted once the step pages are there, which the window builds after its first frame.
    TStallMeter stalls([&form] { return form.ConfigFrame != nullptr; });
    QTimer::singleShot(idleMs, [&] {
        stalls.Stop();
        const double stall = stalls.LongestMs();
        if (!EnterProbeLoadCase(form)) {
            std::fprintf(stderr, "could not enter the load case\n");
            QApplication::exit(1);
            return;
        }
        QCoreApplication::processEvents();
        const bool preloaded = form.ResultFrame->WebBrowser != nullptr;
        const long residentKb = ProbeResidentKb();
        const double clicked = ProbeNowMs();
        form.ConfigFrame->CaculateAllButton->click();
        const double handled = ProbeNowMs();
        const QString family = QFontInfo(QFont(InterfaceFontName)).family();
        auto shown = [=](double seen) {
            std::printf("report_ms=%.3f handler_ms=%.3f resident_kb=%ld preloaded=%d stall_ms=%.3f\n", seen - clicked,
                        handled - clicked, residentKb, int(preloaded), stall);
            std::fflush(stdout);
            QApplication::quit();
        };
        watch =
            std::make_unique<TReportPixelWatch>(form.ResultFrame->WebBrowser, ReportTitle(), family, shown, stripPath);
    });
    QTimer::singleShot(idleMs + TimeoutMs, [] { QApplication::exit(2); });
    form.show();
    return application.exec();
}

int RunParent(int runs, int idleMs, bool lazy, const std::string &stripFolder)
{
    const std::string self = SelfPath();
    const std::string reference = SiblingPath("reference_report_window");
    const std::string idle = std::to_string(idleMs);
    std::vector<double> program, handler, resident, stall, referenceMs, referenceResident, referenceStall, ratio;
    const double loadBefore = LoadAverage();
    for (int run = 0; run < runs; ++run) {
        std::string programText, referenceText;
        for (int turn = 0; turn < 2; ++turn) {
            const std::string number = std::to_string(run + 1);
            if ((turn == 0) == (run % 2 == 0)) {
                std::vector<std::string> arguments{"--child", idle};
                if (lazy)
                    arguments.push_back("--lazy");
                if (!stripFolder.empty())
                    arguments.insert(arguments.end(), {"--strip", stripFolder + "/program-" + number + ".png"});
                programText = RunReadingOutput(self, arguments);
            } else {
                referenceText = RunReadingOutput(
                    reference, stripFolder.empty()
                                   ? std::vector<std::string>{idle}
                                   : std::vector<std::string>{idle, stripFolder + "/reference-" + number + ".png"});
            }
        }
        const double programReport = Field(programText, "report_ms");
        const double referenceReport = Field(referenceText, "report_ms");
        if (programReport < 0 || referenceReport < 0) {
            std::fprintf(stderr, "run %d: no report seen by the %s\n", run + 1,
                         programReport < 0 ? "program" : "reference");
            return 1;
        }
        program.push_back(programReport);
        handler.push_back(Field(programText, "handler_ms"));
        resident.push_back(Field(programText, "resident_kb") / 1024);
        stall.push_back(Field(programText, "stall_ms"));
        referenceStall.push_back(Field(referenceText, "stall_ms"));
        referenceMs.push_back(referenceReport);
        referenceResident.push_back(Field(referenceText, "resident_kb") / 1024);
        ratio.push_back(programReport / referenceReport);
        std::printf("run %2d: first report %7.1f ms (click handler %6.1f ms, view made before the click: %s, "
                    "resident %5.1f MB, longest stall while idle %5.1f ms)  reference %7.1f ms (resident %5.1f MB, "
                    "stall %5.1f ms)  ratio %.2f\n",
                    run + 1, program.back(), handler.back(), Field(programText, "preloaded") > 0 ? "yes" : "no",
                    resident.back(), stall.back(), referenceMs.back(), referenceResident.back(), referenceStall.back(),
                    ratio.back());
        std::fflush(stdout);
    }
    std::printf("median first report %.1f ms (click handler %.1f ms), reference %.1f ms; program / reference %.2f "
                "(median of the runs' ratios, range %.2f-%.2f)\n",
                Median(program), Median(handler), Median(referenceMs), Median(ratio),
                *std::min_element(ratio.begin(), ratio.end()), *std::max_element(ratio.begin(), ratio.end()));
    std::printf("main process resident before the click: median %.1f MB, largest %.1f MB (reference %.1f MB)\n",
                Median(resident), *std::max_element(resident.begin(), resident.end()), Median(referenceResident));
    std::printf("longest event-loop stall between the first frame and the click: median %.1f ms, largest %.1f ms "
                "(reference %.1f ms)\n",
                Median(stall), *std::max_element(stall.begin(), stall.end()), Median(referenceStall));
    std::printf("load average %.2f before, %.2f after\n", loadBefore, LoadAverage());
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    bool lazy = false;
    int runs = 11;
    int idleMs = 3000;
    std::string strip, stripFolder;
    for (int i = 1; i < argc; ++i) {
        const bool valued = i + 1 < argc;
        if (std::strcmp(argv[i], "--lazy") == 0)
            lazy = true;
        else if (std::strcmp(argv[i], "--idle") == 0 && valued)
            idleMs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--strip") == 0 && valued)
            strip = argv[++i];
        else if (std::strcmp(argv[i], "--save-strips") == 0 && valued)
            stripFolder = argv[++i];
        else if (argv[i][0] != '-')
            runs = std::max(1, std::atoi(argv[i]));
    }
    if (argc > 2 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv, std::atoi(argv[2]), lazy, QString::fromStdString(strip));
    return RunParent(runs, idleMs, lazy, stripFolder);
}

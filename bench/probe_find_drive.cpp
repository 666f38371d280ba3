// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The search by load case under a display server: a committed field to the refreshed
// table.
//
//   probe_find_drive [--rounds N] [--lang CODE]   types a new mass into the window and
//       presses Enter, N times, alternating between two masses that both give a full
//       table: the commit, the sweep of the whole catalog with the margins, the new rows,
//       their sort and filter, and the repaint of the window that follows, up to the
//       pixels in its back buffer. Medians in ms, the first round left out.
//   probe_find_drive --switch N [--runs R]   a language switch of the main window with
//       the search window open on the recommend example's load case, against the same
//       switch without the search window: R pairs of fresh programs (default 5), one of
//       each in turn, each switching through the seven languages N times (the first
//       round, which reads the tables and loads the fonts, left out). Prints each pair's
//       medians, of the switch alone and up to the idle event loop (its layouts and
//       repaint), and their ratio.
//   Under `valgrind --tool=callgrind --collect-atstart=no`, a child run alone
//   (`probe_find_drive --switch-child with|without N`) counts the instructions of its
//   measured switches only, each with what it left to the event loop.

#include "ProbeRuns.h"
#include "app/uMain.h"
#include "app/uStartup.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uFindDriveWindow.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uTypeFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTextStream>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void Type(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

void PressEnter(QLineEdit *edit)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(edit, &press);
}

// The load case of the recommend example: 20 kg, 50 mm above the carriage, 5 m/s²,
// 800 mm at 1000 mm/s, horizontal.
void EnterRecommendExample(TFindDriveWindow &window)
{
    window.InstallPositionComboBox->setCurrentIndex(0);
    const QList<QPair<TLabelEditFrame *, const char *>> fields{
        {window.PianXinXLabelEditFrame, "0"},    {window.PianXinYLabelEditFrame, "0"},
        {window.PianXinZLabelEditFrame, "50"},   {window.ZhiLiangLabelEditFrame, "20"},
        {window.JiaSuDuLabelEditFrame, "5"},     {window.YouXiaoXingChengLabelEditFrame, "800"},
        {window.ZuiDaSuDuLabelEditFrame, "1000"}};
    for (const auto &[row, text] : fields) {
        Type(row->Edit, QString::fromLatin1(text));
        PressEnter(row->Edit);
    }
}

// One program: the main window on its selection page, the search window opened with the
// example's load case where `withSearch`; then the language switches.
int RunSwitchChild(int argc, char **argv, bool withSearch, int rounds)
{
    const QStringList arguments = PrepareDesktopProcess(argc, argv);
    QApplication application(argc, argv);
    PrepareDesktopSession();
    TMainForm form(QLocale(QLocale::Chinese, QLocale::China), arguments.mid(0, 1));
    form.show();
    form.BuildAfterFirstFrame();
    Settle();
    int rows = 0;
    if (withSearch) {
        form.TypeFrame->FindDriveButton->click();
        auto *window = form.findChild<TFindDriveWindow *>();
        if (!window || !window->isVisible()) {
            std::fprintf(stderr, "the search window did not open\n");
            return 1;
        }
        EnterRecommendExample(*window);
        rows = window->ResultView->model()->rowCount();
    }
    // What the window does after its first frame is done before the first switch.
    const double quiet = ProbeNowMs() + 500;
    while (ProbeNowMs() < quiet)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::vector<double> switches, settled, cpu;
    for (int round = 0; round < rounds + 1; ++round)
        for (int index : {1, 2, 3, 4, 5, 6, 0}) {
            if (round > 0)
                CALLGRIND_TOGGLE_COLLECT;
            const double start = ProbeNowMs();
            const double cpuStart = ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID);
            form.LangComboBox->setCurrentIndex(index); // runs LangComboBoxChange
            const double switched = ProbeNowMs();
            // Everything the switch left to the event loop: layouts, the repaint into the
            // back buffers and its flush to the display server.
            Settle();
            const double done = ProbeNowMs();
            if (round > 0) {
                CALLGRIND_TOGGLE_COLLECT;
                switches.push_back(switched - start);
                settled.push_back(done - start);
                cpu.push_back(ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
            }
        }
    std::printf("switch_ms=%.3f settled_ms=%.3f cpu_ms=%.3f slowest_ms=%.3f rows=%d\n", Median(switches),
                Median(settled), Median(cpu), *std::max_element(settled.begin(), settled.end()), rows);
    return 0;
}

int RunSwitchParent(int runs, int rounds)
{
    const std::string self = SelfPath();
    const std::string roundText = std::to_string(rounds);
    std::vector<double> ratios, cpuRatios, withSettled, withoutSettled;
    const double loadBefore = LoadAverage();
    std::printf("language switch of the main window, %d x 7 switches a program, %d pairs\n", rounds, runs);
    for (int run = 0; run < runs; ++run) {
        std::string with, without;
        for (int turn = 0; turn < 2; ++turn) {
            if ((turn == 0) == (run % 2 == 0))
                with = RunReadingOutput(self, {"--switch-child", "with", roundText});
            else
                without = RunReadingOutput(self, {"--switch-child", "without", roundText});
        }
        if (Field(with, "settled_ms") < 0 || Field(without, "settled_ms") < 0) {
            std::fprintf(stderr, "run %d: a program did not finish\n", run + 1);
            return 1;
        }
        withSettled.push_back(Field(with, "settled_ms"));
        withoutSettled.push_back(Field(without, "settled_ms"));
        ratios.push_back(withSettled.back() / withoutSettled.back());
        cpuRatios.push_back(Field(with, "cpu_ms") / Field(without, "cpu_ms"));
        std::printf("pair %d: with the search window (%d rows) %.2f ms, %.2f ms to the idle event loop (slowest "
                    "%.1f; CPU %.2f ms); without %.2f ms, %.2f ms to the idle event loop (slowest %.1f; CPU %.2f ms); "
                    "ratio %.2f (CPU %.2f)\n",
                    run + 1, int(Field(with, "rows")), Field(with, "switch_ms"), withSettled.back(),
                    Field(with, "slowest_ms"), Field(with, "cpu_ms"), Field(without, "switch_ms"),
                    withoutSettled.back(), Field(without, "slowest_ms"), Field(without, "cpu_ms"), ratios.back(),
                    cpuRatios.back());
        std::fflush(stdout);
    }
    std::printf("switch to the idle event loop: median %.2f ms with the search window, %.2f ms without; ratio %.2f "
                "(median of the pairs' ratios, range %.2f-%.2f)\n",
                Median(withSettled), Median(withoutSettled), Median(ratios),
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()));
    std::printf("its CPU time (helper threads included): ratio %.2f (range %.2f-%.2f)\n", Median(cpuRatios),
                *std::min_element(cpuRatios.begin(), cpuRatios.end()),
                *std::max_element(cpuRatios.begin(), cpuRatios.end()));
    std::printf("load average %.2f before, %.2f after\n", loadBefore, LoadAverage());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && std::strcmp(argv[1], "--switch-child") == 0)
        return RunSwitchChild(argc, argv, std::strcmp(argv[2], "with") == 0, std::max(1, std::atoi(argv[3])));
    int switchRounds = 0, runs = 5;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--switch") == 0)
            switchRounds = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
    }
    if (switchRounds > 0)
        return RunSwitchParent(runs, switchRounds);

    QApplication app(argc, argv);
    InitProcessTexts();
    int rounds = 41;
    QString lang = QStringLiteral("cn");
    const QStringList arguments = app.arguments();
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QLatin1String("--rounds"))
            rounds = std::max(2, arguments[i + 1].toInt());
        else if (arguments[i] == QLatin1String("--lang"))
            lang = arguments[i + 1];
    }
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(lang);

    const TCatalog catalog;
    TFindDriveWindow window(catalog);
    window.resize(1180, 640);
    window.show();
    Settle();
    EnterRecommendExample(window);
    Settle();

    QLineEdit *mass = window.ZhiLiangLabelEditFrame->Edit;
    std::vector<double> wall, cpu, commitWall;
    int rows = 0;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        Type(mass, i % 2 ? QStringLiteral("20") : QStringLiteral("21"));
        const double cpuStart = ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID);
        timer.start();
        PressEnter(mass);
        const double committed = timer.nsecsElapsed() / 1e6;
        // The repaint the new rows cause (the update requests they posted), drawn into the
        // window's back buffer and flushed to the display server.
        QCoreApplication::sendPostedEvents();
        const double ms = timer.nsecsElapsed() / 1e6;
        if (i > 0) {
            wall.push_back(ms);
            commitWall.push_back(committed);
            cpu.push_back(ProbeNowMs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
        }
        rows = window.ResultView->model()->rowCount();
        Settle();
    }

    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", window " << window.width() << "x" << window.height()
        << ", " << rows << " rows shown (" << window.CountLabel->text() << "), " << wall.size() << " commits\n";
    out << "committed field to refreshed table: median " << Median(wall) << " ms wall, " << Median(cpu)
        << " ms cpu; slowest " << *std::max_element(wall.begin(), wall.end()) << " ms wall\n";
    out << "of which the commit, the sweep and the new rows: median " << Median(commitWall) << " ms wall\n";
    return 0;
}

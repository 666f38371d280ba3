// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Start-up probe of the desktop program: milliseconds from process start to the first
// painted frame of the main window, and the time of one full language switch.
//
//   probe_startup [runs] [--english]
//                               starts itself `runs` times (default 11), each time in turn
//                               with the reference window beside it (reference_window, a
//                               bare window of the same toolkit libraries), and prints the
//                               figures of each run, their medians and the ratio of the
//                               program to the reference; in Simplified Chinese, as on a
//                               Chinese system, or in English
//   probe_startup --child [--english]
//                               one start, as the program starts; prints its timings
//
// Process start is taken by the parent just before fork(), so loading the libraries
// and initialising the toolkit are inside the figure. Run it under a display
// (Xvfb) or with QT_QPA_PLATFORM=offscreen.

#include "ProbeRuns.h"
#include "app/uMain.h"
#include "app/uStartup.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uItemFrame.h"
#include "pages/uTypeFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Notes the end of the first frame: after the first paint of the window has been
// flushed, which happens before the event loop takes the next timer.
class TFirstFrameWatch : public QObject
{
public:
    TFirstFrameWatch(QWidget *window, std::function<void()> onFirstFrame)
        : FWindow(window)
        , FOnFirstFrame(std::move(onFirstFrame))
    {
    }

protected:
    // Any control of the window counts: opaque children cover the window itself.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == FWindow) {
            FSeen = true;
            QTimer::singleShot(0, FOnFirstFrame);
        }
        return false;
    }

private:
    QWidget *FWindow;
    std::function<void()> FOnFirstFrame;
    bool FSeen = false;
};

int RunChild(int argc, char *argv[])
{
    const double mainAt = ProbeNowMs();
    const QStringList arguments = PrepareDesktopProcess(argc, argv);
    QApplication application(argc, argv);
    PrepareDesktopSession();
    const double applicationAt = ProbeNowMs();

    const bool english = argc > 2 && std::strcmp(argv[2], "--english") == 0;
    TMainForm form(english ? QLocale(QLocale::English, QLocale::UnitedStates)
                           : QLocale(QLocale::Chinese, QLocale::China),
                   arguments);
    const double formAt = ProbeNowMs();
    TFirstFrameWatch watch(&form, [&] {
        const double firstFrame = ProbeNowMs();
        timespec cpu{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
        const double cpuMs = cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6;
        int webViews = 0;
        for (QObject *o : form.findChildren<QObject *>())
            webViews += QByteArray(o->metaObject()->className()).startsWith("QWebEngine");

        // One full language switch over every page, with the repaint it causes.
        form.BuildAfterFirstFrame();
        const double t0 = ProbeNowMs();
        form.LangComboBox->setCurrentIndex(4); // Magyar
        const double t1 = ProbeNowMs();
        form.repaint();
        const double t2 = ProbeNowMs();
        form.LangComboBox->setCurrentIndex(0); // back to Simplified Chinese
        const double t3 = ProbeNowMs();
        form.repaint();
        const double t4 = ProbeNowMs();
        std::printf("main_at=%.3f application_at=%.3f form_at=%.3f cpu_ms=%.3f ", mainAt, applicationAt, formAt, cpuMs);
        std::printf("first_frame_at=%.3f switch_ms=%.3f switch_paint_ms=%.3f back_ms=%.3f back_paint_ms=%.3f "
                    "tiles=%lld web_views=%d\n",
                    firstFrame, t1 - t0, t2 - t0, t3 - t2, t4 - t2,
                    static_cast<long long>(form.TypeFrame->ItemFrames().size()), webViews);
        std::fflush(stdout);
        QApplication::quit();
    });
    application.installEventFilter(&watch);
    form.ShowAtStart();
    return application.exec();
}

// Builds the main window `runs` times in one process: the construction alone, warm.
int RunBuildOnly(int argc, char *argv[], int runs)
{
    InitProcessTexts();
    QApplication application(argc, argv);
    InstallFontSubstitutes();
    std::vector<double> build, show;
    for (int run = 0; run < runs; ++run) {
        const double t0 = ProbeNowMs();
        auto form = std::make_unique<TMainForm>(QLocale(QLocale::Chinese, QLocale::China), QStringList{});
        const double t1 = ProbeNowMs();
        form->show();
        form->repaint();
        const double t2 = ProbeNowMs();
        build.push_back(t1 - t0);
        show.push_back(t2 - t1);
    }
    std::printf("median window construction %.1f ms, first show and paint %.1f ms (%d runs)\n", Median(build),
                Median(show), runs);
    return 0;
}

constexpr useconds_t SettleMicroseconds = 500000;

// Starts `path` with `arguments` once from a settled machine and returns what it printed,
// with the moment just before the fork.
std::string StartOnce(const std::string &path, const std::vector<std::string> &arguments, double &start)
{
    // The display server has finished taking down the previous run's window, as it has
    // when a user starts the program.
    usleep(SettleMicroseconds);
    return RunReadingOutput(path, arguments, &start);
}

// One run of the program and one of the reference window in turn, the order swapped
// every run, so that both meet the same state of a shared machine.
int RunParent(const char *self, int runs, bool english)
{
    const std::string reference = SiblingPath("reference_window");
    std::vector<double> frame, cpu, sw, swPaint, referenceFrame, referenceCpu, ratio;
    const double loadBefore = LoadAverage();
    for (int run = 0; run < runs; ++run) {
        double programFrame = -1, referenceAt = -1, programStart = 0;
        std::string text, referenceText;
        for (int turn = 0; turn < 2; ++turn) {
            double start = 0;
            if ((turn == 0) == (run % 2 == 0)) {
                text = StartOnce(self,
                                 english ? std::vector<std::string>{"--child", "--english"}
                                         : std::vector<std::string>{"--child"},
                                 programStart);
                const double at = Field(text, "first_frame_at");
                programFrame = at < 0 ? -1 : at - programStart;
            } else {
                referenceText = StartOnce(reference, {}, start);
                const double at = Field(referenceText, "first_frame_at");
                referenceAt = at < 0 ? -1 : at - start;
            }
        }
        if (programFrame < 0 || referenceAt < 0) {
            std::fprintf(stderr, "run %d: no first frame reported by the %s\n", run + 1,
                         programFrame < 0 ? "program" : reference.c_str());
            return 1;
        }
        frame.push_back(programFrame);
        referenceFrame.push_back(referenceAt);
        ratio.push_back(programFrame / referenceAt);
        cpu.push_back(Field(text, "cpu_ms"));
        referenceCpu.push_back(Field(referenceText, "cpu_ms"));
        sw.push_back(Field(text, "switch_ms"));
        swPaint.push_back(Field(text, "switch_paint_ms"));
        std::printf("run %2d: main %6.1f  toolkit %6.1f  window built %6.1f  ", run + 1,
                    Field(text, "main_at") - programStart, Field(text, "application_at") - programStart,
                    Field(text, "form_at") - programStart);
        std::printf("first frame %7.1f ms (CPU %6.1f ms)  reference window %6.1f ms (CPU %6.1f ms)  ratio %.2f  "
                    "language switch "
                    "%6.1f ms (with repaint %6.1f ms)  tiles %.0f  web views %.0f\n",
                    frame.back(), cpu.back(), referenceFrame.back(), referenceCpu.back(), ratio.back(), sw.back(),
                    swPaint.back(), Field(text, "tiles"), Field(text, "web_views"));
    }
    // The first run reads the libraries from disk; the warm figures leave it out.
    const auto warm = [runs](const std::vector<double> &all) {
        return Median(std::vector<double>(all.begin() + (runs > 1 ? 1 : 0), all.end()));
    };
    std::printf("median first frame (warm, %d runs): %.1f ms, CPU time of the process by then %.1f ms\n",
                runs > 1 ? runs - 1 : 1, warm(frame), warm(cpu));
    std::printf("median first frame of the reference window: %.1f ms; program / reference: %.2f (median of the "
                "runs' ratios, range %.2f-%.2f)\n",
                warm(referenceFrame), warm(ratio), *std::min_element(ratio.begin(), ratio.end()),
                *std::max_element(ratio.begin(), ratio.end()));
    std::printf("median CPU time by the first frame, helper threads included: program %.1f ms, reference %.1f ms, "
                "ratio %.2f\n",
                warm(cpu), warm(referenceCpu), warm(cpu) / warm(referenceCpu));
    std::printf("median language switch: %.1f ms (with repaint %.1f ms)\n", Median(sw), Median(swPaint));
    std::printf("load average %.2f before, %.2f after\n", loadBefore, LoadAverage());
    return 0;
}
} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && std::strcmp(argv[1], "--child") == 0)
        return RunChild(argc, argv);
    if (argc > 2 && std::strcmp(argv[1], "--build-only") == 0)
        return RunBuildOnly(argc, argv, std::max(1, std::atoi(argv[2])));
    const bool english = std::strcmp(argv[argc - 1], "--english") == 0;
    const int runs = argc > 1 && argv[1][0] != '-' ? std::max(1, std::atoi(argv[1])) : 11;
    return RunParent("/proc/self/exe", runs, english);
}

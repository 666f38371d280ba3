// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The motion chart under load.
//
//   probe_chart [--rounds N] [--lang CODE]   one pointer move over the chart: the handler, the
//                                            readout and the repaint it causes, up to the pixels
//                                            in the window's back buffer; for comparison a
//                                            repaint of the whole chart. Medians in ms.
//   probe_chart --switch N                   one language switch of the whole main window with a
//                                            report shown and the chart open, through the seven
//                                            languages N times over. Medians in ms.
//   probe_chart --show [--lang CODE]         shows the page with a worked case, to look at.

#include "ProbeLoadCase.h"
#include "app/uMain.h"
#include "app/uStepTabWidget.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uMouseReceiveLayer.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QApplication>
#include <QChartView>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextStream>

#include <algorithm>
#include <ctime>
#include <unistd.h>
#include <vector>

namespace {
struct TRegionMeter : QObject
{
    qint64 pixels = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            for (const QRect &r : static_cast<QPaintEvent *>(event)->region())
                pixels += qint64(r.width()) * r.height();
        return false;
    }
};

// CPU time of the whole process, painting threads included: less disturbed than the wall
// clock when other work shares the machine.
double ProcessCpuMs()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

struct TSamples
{
    std::vector<double> wall, cpu;
    QElapsedTimer timer;
    double cpuStart = 0;

    void Start()
    {
        cpuStart = ProcessCpuMs();
        timer.start();
    }
    void Stop()
    {
        wall.push_back(timer.nsecsElapsed() / 1e6);
        cpu.push_back(ProcessCpuMs() - cpuStart);
    }
};

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(share * values.size()))];
}

double Median(const std::vector<double> &values)
{
    return Percentile(values, 0.5);
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// a = 2 m/s², v = 0.5 m/s, t1 = 0.25 s, 600 mm stroke of which 125 mm speeding up and braking.
void FillWorkedCase(TCaculate &record)
{
    record.JiaSuDu = 2;
    record.ZuiDaSuDu = 0.5;
    record.JiaSuShiJian = 0.25;
    record.YouXiaoXingCheng = 600;
    record.YiGeXingCheng = 125;
    record.YiGeXingChengShiJian = 1.45;
}

void ChooseLanguage(const QString &code)
{
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(code);
    InterfaceFontName = code == QStringLiteral("cn")   ? QStringLiteral("Microsoft YaHei")
                        : code == QStringLiteral("tw") ? QStringLiteral("Microsoft JhengHei")
                                                       : QStringLiteral("Verdana");
}

int RunPointerProbe(QApplication &app, int rounds, const QString &lang, bool show)
{
    ChooseLanguage(lang);
    TCaculate record;
    FillWorkedCase(record);
    TDataGraphsFrame frame(record);
    frame.setFont(QFont(InterfaceFontName));
    frame.TopLabel->setText(TranslateText(frame.TopLabel->text()));
    frame.PreSetupButton->setText(TranslateText(frame.PreSetupButton->text()));
    frame.TranslateSelf();
    frame.resize(1000, 560);
    frame.show();
    frame.GenerateGraphs();
    Settle();
    frame.ChartMouseMove({frame.XOfTime(0.6), frame.PlotRect().center().y()});
    Settle();
    if (show)
        return app.exec();

    QWidget *layer = frame.MouseMsgReceiveLayout;
    TRegionMeter meter;
    frame.Chart->viewport()->installEventFilter(&meter);
    const QRectF plot = frame.PlotRect();
    TSamples moves;
    for (int i = 0; i < rounds; ++i) {
        // Sweep to and fro across the plot, a few pixels per event as a hand moves.
        const int span = int(plot.width()) - 2;
        const int step = (i * 7) % (2 * span);
        const double x = plot.left() + 1 + (step < span ? step : 2 * span - step);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, plot.center().y()), layer->mapToGlobal(QPointF(x, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        moves.Start();
        QCoreApplication::sendEvent(layer, &move);
        QCoreApplication::sendPostedEvents();
        moves.Stop();
    }
    const qint64 movePixels = meter.pixels / std::max(1, rounds);
    meter.pixels = 0;
    TSamples full;
    const int fullRounds = std::max(1, rounds / 20);
    for (int i = 0; i < fullRounds; ++i) {
        full.Start();
        frame.Chart->viewport()->update();
        layer->update();
        QCoreApplication::sendPostedEvents();
        full.Stop();
    }
    const qint64 fullPixels = meter.pixels / fullRounds;

    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", chart " << frame.Chart->width() << "x"
        << frame.Chart->height() << ", " << rounds << " moves\n";
    out << "pointer move: median " << Median(moves.wall) << " ms wall, " << Median(moves.cpu) << " ms cpu; p90 "
        << Percentile(moves.wall, 0.9) << " ms wall; " << movePixels << " chart pixels repainted per move\n";
    out << "whole chart repaint: median " << Median(full.wall) << " ms wall, " << Median(full.cpu) << " ms cpu; "
        << fullPixels << " pixels\n";
    return 0;
}

// The probes' load case: sized, report shown, chart opened.
bool SizeAndOpenTheChart(TMainForm &form)
{
    if (!EnterProbeLoadCase(form))
        return false;
    form.ConfigFrame->CaculateAllButton->click();
    if (!form.ResultFrame->DataGraphsButton->isVisible())
        return false;
    form.ResultFrame->DataGraphsButton->click();
    Settle();
    TDataGraphsFrame *chart = form.DataGraphsFrame;
    chart->ChartMouseMove({chart->XOfTime(0.1), chart->PlotRect().center().y()});
    Settle();
    return form.TabControl->currentIndex() == 3;
}

int RunSwitchProbe(const QStringList &arguments, int rounds)
{
    TMainForm form(QLocale(QLocale::Chinese, QLocale::China), arguments);
    form.show();
    Settle();
    if (!SizeAndOpenTheChart(form)) {
        QTextStream(stderr) << "could not size the load case and open the chart\n";
        return 1;
    }
    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", " << rounds * 7
        << " switches on each page, with a report calculated\n";
    const auto measure = [&](const char *where) {
        TSamples switches, painted;
        for (int round = 0; round < rounds; ++round)
            for (int index : {1, 2, 3, 4, 5, 6, 0}) {
                switches.Start();
                painted.Start();
                form.LangComboBox->setCurrentIndex(index); // runs LangComboBoxChange
                switches.Stop();
                QCoreApplication::sendPostedEvents();
                painted.Stop();
                Settle(); // the report view loads its new page between switches
            }
        out << "language switch, " << where << ": median " << Median(switches.wall) << " ms wall, "
            << Median(switches.cpu) << " ms cpu; with its repaint " << Median(painted.wall) << " ms wall, "
            << Median(painted.cpu) << " ms cpu; max " << *std::max_element(painted.wall.begin(), painted.wall.end())
            << " ms wall\n";
    };
    measure("chart shown");
    form.DataGraphsFrame->PreSetupButton->click();
    Settle();
    measure("report shown");
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    SelectCanvas(HasCommandLineSwitch(arguments, QStringLiteral("-d2d")));
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    InitProcessTexts();
    QApplication app(argc, argv);
    InstallFontSubstitutes();

    int rounds = 2000;
    int switchRounds = 0;
    QString lang = QStringLiteral("cn");
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == QStringLiteral("--rounds"))
            rounds = arguments[i + 1].toInt();
        else if (arguments[i] == QStringLiteral("--lang"))
            lang = arguments[i + 1];
        else if (arguments[i] == QStringLiteral("--switch"))
            switchRounds = arguments[i + 1].toInt();
    }
    if (switchRounds > 0)
        return RunSwitchProbe({arguments.first()}, switchRounds);
    return RunPointerProbe(app, rounds, lang, arguments.contains(QStringLiteral("--show")));
}

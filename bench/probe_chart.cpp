// The work of one pointer move over the motion chart: the handler, the readout and the
// repaint it causes, up to the pixels in the window's back buffer. For comparison it also
// times a repaint of the whole chart.
//
//   probe_chart [--rounds N] [--lang CODE]   print medians in milliseconds
//   probe_chart --show [--lang CODE]         show the page with the worked case, to look at

#include "calc/uCaculate.h"
#include "common/uCommon.h"
#include "common/uDefVar.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uMouseReceiveLayer.h"

#include <QApplication>
#include <QChartView>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTextStream>

#include <algorithm>
#include <ctime>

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

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double Percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(share * values.size()))];
}

void FillWorkedCase(TCaculate &record)
{
    record.JiaSuDu = 2;
    record.ZuiDaSuDu = 0.5;
    record.JiaSuShiJian = 0.25;
    record.YouXiaoXingCheng = 600;
    record.YiGeXingCheng = 125;
    record.YiGeXingChengShiJian = 1.45;
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}
} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args.append(QString::fromLocal8Bit(argv[i]));
    SetHardwareCanvas(HasCommandLineSwitch(args, QStringLiteral("-d2d")));
    QApplication app(argc, argv);
    InstallFontSubstitutes();
    const bool show = args.contains(QStringLiteral("--show"));
    int rounds = 2000;
    QString lang = QStringLiteral("cn");
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QStringLiteral("--rounds"))
            rounds = args[i + 1].toInt();
        if (args[i] == QStringLiteral("--lang"))
            lang = args[i + 1];
    }

    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(lang);
    InterfaceFontName = lang == QStringLiteral("cn")   ? QStringLiteral("Microsoft YaHei")
                        : lang == QStringLiteral("tw") ? QStringLiteral("Microsoft JhengHei")
                                                       : QStringLiteral("Verdana");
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
    std::vector<double> moves, moveCpu, full, fullCpu;
    QElapsedTimer timer;
    for (int i = 0; i < rounds; ++i) {
        // Sweep to and fro across the plot, a few pixels per event as a hand moves.
        const int span = int(plot.width()) - 2;
        const int step = (i * 7) % (2 * span);
        const double x = plot.left() + 1 + (step < span ? step : 2 * span - step);
        QMouseEvent move(QEvent::MouseMove, QPointF(x, plot.center().y()), layer->mapToGlobal(QPointF(x, 100)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        const double cpu = ProcessCpuMs();
        timer.start();
        QCoreApplication::sendEvent(layer, &move);
        QCoreApplication::sendPostedEvents();
        moves.push_back(timer.nsecsElapsed() / 1e6);
        moveCpu.push_back(ProcessCpuMs() - cpu);
    }
    const qint64 movePixels = meter.pixels / std::max(1, rounds);
    meter.pixels = 0;
    for (int i = 0; i < std::max(1, rounds / 20); ++i) {
        const double cpu = ProcessCpuMs();
        timer.start();
        frame.Chart->viewport()->update();
        layer->update();
        QCoreApplication::sendPostedEvents();
        full.push_back(timer.nsecsElapsed() / 1e6);
        fullCpu.push_back(ProcessCpuMs() - cpu);
    }
    const qint64 fullPixels = meter.pixels / std::max(1, rounds / 20);

    QTextStream out(stdout);
    out << "platform " << QGuiApplication::platformName() << ", chart " << frame.Chart->width() << "x"
        << frame.Chart->height() << ", " << rounds << " moves\n";
    out << "pointer move: median " << Median(moves) << " ms wall, " << Median(moveCpu) << " ms cpu; p90 "
        << Percentile(moves, 0.9) << " ms wall; " << movePixels << " chart pixels repainted per move\n";
    out << "whole chart repaint: median " << Median(full) << " ms wall, " << Median(fullCpu) << " ms cpu; "
        << fullPixels << " pixels\n";
    return 0;
}

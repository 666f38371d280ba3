#pragma once

// Shared by the first-report probe and its reference window: when the report's first
// line has reached the screen, read back from the display server, not from the toolkit.

#include "ProbeRuns.h"

#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>

// Resident memory of this process in kB (VmRSS), the helper processes of the browser not
// counted.
inline long ProbeResidentKb()
{
    FILE *status = std::fopen("/proc/self/status", "r");
    if (!status)
        return -1;
    char line[256];
    long kb = -1;
    while (std::fgets(line, sizeof line, status))
        if (std::strncmp(line, "VmRSS:", 6) == 0)
            kb = std::atol(line + 6);
    std::fclose(status);
    return kb;
}

// Polls the strip of the window where the report's title line is drawn until it holds
// dark pixels on white: the bold title in black on the report's page. A view that is
// still empty shows white (or black, before its first frame) there.
class TReportPixelWatch : public QObject
{
public:
    // `view` is the widget the report is shown in; `seen` runs once, with the time.
    TReportPixelWatch(QWidget *view, std::function<void(double)> seen)
        : FView(view)
        , FSeen(std::move(seen))
    {
        FTimer.setInterval(2);
        connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
        FTimer.start();
    }

private:
    void Poll()
    {
        if (!FView->isVisible())
            return;
        QWidget *window = FView->window();
        const QPoint at = FView->mapTo(window, QPoint(0, 0));
        const QPixmap strip = window->screen()->grabWindow(window->winId(), at.x(), at.y(), FView->width(), 40);
        const QImage image = strip.toImage().convertToFormat(QImage::Format_RGB32);
        int dark = 0, light = 0;
        for (int y = 0; y < image.height(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                dark += qGray(row[x]) < 96;
                light += qGray(row[x]) > 224;
            }
        }
        // Some glyphs on a white page: not a stray line, not a view still black.
        if (dark >= 40 && light > image.width() * image.height() / 2) {
            FTimer.stop();
            FSeen(ProbeNowMs());
        }
    }

    QWidget *FView;
    std::function<void(double)> FSeen;
    QTimer FTimer;
};

// The longest time the event loop did not come round once `counts` holds (the window is
// up): how long a user's click or key would have waited while the program was idle.
class TStallMeter : public QObject
{
public:
    explicit TStallMeter(std::function<bool()> counts)
    {
        FTimer.setInterval(5);
        connect(&FTimer, &QTimer::timeout, this, [this, counts = std::move(counts)] {
            const double now = ProbeNowMs();
            if (FLast > 0)
                FLongest = std::max(FLongest, now - FLast - FTimer.interval());
            FLast = counts() ? now : 0;
        });
        FTimer.start();
    }
    void Stop() { FTimer.stop(); }
    double LongestMs() const { return FLongest; }

private:
    QTimer FTimer;
    double FLast = 0;
    double FLongest = 0;
};

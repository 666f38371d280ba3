// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Shared by the first-report probe and its reference window: when the report's first
// line has reached the screen, read back from the display server, not from the toolkit.

#include "ProbeRuns.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <functional>
#include <vector>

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

// Where the dark pixels of a picture are, straight lines left out: the columns and rows
// that are dark over most of the picture are a view's frame or a rule, never a glyph.
struct TInk
{
    QRect Box;                // bounding box of the ink; empty when there is none
    std::vector<int> Columns; // dark pixels in each column of the box
    int Light = 0;            // white-ish pixels of the whole picture

    static bool Dark(QRgb pixel) { return qGray(pixel) < 128; }

    explicit TInk(const QImage &picture)
    {
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const int w = image.width(), h = image.height();
        std::vector<int> perColumn(size_t(std::max(w, 0))), perRow(size_t(std::max(h, 0)));
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                perColumn[size_t(x)] += Dark(row[x]);
                perRow[size_t(y)] += Dark(row[x]);
                Light += qGray(row[x]) > 224;
            }
        }
        auto line = [](int count, int length) { return count * 5 >= length * 4; };
        int left = w, right = -1, top = h, bottom = -1;
        for (int y = 0; y < h; ++y) {
            if (line(perRow[size_t(y)], w))
                continue;
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (Dark(row[x]) && !line(perColumn[size_t(x)], h)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        }
        if (right < 0)
            return;
        Box = QRect(QPoint(left, top), QPoint(right, bottom));
        for (int x = left; x <= right; ++x)
            Columns.push_back(line(perColumn[size_t(x)], h) ? 0 : perColumn[size_t(x)]);
    }
};

// How alike two column profiles are, the second stretched to the first's length: the
// correlation of their ink, 1 for the same shape.
inline double ProfileLikeness(const std::vector<int> &a, const std::vector<int> &b)
{
    const size_t n = a.size();
    if (n < 2 || b.size() < 2)
        return 0;
    std::vector<double> stretched(n);
    for (size_t i = 0; i < n; ++i)
        stretched[i] = b[std::min(b.size() - 1, i * b.size() / n)];
    double meanA = 0, meanB = 0;
    for (size_t i = 0; i < n; ++i) {
        meanA += a[i];
        meanB += stretched[i];
    }
    meanA /= double(n);
    meanB /= double(n);
    double ab = 0, aa = 0, bb = 0;
    for (size_t i = 0; i < n; ++i) {
        ab += (a[i] - meanA) * (stretched[i] - meanB);
        aa += (a[i] - meanA) * (a[i] - meanA);
        bb += (stretched[i] - meanB) * (stretched[i] - meanB);
    }
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

// Polls the strip of the window where the report's title is drawn until it shows that
// title: ink of the title's width and height on a white page, its columns shaped like the
// title's glyphs as the toolkit draws them in the report's face (bold, 20 px). An empty
// view (white, or black before its first frame), its frame line, or a page still without
// its text never match.
class TReportPixelWatch : public QObject
{
public:
    static constexpr int StripHeight = 40;

    // `view` is the widget the report is shown in, `title` the report's title line and
    // `family` the face the report is drawn in; `seen` runs once, with the time. Where
    // `savePath` is given, the strip decided on (or the last one, when none matched before
    // the probe gave up) is saved there as a picture.
    TReportPixelWatch(QWidget *view, const QString &title, const QString &family, std::function<void(double)> seen,
                      QString savePath = {})
        : FView(view)
        , FTitle(TitleInk(title, family))
        , FSeen(std::move(seen))
        , FSavePath(std::move(savePath))
    {
        FTimer.setInterval(2);
        connect(&FTimer, &QTimer::timeout, this, [this] { Poll(); });
        FTimer.start();
    }

    ~TReportPixelWatch() override
    {
        if (FTimer.isActive())
            SaveStrip();
    }

    // Whether `strip` shows the title `title` drawn as TitleInk draws it.
    static bool ShowsTitle(const QImage &strip, const TInk &title)
    {
        const TInk ink(strip);
        if (ink.Box.isEmpty() || title.Box.isEmpty() || ink.Light < strip.width() * strip.height() / 2)
            return false;
        const double wide = double(ink.Box.width()) / title.Box.width();
        const double high = double(ink.Box.height()) / title.Box.height();
        return wide > 0.85 && wide < 1.15 && high > 0.75 && high < 1.35 &&
               ProfileLikeness(title.Columns, ink.Columns) > 0.6;
    }

    // The title's ink as the toolkit draws it in the report's title face.
    static TInk TitleInk(const QString &title, const QString &family)
    {
        QFont font(family);
        font.setBold(true);
        font.setPixelSize(20);
        const QFontMetrics metrics(font);
        QImage image(metrics.horizontalAdvance(title) + 8, StripHeight, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(4, 4 + metrics.ascent(), title);
        painter.end();
        return TInk(image);
    }

private:
    void Poll()
    {
        if (!FView->isVisible())
            return;
        QWidget *window = FView->window();
        const QPoint at = FView->mapTo(window, QPoint(0, 0));
        FStrip = window->screen()
                     ->grabWindow(window->winId(), at.x(), at.y(), FView->width(), StripHeight)
                     .toImage()
                     .convertToFormat(QImage::Format_RGB32);
        if (ShowsTitle(FStrip, FTitle)) {
            FTimer.stop();
            const double seen = ProbeNowMs();
            SaveStrip();
            FSeen(seen);
        }
    }

    void SaveStrip() const
    {
        if (!FSavePath.isEmpty() && !FStrip.save(FSavePath))
            std::fprintf(stderr, "could not save the strip to %s\n", qPrintable(FSavePath));
    }

    QWidget *FView;
    TInk FTitle;
    std::function<void(double)> FSeen;
    QString FSavePath;
    QImage FStrip;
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

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/FastestMove.h"

#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QWidget>

#include <optional>

// The operating window of a sizing: the plane of maximum speed (mm/s) and acceleration
// (m/s²), the region where every rule and check passes shaded, each boundary in the
// colour of the check or rule that draws it, lines of equal single-stroke time, the
// entered move and the fastest. The pointer reads out the move under it; a click chooses
// it. Drawn by hand, so that it paints in a few milliseconds and prints the same.
class TOperatingWindowChart : public QWidget
{
    Q_OBJECT

public:
    explicit TOperatingWindowChart(QWidget *parent = nullptr);

    // Maps the record's configuration and load case (sized) around its entered move.
    void ShowSizing(const TCaculate &record);
    bool HasSizing() const { return FHasSizing; }
    const TOperatingWindow &Window() const { return FWindow; }
    const std::optional<TMove> &Fastest() const { return FFastest; }
    // The move as entered: acceleration in m/s², speed in mm/s.
    QPointF Entered() const { return {FEnteredSpeed, FEnteredAccel}; }

    // The plot inside the axes for a chart of the given size, and the place of a move on it.
    QRectF PlotRect(const QSizeF &size) const;
    QPointF PointOf(const QRectF &plot, double speed, double accel) const;
    double SpeedAt(const QRectF &plot, double x) const;
    double AccelAt(const QRectF &plot, double y) const;
    double SpeedRange() const { return FSpeedMax; } // mm/s at the right end of the axis
    double AccelRange() const { return FAccelMax; } // m/s² at the top of the axis

    // What the pointer shows at a move: speed, acceleration, the single-stroke time where
    // the move reaches its speed, and the checks that fail there.
    QString ReadoutAt(double speed, double accel);
    QString ReadoutText() const { return FReadout; }

    // The chart without the pointer and with the caption over it (the readout on screen,
    // a title in a picture), for the screen, saving and copying.
    void Render(QPainter &painter, const QSizeF &size, const QString &caption) const;
    QByteArray Svg(const QString &title) const;
    QImage Image(const QString &title) const; // at twice the size on screen

    void TranslateSelf();

signals:
    // A click on the plot: the move under the pointer, rounded to three digits.
    void MoveChosen(double accel, double speed);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void FitRanges();
    void DrawRegion(QPainter &painter, const QRectF &plot) const;
    void DrawTimeLines(QPainter &painter, const QRectF &plot) const;
    void DrawBoundaries(QPainter &painter, const QRectF &plot) const;
    void DrawAxes(QPainter &painter, const QRectF &plot) const;
    void DrawPoints(QPainter &painter, const QRectF &plot) const;
    void DrawLegend(QPainter &painter, const QRectF &area) const;
    // The speed up to which the region reaches (mm/s).
    double RegionEnd() const;

    TCaculate FProbe;
    TOperatingWindow FWindow;
    std::optional<TMove> FFastest;
    bool FHasSizing = false;
    double FEnteredAccel = 0;
    double FEnteredSpeed = 0;
    double FSpeedMax = 1000;
    double FAccelMax = 10;
    std::optional<QPointF> FPointer; // over the plot, in widget coordinates
    QString FReadout;
};

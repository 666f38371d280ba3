// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/MotionProfile.h"

#include <QByteArray>
#include <QImage>
#include <QWidget>

class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QPainter;
class QPushButton;
class QValueAxis;
class TCaculate;
class TMouseReceiveLayer;

// The chart page: speed and acceleration of the slide over one stroke, with a cursor line
// that follows the pointer and a readout of time, speed and acceleration under it.
class TDataGraphsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDataGraphsFrame(TCaculate &record, QWidget *parent = nullptr);

    QWidget *TopLayout = nullptr;
    QLabel *TopLabel = nullptr;             // "单程时间图"
    QPushButton *PreSetupButton = nullptr;  // "上一步"
    QPushButton *SaveChartButton = nullptr; // beyond the language tables: the chart as PNG or SVG
    QChartView *Chart = nullptr;
    QLineSeries *SpeedSeries = nullptr;            // left axis
    QLineSeries *AcceleratedSpeedSeries = nullptr; // right axis
    QValueAxis *LeftAxis = nullptr;
    QValueAxis *RightAxis = nullptr;
    QValueAxis *BottomAxis = nullptr;
    TMouseReceiveLayer *MouseMsgReceiveLayout = nullptr; // takes the pointer over the chart
    QLabel *ValueLabel = nullptr;                        // the readout

    // Rebuilds both curves from the record's last results.
    void GenerateGraphs();
    void SetChartVisible(bool visible);
    void PreSetupButtonClick() {}
    // Series and axis titles and the readout in the current language.
    void TranslateSelf();
    // The chart as a vector drawing and as a picture (see uChartPicture.h).
    QByteArray ChartSvg() const;
    QImage ChartImage() const;
    // Puts the chart on the clipboard, as a picture and as SVG.
    void CopyChart() const;

    // The pointer moved to (x, y) of the receiving layer.
    void ChartMouseMove(const QPointF &position);
    // Shows the profile at t seconds in the readout.
    void ShowValuesAt(double t);
    // The area inside the axes, in the receiving layer's coordinates.
    QRectF PlotRect() const;
    // Horizontal position in the receiving layer of a time on the bottom axis, and back.
    double XOfTime(double t) const;
    double TimeOfX(double x) const;
    // Where the cursor line stands, in the receiving layer's coordinates.
    double CursorX() const { return DAX1; }
    const TMotionProfile &Profile() const { return FProfile; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildTopBar();
    void BuildChart();
    void ChartPaint(QPainter &painter);
    void MouseMsgReceiveLayoutResize();
    void RepaintCursorStrip(double x);
    void UpdateValueLabel();
    // Ranges that leave the axis end margins free of data, for the current plot size.
    void FitAxisRanges();
    void FitAxesTo(const QSizeF &plot);

    TCaculate &FRecord;
    TMotionProfile FProfile;
    bool FHasData = false;
    bool FFitting = false;
    bool FRefitPending = false;

    double OldX = 0;
    double DAX1 = 0;
    bool FCursorLineShown = false; // once the pointer has been over the plot
    QString RunTimeStr;
    QString SpeedValueStr;
    QString AcceleratedSpeedValueStr;
};

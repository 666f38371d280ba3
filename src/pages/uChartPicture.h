// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class QChartView;

// The motion chart as a picture to keep or hand on, drawn from the chart itself (not a
// screenshot of the window): without the cursor line and the readout, at the size it
// has on the page (or a sensible one where the page has not been laid out yet).

// A vector drawing: axes, curves, titles and legend as SVG shapes and text.
QByteArray ChartSvg(QChartView *chart, const QString &title);
// A picture at twice the size on the page, for sharp printing and slides.
QImage ChartImage(QChartView *chart);

// The step between axis labels: 1, 2 or 5 times a power of ten, not below rough.
double NiceAxisStep(double rough);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A transparent layer laid over a chart: it takes the pointer in the chart's place and
// draws on top of whatever the chart painted beneath it. The owner supplies what happens
// on a pointer move, on a resize and after the chart has painted.
class TMouseReceiveLayer : public QWidget
{
    Q_OBJECT

public:
    explicit TMouseReceiveLayer(QWidget *parent = nullptr);

    std::function<void(const QPointF &)> OnMouseMove;
    std::function<void()> OnResize;
    std::function<void(QPainter &)> OnPaint;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uMouseReceiveLayer.h"

#include <QMouseEvent>
#include <QPainter>

TMouseReceiveLayer::TMouseReceiveLayer(QWidget *parent)
    : QWidget(parent)
{
    // Moves without a pressed button count too: the cursor line follows a hovering pointer.
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TMouseReceiveLayer::mouseMoveEvent(QMouseEvent *event)
{
    if (OnMouseMove)
        OnMouseMove(event->position());
}

void TMouseReceiveLayer::resizeEvent(QResizeEvent *)
{
    if (OnResize)
        OnResize();
}

void TMouseReceiveLayer::paintEvent(QPaintEvent *)
{
    if (!OnPaint)
        return;
    QPainter painter(this);
    OnPaint(painter);
}

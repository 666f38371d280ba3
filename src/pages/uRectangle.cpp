// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uRectangle.h"

#include <QPainter>

TRectangle::TRectangle(QWidget *parent, QColor fill)
    : QWidget(parent)
    , FFill(fill)
{
    // The opacity starts at 1.0, so only the fill's alpha decides here whether the toolkit may
    // skip drawing what lies behind.
    setAttribute(Qt::WA_OpaquePaintEvent, fill.alpha() == 255);
}

void TRectangle::SetFill(QColor fill)
{
    FFill = fill;
    // Opaque only when both the fill is solid and the opacity is full: a fill painted at lower
    // opacity lets the parent show through.
    setAttribute(Qt::WA_OpaquePaintEvent, fill.alpha() == 255 && FOpacity >= 1.0);
    update();
}

void TRectangle::SetBorder(TSides sides, QColor colour)
{
    FSides = sides;
    FBorder = colour;
    update();
}

void TRectangle::SetOpacity(double opacity)
{
    FOpacity = qBound(0.0, opacity, 1.0);
    setAttribute(Qt::WA_OpaquePaintEvent, FFill.alpha() == 255 && FOpacity >= 1.0);
    update();
}

void TRectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(FOpacity);
    const QRect r = rect();
    painter.fillRect(r, FFill);
    // With no border sides the fill is the whole paint.
    if (FSides == TSide::None)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(FBorder);
    if (FSides.testFlag(TSide::Top))
        painter.drawRect(0, 0, r.width(), 1);
    if (FSides.testFlag(TSide::Bottom))
        painter.drawRect(0, r.height() - 1, r.width(), 1);
    if (FSides.testFlag(TSide::Left))
        painter.drawRect(0, 0, 1, r.height());
    if (FSides.testFlag(TSide::Right))
        painter.drawRect(r.width() - 1, 0, 1, r.height());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uStepTabBar.h"

#include "pages/uPageParts.h"

#include <QPainter>

namespace {
constexpr int TabWidth = 250;
constexpr int TabHeight = 36;
const QColor IdleFill(0xF5, 0xF5, 0xF5);
const QColor Separator(0xDD, 0xDD, 0xDD);
const QColor Accent(0xFF, 0x8C, 0x1A);
} // namespace

TStepTabBar::TStepTabBar(QWidget *parent)
    : QTabBar(parent)
{
    setExpanding(true);
    setDrawBase(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideRight);
    setFocusPolicy(Qt::NoFocus);
    // Headers ignore the mouse: clicks and the wheel never change the step.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font = this->font();
    font.setPixelSize(18);
    setFont(font);
}

QSize TStepTabBar::tabSizeHint(int) const
{
    // 250 wide in the layout; stretched to share the full width of the bar.
    const int shared = count() > 0 ? width() / count() : TabWidth;
    return {qMax(TabWidth / 4, shared > 0 ? shared : TabWidth), TabHeight};
}

QSize TStepTabBar::sizeHint() const
{
    return {count() * TabWidth, TabHeight};
}

QSize TStepTabBar::minimumSizeHint() const
{
    return {count() * 40, TabHeight};
}

void TStepTabBar::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), IdleFill);
    for (int i = 0; i < count(); ++i) {
        const QRect r = tabRect(i);
        const bool current = i == currentIndex();
        if (current) {
            painter.fillRect(r, Qt::white);
            painter.fillRect(QRect(r.left(), r.bottom() - 2, r.width(), 3), Accent);
        } else {
            painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), Separator);
        }
        if (i > 0)
            painter.fillRect(QRect(r.left(), r.top() + 8, 1, r.height() - 16), Separator);
        painter.setFont(TabFont(i));
        painter.setPen(current ? QColor(0x33, 0x33, 0x33) : TextGrey);
        painter.drawText(r, Qt::AlignCenter, tabText(i));
    }
}

QFont TStepTabBar::TabFont(int index) const
{
    // A header too long for a narrow window takes a smaller font rather than being cut.
    QFont font = this->font();
    font.setBold(index == currentIndex());
    const int room = tabRect(index).width() - 12;
    while (font.pixelSize() > 10 && QFontMetrics(font).horizontalAdvance(tabText(index)) > room)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

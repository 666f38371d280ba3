// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uFitLabel.h"

#include <QPainter>

namespace {
// Pixels kept free at both sides of the contents rect; Fits and paintEvent both subtract it, so
// the area measured is the area drawn into.
constexpr int Padding = 2;
// The loop in FittedFont stops at this pixel size, so a text that fits at no size is drawn at 8
// px, clipped.
constexpr int SmallestPixelSize = 8;

// The text as drawn: a line may break only outside brackets, so that "[4P(4 pc slide
// block)]" or "(D)Drive journal position" never break inside their brackets.
QString WithBracketsKeptWhole(const QString &text)
{
    QString drawn = text;
    int depth = 0;
    // Square and round brackets share one depth count, so "[a)" also closes. A closing bracket at
    // depth 0 is skipped, so the depth never goes negative.
    for (QChar &c : drawn) {
        if (c == QLatin1Char('[') || c == QLatin1Char('('))
            ++depth;
        else if ((c == QLatin1Char(']') || c == QLatin1Char(')')) && depth > 0)
            --depth;
        else if (c == QLatin1Char(' ') && depth > 0)
            c = QChar(0x00A0);
    }
    return drawn;
}
} // namespace

TFitLabel::TFitLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
}

bool TFitLabel::Fits(const QFont &font, bool wrap) const
{
    const QRect area = contentsRect().adjusted(Padding, 0, -Padding, 0);
    const QFontMetrics metrics(font);
    if (!wrap)
        return metrics.horizontalAdvance(text()) <= area.width();
    // The wrapped text is measured with the same alignment and word-wrap flags and the same
    // no-break spaces as paintEvent uses. It fits only if both its width and its height fit the
    // area.
    const QRect needed = metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, WithBracketsKeptWhole(text()));
    return needed.width() <= area.width() && needed.height() <= area.height();
}

// The order of attempts is: one line at the current size, then wrapped at that size, then each
// smaller pixel size, one line before wrapped. If none fits, the font at the smallest size tried
// is returned.
QFont TFitLabel::FittedFont(bool *wrapped) const
{
    QFont font = this->font();
    if (wrapped)
        *wrapped = false;
    if (Fits(font, false))
        return font;
    if (Fits(font, true)) {
        if (wrapped)
            *wrapped = true;
        return font;
    }
    // A font set by point size has pixelSize() of -1, so the loop does not run; paintEvent never
    // gets here with such a font.
    for (int size = font.pixelSize() - 1; size >= SmallestPixelSize; --size) {
        font.setPixelSize(size);
        if (Fits(font, false))
            return font;
        if (Fits(font, true)) {
            if (wrapped)
                *wrapped = true;
            return font;
        }
    }
    return font;
}

void TFitLabel::paintEvent(QPaintEvent *event)
{
    // Point-sized fonts, empty texts and texts that already fit on one line take QLabel's own
    // painting.
    if (font().pixelSize() <= 0 || text().isEmpty() || Fits(font(), false)) {
        QLabel::paintEvent(event);
        return;
    }
    bool wrapped = false;
    const QFont fitted = FittedFont(&wrapped);
    QPainter painter(this);
    painter.setFont(fitted);
    painter.setPen(palette().color(foregroundRole()));
    const QRect area = contentsRect().adjusted(Padding, 0, -Padding, 0);
    // The label's alignment is kept. Word wrap is added only when FittedFont chose wrapped lines.
    painter.drawText(area, int(alignment()) | (wrapped ? int(Qt::TextWordWrap) : 0), WithBracketsKeptWhole(text()));
}

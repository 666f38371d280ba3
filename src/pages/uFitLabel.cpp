#include "pages/uFitLabel.h"

#include <QPainter>

namespace {
constexpr int Padding = 2;
constexpr int SmallestPixelSize = 8;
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
    const QRect needed = metrics.boundingRect(area, Qt::AlignCenter | Qt::TextWordWrap, text());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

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
    painter.drawText(area, int(alignment()) | (wrapped ? int(Qt::TextWordWrap) : 0), text());
}

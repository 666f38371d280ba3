// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uChartPicture.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGraphicsScene>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <cmath>

namespace {

// The part of the scene the chart covers. A chart whose page is not on screen has not been
// laid out (or not at its size): it is laid out here at a page's size first.
QRectF ChartArea(QChartView *view)
{
    QChart *chart = view->chart();
    if (!view->isVisible()) {
        chart->resize(QSizeF(1000, 560));
        // The axes, labels and legend find their places in the layout requests this posts.
        for (int pass = 0; pass < 3; ++pass)
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    return chart->sceneBoundingRect();
}

void Draw(QChartView *view, QPainter &painter, const QRectF &source, const QRectF &target)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(target, Qt::white);
    view->scene()->render(&painter, target, source);
}

// Other renderers know nothing of the substitutions the interface fonts go through here
// ("Microsoft YaHei" is drawn in the installed CJK face): each family the drawing names
// gets the face shown in its place as a fallback, so that no label loses its glyphs.
QByteArray WithFallbackFamilies(const QByteArray &svg)
{
    static const QRegularExpression named(QStringLiteral("font-family=\"([^\"',]+)\""));
    QString text = QString::fromUtf8(svg);
    QString out;
    qsizetype done = 0;
    for (auto it = named.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString family = match.captured(1);
        const QString shown = QFontInfo(QFont(family)).family();
        out += QStringView(text).mid(done, match.capturedStart() - done);
        out += shown.isEmpty() || shown == family
                   ? match.captured(0)
                   : QStringLiteral("font-family=\"'%1', '%2'\"").arg(family, shown.toHtmlEscaped());
        done = match.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out.toUtf8();
}

} // namespace

QByteArray ChartSvg(QChartView *view, const QString &title)
{
    const QRectF source = ChartArea(view);
    const QRectF target(QPointF(0, 0), source.size());
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(source.size().toSize());
    generator.setViewBox(target);
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        Draw(view, painter, source, target);
    }
    return WithFallbackFamilies(buffer.data());
}

QImage ChartImage(QChartView *view)
{
    const QRectF source = ChartArea(view);
    constexpr qreal scale = 2;
    QImage image((source.size() * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    QPainter painter(&image);
    Draw(view, painter, source, QRectF(QPointF(0, 0), source.size()));
    return image;
}

double NiceAxisStep(double rough)
{
    if (!(rough > 0) || !std::isfinite(rough))
        return 1;
    const double magnitude = std::pow(10.0, std::floor(std::log10(rough)));
    for (const double factor : {1.0, 2.0, 5.0})
        if (factor * magnitude >= rough * (1 - 1e-9))
            return factor * magnitude;
    return 10 * magnitude;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uOperatingWindowChart.h"

#include "calc/LoadCase.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "pages/uChartPicture.h"
#include "pages/uPageParts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using TKind = TJudgement::TKind;

// Each check and rule that bounds the region, in its own colour and line.
struct TBoundaryStyle
{
    // The judgement this style belongs to; StyleOf finds a style by this field alone.
    TKind Kind;
    QColor Colour;
    Qt::PenStyle Line;
    // Source text, marked for translation but left untranslated here; Name() translates it each
    // time it is used, so a change of language shows without rebuilding the table.
    const char *Name;
};
// The order here is the order of the legend after its first entry, the passing region.
const TBoundaryStyle Boundaries[] = {
    {TKind::BodyLoad, QColor(0xE6, 0x7E, 0x22), Qt::SolidLine, QT_TRANSLATE_NOOP("TOperatingWindowChart", "本体负载")},
    {TKind::MotorTorque, QColor(0x8E, 0x44, 0xAD), Qt::DashLine,
     QT_TRANSLATE_NOOP("TOperatingWindowChart", "电机扭矩")},
    {TKind::MotorSpeed, QColor(0x24, 0x71, 0xA3), Qt::SolidLine,
     QT_TRANSLATE_NOOP("TOperatingWindowChart", "电机转速")},
    {TKind::Acceleration, QColor(0xC0, 0x39, 0x2B), Qt::DashDotLine,
     QT_TRANSLATE_NOOP("TOperatingWindowChart", "加速时间")},
    {TKind::SingleStroke, QColor(0x22, 0x99, 0x54), Qt::SolidLine,
     QT_TRANSLATE_NOOP("TOperatingWindowChart", "有效行程")},
};
const QColor RegionColour(0xD5, 0xF0, 0xDC);
const QColor GridColour(0xEC, 0xEC, 0xEC);
const QColor AxisColour(0xA0, 0xA0, 0xA0);
const QColor TimeLineColour(0xB0, 0xB0, 0xB0);
const QColor PointColour(0x33, 0x33, 0x33);
const QColor FastestColour(0x11, 0x78, 0x3C);

// Room around the plot, in pixels: the readout above, the axis labels and titles left
// and below, the legend under them.
constexpr double LeftRoom = 62;
constexpr double RightRoom = 24;
constexpr double TopRoom = 34;
constexpr double BottomRoom = 44;
constexpr double LegendRowHeight = 22;
constexpr double LegendSwatch = 22;
// The acceleration axis divides this by 1.6, so its labels sit about 44 pixels apart rather than
// 70.
constexpr double LabelSpacing = 70; // wanted pixels between axis labels
// With 1.2, a region ending at 800 mm/s asks for 960 before RoundUp lifts it to a round number.
constexpr double Headroom = 1.2;    // the axes reach this much beyond what they show
// Used both for the shaded region, which stops at RegionEnd, and for the stroke boundary, which
// runs across the whole speed axis.
constexpr int RegionSamples = 160;  // points of the stroke's parabola along the region
constexpr int TimeLineSamples = 80;
// The lines of equal single-stroke time, as multiples of the shortest.
constexpr double TimeLineFactors[] = {1.1, 1.25, 1.5, 2, 3, 5};

QString Name(const TBoundaryStyle &style)
{
    return QCoreApplication::translate("TOperatingWindowChart", style.Name);
}

// A kind missing from Boundaries falls back to the first entry, the body load style.
const TBoundaryStyle &StyleOf(TKind kind)
{
    for (const TBoundaryStyle &style : Boundaries)
        if (style.Kind == kind)
            return style;
    return Boundaries[0];
}

QFont FontOf(int pixelSize, bool bold = false)
{
    QFont font(InterfaceFontName);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The value rounded to a few significant digits, for reading and for choosing.
double Significant(double value, int digits)
{
    // Rounds through text. With 3 digits, 123.456 gives 123 and 0.0012345 gives 0.00123, and 12345
    // passes through "1.23e+04" to give 12300.
    return QString::number(value, 'g', digits).toDouble();
}

QString Shown(double value, int digits = 3)
{
    return FormatGeneral(Significant(value, digits));
}

// A round number at or above the value: 1, 2 or 5 times a power of ten steps.
double RoundUp(double value)
{
    const double step = NiceAxisStep(value / 5);
    // The 1e-9 stops floating error from pushing a value already on a step one step up. If the
    // step is 200, then 1000 / 200 may come out as 5.000000001 and still gives 5 × 200 = 1000, and
    // 960 gives ceil(4.8) × 200 = 1000.
    return std::ceil(value / step - 1e-9) * step;
}

// The legend's entries: the passing region, then each boundary.
struct TLegendItem
{
    QString Text;
    QColor Colour;
    Qt::PenStyle Line; // Qt::NoPen for the region's swatch
};

QList<TLegendItem> LegendItems()
{
    // The region's entry comes first; it has Qt::NoPen, so DrawLegend fills its swatch instead of
    // drawing a line.
    QList<TLegendItem> items{{TOperatingWindowChart::tr("全部通过"), RegionColour, Qt::NoPen}};
    for (const TBoundaryStyle &style : Boundaries)
        items.append({Name(style), style.Colour, style.Line});
    return items;
}

// How many rows the legend takes at a width.
int LegendRows(double width)
{
    const QFontMetricsF metrics(FontOf(12));
    double x = 0;
    int rows = 1;
    for (const TLegendItem &item : LegendItems()) {
        const double itemWidth = LegendSwatch + 6 + metrics.horizontalAdvance(item.Text) + 18;
        if (x > 0 && x + itemWidth > width) {
            ++rows;
            x = 0;
        }
        x += itemWidth;
    }
    return rows;
}

} // namespace

TOperatingWindowChart::TOperatingWindowChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("OperatingWindowChart"));
    // With mouse tracking, a hover without a pressed button reaches mouseMoveEvent and refreshes
    // the readout.
    setMouseTracking(true);
    setMinimumSize(480, 320);
    // Render fills the whole widget white, so Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    TranslateSelf();
}

void TOperatingWindowChart::ShowSizing(const TCaculate &record)
{
    // FProbe starts as a copy of the record. ReadoutAt changes only its acceleration and speed, so
    // each probe is sized with the record's other inputs.
    FProbe = record;
    FEnteredAccel = record.JiaSuDu;
    // The record holds speed in the unit that SpeedInMetresPerSecond returns. The chart works in
    // mm/s, and ReadoutAt converts back.
    FEnteredSpeed = SpeedInMillimetresPerSecond(record.ZuiDaSuDu);
    // Every speed band, so that the guide's staircase runs across the whole plot.
    FWindow = TOperatingWindow::Map(record, std::numeric_limits<double>::infinity());
    // This may be empty when no move passes. The time lines, the diamond and the dialog's fastest
    // button all depend on it.
    FFastest = FindFastestMove(record);
    FHasSizing = true;
    // A pointer position kept from the previous ranges would mark a different move. Clearing it,
    // after FHasSizing is set, lets TranslateSelf put up the click hint.
    FPointer.reset();
    FitRanges();
    TranslateSelf();
    update();
}

void TOperatingWindowChart::FitRanges()
{
    // The acceleration limit just above zero speed, which is the top step of the staircase.
    const double accelTop = FWindow.AccelLimitAt(std::numeric_limits<double>::min());
    // The floors of 1.0 mm/s here and 0.01 m/s² below keep each range above zero even with an
    // empty region and a zero entered move, because PointOf, SpeedAt and AccelAt divide by these
    // ranges.
    FSpeedMax = RoundUp(Headroom * std::max({RegionEnd(), FEnteredSpeed, 1.0}));
    FAccelMax = RoundUp(Headroom * std::max({accelTop, FEnteredAccel, 0.01}));
}

double TOperatingWindowChart::RegionEnd() const
{
    const QList<TMove> moves = FWindow.BandMoves();
    // Zero when the window has no band moves, and DrawRegion then draws nothing.
    return moves.isEmpty() ? 0 : moves.last().Speed;
}

QRectF TOperatingWindowChart::PlotRect(const QSizeF &size) const
{
    // The legend wraps at the plot's width, which is the same width Render hands DrawLegend.
    const double legend = LegendRows(size.width() - LeftRoom - RightRoom) * LegendRowHeight;
    // The 10-pixel floor keeps width and height positive for SpeedAt and AccelAt to divide by on a
    // tiny widget.
    return QRectF(LeftRoom, TopRoom, std::max(10.0, size.width() - LeftRoom - RightRoom),
                  std::max(10.0, size.height() - TopRoom - BottomRoom - legend));
}

QPointF TOperatingWindowChart::PointOf(const QRectF &plot, double speed, double accel) const
{
    // A linear map with zero at the bottom-left corner and y growing downward. With plot left 62,
    // width 400 and FSpeedMax 1000, a speed of 250 lands at x = 62 + 0.25 × 400 = 162.
    return {plot.left() + speed / FSpeedMax * plot.width(), plot.bottom() - accel / FAccelMax * plot.height()};
}

double TOperatingWindowChart::SpeedAt(const QRectF &plot, double x) const
{
    return (x - plot.left()) / plot.width() * FSpeedMax;
}

double TOperatingWindowChart::AccelAt(const QRectF &plot, double y) const
{
    return (plot.bottom() - y) / plot.height() * FAccelMax;
}

QString TOperatingWindowChart::ReadoutAt(double speed, double accel)
{
    // This changes FProbe, which is why the method is not const. Every call sizes the probe again
    // at the given move.
    FProbe.JiaSuDu = accel;
    FProbe.ZuiDaSuDu = SpeedInMetresPerSecond(speed);
    QString message;
    // When sizing fails at this move, its message becomes the readout.
    if (!FProbe.CaculateSizing(message))
        return message;
    const TVerdicts verdicts = FProbe.Judge();
    // A stroke time is shown only where the single-stroke check passes, meaning the move reaches
    // its speed within the stroke.
    QString text = verdicts.Passed(TKind::SingleStroke)
                       ? tr("速度 %1 mm/s，加速度 %2 m/s²，单行程时间 %3 s")
                             .arg(Shown(speed), Shown(accel), Shown(FProbe.YiGeXingChengShiJian))
                       : tr("速度 %1 mm/s，加速度 %2 m/s²，有效行程内达不到该速度").arg(Shown(speed), Shown(accel));
    if (verdicts.AllPassed())
        return text + tr("；全部通过");
    QStringList failed;
    for (TKind kind : verdicts.Failed())
        failed << Name(StyleOf(kind));
    return text + tr("；未通过：%1").arg(failed.join(tr("、")));
}

void TOperatingWindowChart::TranslateSelf()
{
    // While the pointer is over the plot, the readout describes the move under it and is left
    // alone. Only without a pointer does it become the hint, or empty before any sizing.
    if (!FPointer)
        FReadout = FHasSizing ? tr("单击图中一点：以它的加速度和最大速度重新计算") : QString();
    update();
}

// --- Drawing ----------------------------------------------------------------------

void TOperatingWindowChart::Render(QPainter &painter, const QSizeF &size, const QString &caption) const
{
    // save and restore around the whole drawing leave the caller's painter as it was, which
    // matters for a painter that goes on drawing, as in paintEvent.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(QRectF(QPointF(0, 0), size), Qt::white);
    const QRectF plot = PlotRect(size);
    DrawAxes(painter, plot);
    if (FHasSizing) {
        painter.save();
        // The region, time lines and boundaries are computed up to 2 to 4 times the axis ranges.
        // The clip cuts them at the plot's edge with 1 pixel of slack. The points and their labels
        // are drawn after restore, so a label may run past the plot.
        painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
        DrawRegion(painter, plot);
        DrawTimeLines(painter, plot);
        DrawBoundaries(painter, plot);
        painter.restore();
        DrawPoints(painter, plot);
    }
    // The legend takes the strip below the axis titles, down to the bottom of the picture.
    DrawLegend(painter, QRectF(plot.left(), plot.bottom() + BottomRoom, plot.width(),
                               size.height() - plot.bottom() - BottomRoom));
    painter.setFont(FontOf(13));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    painter.drawText(QRectF(plot.left(), 0, size.width() - plot.left() - RightRoom, TopRoom - 4),
                     Qt::AlignLeft | Qt::AlignVCenter, caption);
    painter.restore();
}

void TOperatingWindowChart::DrawRegion(QPainter &painter, const QRectF &plot) const
{
    const double end = RegionEnd();
    // The negated test also returns when end is NaN.
    if (!(end > 0))
        return;
    // Under the smallest acceleration limit of each band, over the stroke's parabola.
    QPolygonF region;
    // The polygon runs left to right along the top of each band, a staircase of two points per
    // band, then back along the stroke's parabola. It closes without crossing itself.
    for (const TOperatingWindow::TBand &band : FWindow.BodyLoad) {
        if (band.SpeedLow >= end)
            break;
        // Each step is as high as the limit at the band's upper end, cut at the region's end. The
        // step is capped at twice the axis so no vertex goes far past the clip.
        const double accel = std::min(FWindow.AccelLimitAt(std::min(band.SpeedHigh, end)), FAccelMax * 2);
        region << PointOf(plot, band.SpeedLow, accel) << PointOf(plot, std::min(band.SpeedHigh, end), accel);
    }
    // Walking from the region's end back to zero speed closes the shape at the left edge.
    for (int i = RegionSamples; i >= 0; --i) {
        const double speed = end * i / RegionSamples;
        region << PointOf(plot, speed, FWindow.StrokeAccelMinAt(speed));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(RegionColour);
    painter.drawPolygon(region);
}

void TOperatingWindowChart::DrawTimeLines(QPainter &painter, const QRectF &plot) const
{
    // T = S / v + v / a: for one time the acceleration a = v / (T − S / v), from where it
    // grows without bound (v = S / T) to where the ramps fill the stroke (v = 2 S / T).
    const double stroke = FWindow.Stroke / 1000;
    const double shortest = FFastest ? FFastest->StrokeTime : 0;
    if (!(shortest > 0))
        return;
    painter.setFont(FontOf(11));
    for (double factor : TimeLineFactors) {
        // Times are rounded to two digits so the labels read round. A shortest time of 0.83 s at
        // factor 1.1 gives 0.913, shown as 0.91 s.
        const double time = Significant(shortest * factor, 2);
        QPolygonF line;
        for (int i = 0; i <= TimeLineSamples; ++i) {
            // Samples run from S / T at i = 0 to 2 S / T at i = 80. Squaring the fraction puts
            // more samples near S / T, where the acceleration climbs steeply. With S = 0.5 m and T
            // = 1 s, the speed goes from 0.5 to 1.0 m/s, and the last point has a = 1.0 / (1 −
            // 0.5) = 2 m/s².
            const double speed = stroke / time * (1 + std::pow(double(i) / TimeLineSamples, 2)); // m/s
            const double accel = speed / (time - stroke / speed);
            // At i = 0 the denominator is zero and the acceleration is infinite. This test drops
            // that point and any other point far above the axis.
            if (accel > FAccelMax * 4)
                continue;
            line << PointOf(plot, SpeedInMillimetresPerSecond(speed), accel);
        }
        if (line.size() < 2)
            continue;
        painter.setPen(QPen(TimeLineColour, 1, Qt::DotLine));
        painter.drawPolyline(line);
        painter.setPen(TimeLineColour.darker(130));
        const QPointF end = line.last();
        // The label sits at the line's fast end and is drawn only when that end lies inside the
        // plot.
        if (plot.contains(end))
            painter.drawText(end + QPointF(4, 12), Shown(time) + QStringLiteral(" s"));
    }
}

void TOperatingWindowChart::DrawBoundaries(QPainter &painter, const QRectF &plot) const
{
    // Flat caps end each dashed line exactly at its endpoints.
    auto pen = [](TKind kind) {
        const TBoundaryStyle &style = StyleOf(kind);
        QPen pen(style.Colour, 2, style.Line);
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    };
    painter.setBrush(Qt::NoBrush);
    // The guide's staircase over every speed band.
    QPolygonF guide;
    for (const TOperatingWindow::TBand &band : FWindow.BodyLoad) {
        // Both coordinates are capped at twice the axis. This also keeps a band whose upper speed
        // has no bound on the page.
        const double accel = std::min(band.BodyLoadAccel, FAccelMax * 2);
        guide << PointOf(plot, band.SpeedLow, accel) << PointOf(plot, std::min(band.SpeedHigh, FSpeedMax * 2), accel);
    }
    painter.setPen(pen(TKind::BodyLoad));
    painter.drawPolyline(guide);
    // Torque and acceleration time bound the acceleration alone, the motor speed the speed.
    for (const auto &[kind, accel] : {std::pair(TKind::MotorTorque, FWindow.TorqueAccelMax),
                                      std::pair(TKind::Acceleration, FWindow.AccelTimeAccelMax)}) {
        painter.setPen(pen(kind));
        painter.drawLine(PointOf(plot, 0, accel), PointOf(plot, FSpeedMax, accel));
    }
    painter.setPen(pen(TKind::MotorSpeed));
    painter.drawLine(PointOf(plot, FWindow.MotorSpeedMax, 0), PointOf(plot, FWindow.MotorSpeedMax, FAccelMax));
    // The ramps fit the stroke above its parabola.
    QPolygonF stroke;
    // Unlike the region, the stroke curve runs to the axis end and shows where the ramps fit at
    // speeds beyond the region.
    for (int i = 0; i <= RegionSamples; ++i) {
        const double speed = FSpeedMax * i / RegionSamples;
        stroke << PointOf(plot, speed, FWindow.StrokeAccelMinAt(speed));
    }
    painter.setPen(pen(TKind::SingleStroke));
    painter.drawPolyline(stroke);
}

void TOperatingWindowChart::DrawAxes(QPainter &painter, const QRectF &plot) const
{
    const QChar separator = DecimalSeparator();
    auto label = [separator](double value, double step) {
        // The number of decimals follows the step. A step of 0.5 has log10 of −0.30, which floors
        // to −1 and gives 1 decimal. A step of 200 gives 0 decimals. The 1e-9 keeps a log10(0.1)
        // that comes out just under −1 from asking for 2 decimals.
        const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
        return QString::number(value, 'f', decimals).replace(QLatin1Char('.'), separator);
    };
    painter.setFont(FontOf(11));
    const QFontMetricsF metrics(painter.font());
    // The step is chosen so labels fall about 70 pixels apart. For 1000 mm/s over 700 pixels,
    // NiceAxisStep is asked for 100.
    const double speedStep = NiceAxisStep(FSpeedMax * LabelSpacing / plot.width());
    // The tolerance keeps the label at FSpeedMax after floating error builds up in the sum.
    for (double speed = 0; speed <= FSpeedMax * (1 + 1e-9); speed += speedStep) {
        const double x = PointOf(plot, speed, 0).x();
        painter.setPen(GridColour);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        painter.setPen(TextGrey);
        const QString text = label(speed, speedStep);
        painter.drawText(QPointF(x - metrics.horizontalAdvance(text) / 2, plot.bottom() + 16), text);
    }
    const double accelStep = NiceAxisStep(FAccelMax * LabelSpacing / 1.6 / plot.height());
    for (double accel = 0; accel <= FAccelMax * (1 + 1e-9); accel += accelStep) {
        const double y = PointOf(plot, 0, accel).y();
        painter.setPen(GridColour);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(TextGrey);
        const QString text = label(accel, accelStep);
        painter.drawText(QPointF(plot.left() - 6 - metrics.horizontalAdvance(text), y + metrics.ascent() / 2 - 1),
                         text);
    }
    painter.setPen(QPen(AxisColour, 1));
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());
    painter.drawLine(plot.bottomLeft(), plot.topLeft());

    painter.setFont(FontOf(12, true));
    painter.setPen(TextGrey);
    const QString speedTitle = tr("最大速度") + QStringLiteral(" (mm/s)");
    painter.drawText(QRectF(plot.left(), plot.bottom() + 20, plot.width(), 20), Qt::AlignCenter, speedTitle);
    painter.save();
    // The axis title is drawn rotated a quarter turn, centred 14 pixels from the left edge, and
    // the restore undoes the turn.
    painter.translate(14, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, -10, plot.height(), 20), Qt::AlignCenter,
                     TranslateText(QStringLiteral("加速度")) + QStringLiteral(" (m/s²)"));
    painter.restore();
}

void TOperatingWindowChart::DrawPoints(QPainter &painter, const QRectF &plot) const
{
    painter.setFont(FontOf(12, true));
    const QPointF entered = PointOf(plot, FEnteredSpeed, FEnteredAccel);
    // Points are drawn outside the clip, so the entered move is tested against the plot, with 1
    // pixel of slack, to hide it when it lies off the axes.
    if (plot.adjusted(-1, -1, 1, 1).contains(entered)) {
        painter.setPen(QPen(PointColour, 2));
        painter.setBrush(Qt::white);
        painter.drawEllipse(entered, 5, 5);
        painter.drawText(entered + QPointF(9, -7), tr("输入值"));
    }
    if (!FFastest)
        return;
    const QPointF fastest = PointOf(plot, FFastest->Speed, FFastest->Acceleration);
    QPolygonF diamond{fastest + QPointF(0, -7), fastest + QPointF(7, 0), fastest + QPointF(0, 7),
                      fastest + QPointF(-7, 0)};
    painter.setPen(QPen(Qt::white, 1.5));
    painter.setBrush(FastestColour);
    painter.drawPolygon(diamond);
    painter.setPen(FastestColour);
    const QString text = tr("最快 %1 s").arg(Shown(FFastest->StrokeTime));
    // Beside the point, on the side the plot has room for.
    const double width = QFontMetricsF(painter.font()).horizontalAdvance(text);
    // The label goes right of the diamond when it fits before the plot's right edge, otherwise to
    // the left. Likewise it goes above the diamond unless that would cross the top, otherwise
    // below.
    const double x = fastest.x() + 10 + width < plot.right() ? fastest.x() + 10 : fastest.x() - 10 - width;
    const double y = fastest.y() - 10 > plot.top() + 12 ? fastest.y() - 10 : fastest.y() + 20;
    painter.drawText(QPointF(x, y), text);
}

void TOperatingWindowChart::DrawLegend(QPainter &painter, const QRectF &area) const
{
    painter.setFont(FontOf(12));
    const QFontMetricsF metrics(painter.font());
    double x = area.left();
    double y = area.top() + 4;
    for (const TLegendItem &item : LegendItems()) {
        const double itemWidth = LegendSwatch + 6 + metrics.horizontalAdvance(item.Text) + 18;
        // The wrapping here must match LegendRows, so that the rows drawn fit the height PlotRect
        // reserved.
        if (x > area.left() && x + itemWidth > area.right()) {
            x = area.left();
            y += LegendRowHeight;
        }
        const QRectF swatch(x, y + 4, LegendSwatch, 10);
        if (item.Line == Qt::NoPen) {
            painter.fillRect(swatch, item.Colour);
        } else {
            painter.setPen(QPen(item.Colour, 2, item.Line));
            painter.drawLine(QPointF(swatch.left(), swatch.center().y()), QPointF(swatch.right(), swatch.center().y()));
        }
        painter.setPen(TextGrey);
        painter.drawText(QPointF(x + LegendSwatch + 6, y + 4 + metrics.ascent() - 1), item.Text);
        x += itemWidth;
    }
}

// --- On screen ----------------------------------------------------------------------

void TOperatingWindowChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The on-screen caption is the readout. The cross-hair is added afterwards because Render
    // leaves out the pointer.
    Render(painter, size(), FReadout);
    if (FPointer) {
        const QRectF plot = PlotRect(size());
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1, Qt::DashLine));
        painter.drawLine(QPointF(FPointer->x(), plot.top()), QPointF(FPointer->x(), plot.bottom()));
        painter.drawLine(QPointF(plot.left(), FPointer->y()), QPointF(plot.right(), FPointer->y()));
    }
}

void TOperatingWindowChart::mouseMoveEvent(QMouseEvent *event)
{
    const QRectF plot = PlotRect(size());
    // Leaving the plot clears the pointer once, and TranslateSelf puts the hint back. Further
    // moves outside change only the cursor.
    if (!FHasSizing || !plot.contains(event->position())) {
        if (FPointer) {
            FPointer.reset();
            TranslateSelf();
        }
        setCursor(Qt::ArrowCursor);
        return;
    }
    setCursor(Qt::CrossCursor);
    FPointer = event->position();
    // The readout is recomputed, with a fresh sizing, on every move over the plot.
    FReadout = ReadoutAt(SpeedAt(plot, FPointer->x()), AccelAt(plot, FPointer->y()));
    update();
}

void TOperatingWindowChart::mouseReleaseEvent(QMouseEvent *event)
{
    const QRectF plot = PlotRect(size());
    if (!FHasSizing || event->button() != Qt::LeftButton || !plot.contains(event->position()))
        return;
    // The chosen move is rounded to three significant digits. A click on an axis, at zero speed or
    // zero acceleration, chooses nothing.
    const double speed = Significant(SpeedAt(plot, event->position().x()), 3);
    const double accel = Significant(AccelAt(plot, event->position().y()), 3);
    if (speed > 0 && accel > 0)
        emit MoveChosen(accel, speed);
}

void TOperatingWindowChart::leaveEvent(QEvent *)
{
    FPointer.reset();
    TranslateSelf();
}

// --- Pictures -----------------------------------------------------------------------

namespace {
// A chart not on screen (or not laid out) is drawn at a page's size.
QSizeF PictureSize(const QWidget *chart)
{
    // Pictures use the widget's current size while it is shown, and a fixed 900 × 560 otherwise.
    return chart->isVisible() ? QSizeF(chart->size()) : QSizeF(900, 560);
}
} // namespace

QByteArray TOperatingWindowChart::Svg(const QString &title) const
{
    const QSizeF size = PictureSize(this);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size.toSize());
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(title);
    {
        QPainter painter(&generator);
        Render(painter, size, title);
    }
    return buffer.data();
}

QImage TOperatingWindowChart::Image(const QString &title) const
{
    const QSizeF size = PictureSize(this);
    constexpr qreal scale = 2;
    // The image has twice the pixels. With its device pixel ratio set to 2, Render still works in
    // the same logical size and only the detail doubles. Render fills the background white, so the
    // image needs no clearing first.
    QImage image((size * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    QPainter painter(&image);
    Render(painter, size, title);
    return image;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uDataGraphsFrame.h"

#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uChartPicture.h"
#include "pages/uCommon.h"
#include "pages/uMouseReceiveLayer.h"
#include "pages/uPageParts.h"

#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QVBoxLayout>
#include <QValueAxis>

#include <cmath>

namespace {
// Height of the top bar; the chart takes all the remaining height through its stretch factor in
// the page layout.
constexpr int TopBarHeight = 36;
// Both top-bar buttons are made this wide. The save button's width is refitted from this base each
// time its text is translated.
constexpr int PreSetupButtonWidth = 120;
// Each curve's colour is also the title colour of the axis it is drawn against, which is how the
// reader pairs a curve with its scale.
const QColor SpeedColor(0x44, 0x66, 0xA3);
const QColor AccelerationColor(0xD1, 0x00, 0x00);
const QColor GridColor(0xE4, 0xE4, 0xE4);
const QColor AxisLineColor(0xA0, 0xA0, 0xA0);
const QColor CursorLineColor(0x30, 0x30, 0x30);

// Room kept free of data at each end of an axis, in pixels.
constexpr double VerticalAxisEndMargin = 100;
constexpr double BottomAxisEndMargin = 20;
// Wanted distance between axis labels, in pixels.
constexpr double HorizontalLabelSpacing = 80;
constexpr double VerticalLabelSpacing = 45;

// Where the readout starts. Once the layer is resized, only y is kept and x becomes
// ReadoutLeftShare of the layer width; for example, a layer 1000 px wide puts the readout at x =
// 80.
constexpr QPointF ReadoutStart(68, 20);
constexpr double ReadoutLeftShare = 0.08;
// Width of the strip repainted around the cursor line at its old and new position.
constexpr double CursorStripWidth = 2;

// The three %s are filled by FormatMessage with RunTimeStr, SpeedValueStr and
// AcceleratedSpeedValueStr, in that order.
const char ReadoutFormat[] = "时间：%ss  速度：%sm/s  加速度：%sm/s²";
// Shown in place of a value when the time under the pointer lies outside the stroke, or when the
// profile has no value at that time.
const char NoReadoutValue[] = " - ";

// A font of the interface family, sized in pixels rather than points, so chart text keeps its size
// in pixels.
QFont FontOf(int pixelSize, bool bold = false)
{
    QFont font(InterfaceFontName);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// Dynamic ticks anchored at 0 put the labels on multiples of the tick interval. The 0..1 range
// holds only until FitAxis is first given a plot size.
void StyleAxis(QValueAxis *axis, const QColor &titleColor)
{
    axis->setLabelsFont(FontOf(12));
    axis->setLabelsColor(TextGrey);
    axis->setTitleFont(FontOf(13, true));
    axis->setTitleBrush(titleColor);
    axis->setLinePen(QPen(AxisLineColor, 1));
    axis->setGridLinePen(QPen(GridColor, 1));
    axis->setMinorGridLineVisible(false);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setRange(0, 1);
}

// Sets the axis so that [lo, hi] fills its length less margin pixels at both ends,
// with labels on round values about spacing pixels apart.
void FitAxis(QValueAxis *axis, double lo, double hi, double pixels, double margin, double spacing)
{
    // There is nothing to fit while the axis has no length. A NaN size also returns here, because
    // a comparison with NaN is false.
    if (!(pixels > 0))
        return;
    // Equal ends, such as a zero acceleration, are spread half a unit apart so the scale has a
    // span; for example, 0..0 becomes -0.5..0.5.
    if (!(hi > lo)) {
        lo -= 0.5;
        hi += 0.5;
    }
    // A chart squeezed below the margins still shows its data across a third of its length.
    margin = std::min(margin, pixels / 3);
    // Example: lo 0, hi 2 s, 440 px and a 20 px margin give 2/400 = 0.005 s per pixel, so the axis
    // runs from -0.1 to 2.1.
    const double unitsPerPixel = (hi - lo) / (pixels - 2 * margin);
    const double min = lo - margin * unitsPerPixel;
    const double max = hi + margin * unitsPerPixel;
    // The raw step is the number of units in spacing pixels. With the example above and a spacing
    // of 80 px, that is 2.2 × 80 / 440 = 0.4, which NiceAxisStep then rounds.
    const double step = NiceAxisStep((max - min) * spacing / pixels);
    // Gives as many decimals as the step needs: a step of 0.5 gives floor(-0.30) = -1, so 1
    // decimal, and a step of 2 gives 0 decimals. The small offset stops an exact power of ten such
    // as 0.1 from gaining an extra decimal through rounding in log10.
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    // Each setter runs only when its value differs, so a pass that changes nothing leaves the
    // chart's layout as it is and lets FitAxisRanges stop.
    if (axis->min() != min || axis->max() != max)
        axis->setRange(min, max);
    if (axis->tickInterval() != step)
        axis->setTickInterval(step);
    // For example, 1 decimal gives the format "%.1f".
    const QString format = QStringLiteral("%.%1f").arg(decimals);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
}
} // namespace

// The readout shows dashes until the pointer first crosses the plot. TranslateSelf then gives the
// series, axes and save button their texts in the current language.
TDataGraphsFrame::TDataGraphsFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildTopBar();
    BuildChart();
    layout->addWidget(TopLayout);
    layout->addWidget(Chart, 1);

    RunTimeStr = SpeedValueStr = AcceleratedSpeedValueStr = QStringLiteral("-");
    UpdateValueLabel();
    TranslateSelf();
}

void TDataGraphsFrame::BuildTopBar()
{
    TopLayout = new QWidget(this);
    TopLayout->setObjectName(QStringLiteral("TopLayout"));
    TopLayout->setFixedHeight(TopBarHeight);
    // The bar fills its own white background instead of showing the page behind it.
    TopLayout->setAutoFillBackground(true);
    QPalette barPalette = TopLayout->palette();
    barPalette.setColor(QPalette::Window, Qt::white);
    TopLayout->setPalette(barPalette);
    auto *bar = new QGridLayout(TopLayout);
    bar->setContentsMargins(1, 1, 1, 1);

    TopLabel = new QLabel(QStringLiteral("单程时间图"), TopLayout);
    TopLabel->setObjectName(QStringLiteral("TopLabel"));
    QFont labelFont = TopLabel->font();
    labelFont.setPixelSize(16);
    TopLabel->setFont(labelFont);
    SetTextColour(TopLabel, TextGrey);
    TopLabel->setAlignment(Qt::AlignCenter);

    PreSetupButton = MakeToolButton(QStringLiteral("上一步"), PreSetupButtonWidth, TopLayout);
    PreSetupButton->setObjectName(QStringLiteral("PreSetupButton"));

    SaveChartButton = MakeToolButton(QString(), PreSetupButtonWidth, TopLayout);
    SaveChartButton->setObjectName(QStringLiteral("SaveChartButton"));
    // The text of this button is set by TranslateSelf, so it is created empty.
    SaveChartButton->setProperty(KeepTextProperty, true);

    // The title is centred over the whole bar, not over the room the buttons leave.
    bar->addWidget(TopLabel, 0, 0);
    // All three widgets share cell 0,0, so the buttons lie over the ends of the full-width centred
    // label.
    bar->addWidget(PreSetupButton, 0, 0, Qt::AlignLeft);
    bar->addWidget(SaveChartButton, 0, 0, Qt::AlignRight);

    // Ctrl+C anywhere on the page copies the chart.
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    // The shortcut is limited to this page and its children, so Ctrl+C elsewhere in the window
    // keeps its usual meaning.
    copy->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(copy, &QAction::triggered, this, &TDataGraphsFrame::CopyChart);
    addAction(copy);
}

void TDataGraphsFrame::BuildChart()
{
    // The chart is made without a parent; the QChartView it is handed to takes ownership of it.
    auto *chart = new QChart;
    chart->setTitle(QStringLiteral(" "));
    chart->setTitleFont(FontOf(12));
    chart->setDropShadowEnabled(false);
    chart->setBackgroundRoundness(0);
    chart->setAnimationOptions(QChart::NoAnimation);
    // Axis labels use the locale's number format, such as its decimal separator.
    chart->setLocalizeNumbers(true);
    // The readout has the row above the plot to itself.
    chart->setMargins(QMargins(8, 24, 8, 4));
    chart->legend()->setFont(FontOf(13));
    chart->legend()->setLabelColor(TextGrey);
    // The top row is the readout's; the legend sits under the time axis.
    chart->legend()->setAlignment(Qt::AlignBottom);

    // Several points share a time (the steps of the acceleration), so the series keep
    // the order they are given in.
    SpeedSeries = new QLineSeries(chart);
    SpeedSeries->setPen(QPen(SpeedColor, 2));
    SpeedSeries->setPointLabelsVisible(false);
    AcceleratedSpeedSeries = new QLineSeries(chart);
    AcceleratedSpeedSeries->setPen(QPen(AccelerationColor, 2));
    AcceleratedSpeedSeries->setPointLabelsVisible(false);
    // "-d2d" on the command line.
    if (HardwareCanvas()) {
        SpeedSeries->setUseOpenGL(true);
        AcceleratedSpeedSeries->setUseOpenGL(true);
    }
    chart->addSeries(SpeedSeries);
    chart->addSeries(AcceleratedSpeedSeries);

    BottomAxis = new QValueAxis(chart);
    LeftAxis = new QValueAxis(chart);
    RightAxis = new QValueAxis(chart);
    StyleAxis(BottomAxis, TextGrey);
    StyleAxis(LeftAxis, SpeedColor);
    StyleAxis(RightAxis, AccelerationColor);
    // One grid is enough; the right axis labels its own scale only.
    RightAxis->setGridLineVisible(false);
    chart->addAxis(BottomAxis, Qt::AlignBottom);
    chart->addAxis(LeftAxis, Qt::AlignLeft);
    chart->addAxis(RightAxis, Qt::AlignRight);
    // Both curves share the time axis. Speed is read against the left axis and acceleration
    // against the right one.
    SpeedSeries->attachAxis(BottomAxis);
    SpeedSeries->attachAxis(LeftAxis);
    AcceleratedSpeedSeries->attachAxis(BottomAxis);
    AcceleratedSpeedSeries->attachAxis(RightAxis);

    Chart = new QChartView(chart, this);
    Chart->setObjectName(QStringLiteral("Chart"));
    Chart->setRenderHint(QPainter::Antialiasing);
    Chart->setFrameShape(QFrame::Panel);
    Chart->setFrameShadow(QFrame::Raised);
    Chart->setRubberBand(QChartView::NoRubberBand);
    // The layer above takes the pointer; the chart itself neither zooms nor pans.
    Chart->setInteractive(false);
    // Caching the background keeps each repaint of the cursor strip from redrawing the white fill.
    Chart->setCacheMode(QGraphicsView::CacheBackground);
    Chart->setBackgroundBrush(Qt::white);
    // The filter lets eventFilter keep the pointer layer sized to the chart.
    Chart->installEventFilter(this);
    // Any change of the plot area, whether from a resize or from wider axis labels, refits the
    // axes. The layer is repainted so the cursor line spans the new plot height.
    connect(chart, &QChart::plotAreaChanged, this, [this] {
        FitAxisRanges();
        MouseMsgReceiveLayout->update();
    });

    MouseMsgReceiveLayout = new TMouseReceiveLayer(Chart);
    MouseMsgReceiveLayout->setObjectName(QStringLiteral("MouseMsgReceiveLayout"));
    // The layer only forwards its events; the pointer, resize and paint work is done by this
    // frame.
    MouseMsgReceiveLayout->OnMouseMove = [this](const QPointF &position) { ChartMouseMove(position); };
    MouseMsgReceiveLayout->OnResize = [this] { MouseMsgReceiveLayoutResize(); };
    MouseMsgReceiveLayout->OnPaint = [this](QPainter &painter) { ChartPaint(painter); };

    // The readout lives on the layer and lets the mouse through, so the pointer still reaches the
    // layer while over the text.
    ValueLabel = new QLabel(MouseMsgReceiveLayout);
    ValueLabel->setObjectName(QStringLiteral("ValueLabel"));
    ValueLabel->setProperty(KeepTextProperty, true);
    ValueLabel->setWordWrap(false);
    ValueLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    ValueLabel->setTextFormat(Qt::PlainText);
    QFont readoutFont = ValueLabel->font();
    readoutFont.setPixelSize(13);
    ValueLabel->setFont(readoutFont);
    SetTextColour(ValueLabel, QColor(0x33, 0x33, 0x33));
    ValueLabel->move(ReadoutStart.toPoint());
}

bool TDataGraphsFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The layer lies exactly over the chart, whatever the chart's size.
    if (watched == Chart && event->type() == QEvent::Resize) {
        MouseMsgReceiveLayout->setGeometry(Chart->rect());
        // Raising keeps the layer above the chart's viewport so the layer receives the pointer.
        MouseMsgReceiveLayout->raise();
    }
    return QWidget::eventFilter(watched, event);
}

// Must follow a calculation: the profile is built from the record's results. FHasData switches
// FitAxesTo from its 0..1 defaults to the profile's extents.
void TDataGraphsFrame::GenerateGraphs()
{
    FProfile = TMotionProfile::FromRecord(FRecord);
    SpeedSeries->replace(FProfile.SpeedPoints());
    AcceleratedSpeedSeries->replace(FProfile.AccelerationPoints());
    FHasData = true;
    FitAxisRanges();
}

void TDataGraphsFrame::SetChartVisible(bool visible)
{
    Chart->setVisible(visible);
}

void TDataGraphsFrame::TranslateSelf()
{
    const QString speed = TranslateText(QStringLiteral("速度"));
    const QString acceleration = TranslateText(QStringLiteral("加速度"));
    SpeedSeries->setName(speed);
    AcceleratedSpeedSeries->setName(acceleration);
    LeftAxis->setTitleText(speed + QStringLiteral("(m/s)"));
    RightAxis->setTitleText(acceleration + QStringLiteral("(m/s²)"));
    BottomAxis->setTitleText(TranslateText(QStringLiteral("时间")) + QStringLiteral("(s)"));
    UpdateValueLabel();
    // The series and axis titles go through TranslateText, while the button texts go through tr.
    SaveChartButton->setText(tr("保存图表"));
    SaveChartButton->setToolTip(tr("图表保存为PNG或SVG；Ctrl+C 复制"));
    FitToolButtonWidth(SaveChartButton, PreSetupButtonWidth);
}

QByteArray TDataGraphsFrame::ChartSvg() const
{
    return ::ChartSvg(Chart, TranslateText(QStringLiteral("单程时间图")));
}

QImage TDataGraphsFrame::ChartImage() const
{
    return ::ChartImage(Chart);
}

// The clipboard takes ownership of the mime data and gets both a bitmap and SVG, so the receiving
// program can use either.
void TDataGraphsFrame::CopyChart() const
{
    auto *data = new QMimeData;
    data->setImageData(ChartImage());
    data->setData(QStringLiteral("image/svg+xml"), ChartSvg());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TDataGraphsFrame::ChartMouseMove(const QPointF &position)
{
    // Off the plot, the line and the readout keep their last position; only the pointer shape is
    // restored.
    if (!PlotRect().contains(position)) {
        MouseMsgReceiveLayout->setCursor(Qt::ArrowCursor);
        return;
    }
    // Over the plot the cursor line stands in for the pointer.
    MouseMsgReceiveLayout->setCursor(Qt::BlankCursor);
    DAX1 = position.x();
    FCursorLineShown = true;
    // The old strip is repainted to erase the previous line, and the new strip to draw it at the
    // pointer.
    RepaintCursorStrip(OldX);
    RepaintCursorStrip(position.x());
    // Time is read at the whole pixel the line is drawn on, not at the pointer's fractional
    // position.
    ShowValuesAt(TimeOfX(std::round(position.x())));
    OldX = position.x();
}

void TDataGraphsFrame::ShowValuesAt(double t)
{
    const auto text = [](double value) {
        return value == TMotionProfile::NoValue ? QString::fromLatin1(NoReadoutValue) : FormatRounded(2, value);
    };
    // Outside 0..YiGeXingChengShiJian, all three values show the dash together, including the
    // time.
    if (t < 0 || t > FRecord.YiGeXingChengShiJian) {
        RunTimeStr = SpeedValueStr = AcceleratedSpeedValueStr = QString::fromLatin1(NoReadoutValue);
    } else {
        RunTimeStr = FormatRounded(2, t);
        SpeedValueStr = text(FProfile.SpeedAt(t));
        AcceleratedSpeedValueStr = text(FProfile.AccelerationAt(t));
    }
    UpdateValueLabel();
}

// The plot area is mapped from chart coordinates to the scene, through the view transform into
// viewport pixels, then offset into the view. The layer shares these coordinates because it covers
// the view exactly.
QRectF TDataGraphsFrame::PlotRect() const
{
    const QChart *chart = Chart->chart();
    const QRectF inScene = chart->mapRectToScene(chart->plotArea());
    return Chart->viewportTransform().mapRect(inScene).translated(Chart->viewport()->pos());
}

double TDataGraphsFrame::XOfTime(double t) const
{
    const QRectF plot = PlotRect();
    // Linear map, inverted by TimeOfX. For example, with an axis of -0.1..2.1 and a plot at left
    // 60 and 440 wide, t = 1 lands at 60 + 1.1/2.2 × 440 = 280.
    return plot.left() + (t - BottomAxis->min()) / (BottomAxis->max() - BottomAxis->min()) * plot.width();
}

double TDataGraphsFrame::TimeOfX(double x) const
{
    const QRectF plot = PlotRect();
    return BottomAxis->min() + (x - plot.left()) / plot.width() * (BottomAxis->max() - BottomAxis->min());
}

void TDataGraphsFrame::ChartPaint(QPainter &painter)
{
    // No line stands at the left edge before the pointer has been over the plot.
    if (!FCursorLineShown)
        return;
    const QRectF plot = PlotRect();
    // Without antialiasing, the one-pixel line stays sharp instead of blurring across two columns.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(CursorLineColor, 1, Qt::SolidLine));
    painter.drawLine(QPointF(DAX1, plot.top()), QPointF(DAX1, plot.bottom()));
}

void TDataGraphsFrame::MouseMsgReceiveLayoutResize()
{
    ValueLabel->move(int(std::lround(ReadoutLeftShare * MouseMsgReceiveLayout->width())), int(ReadoutStart.y()));
}

void TDataGraphsFrame::RepaintCursorStrip(double x)
{
    // The strip is the full layer height and centred on x. toAlignedRect rounds outwards, so x =
    // 100.3 repaints columns 99 to 101.
    const QRectF strip(x - CursorStripWidth / 2, 0, CursorStripWidth, MouseMsgReceiveLayout->height());
    MouseMsgReceiveLayout->update(strip.toAlignedRect());
}

void TDataGraphsFrame::UpdateValueLabel()
{
    ValueLabel->setText(
        FormatMessage(QString::fromUtf8(ReadoutFormat), {RunTimeStr, SpeedValueStr, AcceleratedSpeedValueStr}));
    // The label is not in a layout, so it must be resized after each new text or it would clip.
    ValueLabel->adjustSize();
}

void TDataGraphsFrame::FitAxisRanges()
{
    // New ranges may change the width of the axis labels and so the plot area again.
    if (FFitting) {
        FRefitPending = true;
        return;
    }
    // The guard clears FFitting on every return, so a later plot-area change can fit again.
    const QScopedValueRollback<bool> guard(FFitting, true);
    // A pass repeats only when it moved the plot area, or when a nested plotAreaChanged asked for
    // another fit. Four passes at most stop labels that keep changing width from looping forever.
    for (int pass = 0; pass < 4; ++pass) {
        FRefitPending = false;
        const QRectF plot = Chart->chart()->plotArea();
        FitAxesTo(plot.size());
        if (!FRefitPending && Chart->chart()->plotArea() == plot)
            break;
    }
}

void TDataGraphsFrame::FitAxesTo(const QSizeF &plot)
{
    // Without data, each axis fits a range of 1 unit.
    const double end = FHasData ? FProfile.EndTime() : 1;
    const double v = FHasData ? FProfile.MaxSpeed() : 1;
    const double a = FHasData ? std::abs(FProfile.Acceleration()) : 1;
    FitAxis(BottomAxis, 0, end, plot.width(), BottomAxisEndMargin, HorizontalLabelSpacing);
    // The speed axis always includes zero, so a small top speed is not drawn as if it started from
    // the bottom.
    FitAxis(LeftAxis, std::min(0.0, v), std::max(0.0, v), plot.height(), VerticalAxisEndMargin, VerticalLabelSpacing);
    // Symmetric around zero, so both speeding up and slowing down fit; for example, a = 2 gives
    // -2..2.
    FitAxis(RightAxis, -a, a, plot.height(), VerticalAxisEndMargin, VerticalLabelSpacing);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The motion chart page: curves, axis margins, cursor line and readout, translation.

#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uMouseReceiveLayer.h"

#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineSeries>
#include <QPaintEvent>
#include <QValueAxis>
#include <QtTest>

#include <cmath>

namespace {
// Source-language text of the readout; each %s takes one value in the order time, speed,
// acceleration, and init chooses "cn" so that the page shows exactly this text.
const QString ReadoutFormat = QStringLiteral("时间：%ss  速度：%sm/s  加速度：%sm/s²");

// a = 2 m/s², v = 0.5 m/s, t1 = 0.25 s over a 600 mm stroke of which 125 mm go to
// speeding up and braking: tc = 0.95 s, one stroke 1.45 s.
void FillWorkedCase(TCaculate &record)
{
    // With these fields t1 = v/a = 0.5/2 = 0.25 s, each ramp covers a·t1²/2 = 62.5 mm, the level
    // run covers 600 − 125 = 475 mm in 475/500 = 0.95 s, and 0.25 + 0.95 + 0.25 = 1.45 s; the
    // tests below expect the corners of the curves at exactly these times.
    record.JiaSuDu = 2;
    record.ZuiDaSuDu = 0.5;
    record.JiaSuShiJian = 0.25;
    record.YouXiaoXingCheng = 600;
    record.YiGeXingCheng = 125;
    record.YiGeXingChengShiJian = 1.45;
}

// Builds an expected readout from the same format the page uses, so every expectation below is in
// the source language and relies on init choosing it before each test.
QString Readout(const QString &time, const QString &speed, const QString &acceleration)
{
    return FormatMessage(ReadoutFormat, {time, speed, acceleration});
}

// Collects what a widget is asked to repaint.
class TPaintRecorder : public QObject
{
public:
    // Union of every paint region the filtered widget received while the recorder was installed.
    QRegion Painted;
    // Returns false so that each paint event still reaches the widget and the chart is drawn
    // normally while it is recorded.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent *>(event)->region();
        return false;
    }
};

// The sizes must match before the points are walked; each coordinate must then lie within an
// absolute 1e-12 of its expected value, so a corner at a wrong time fails.
void ComparePoints(const QList<QPointF> &actual, const QList<QPointF> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        QVERIFY2(std::abs(actual[i].x() - expected[i].x()) < 1e-12 && std::abs(actual[i].y() - expected[i].y()) < 1e-12,
                 qPrintable(QStringLiteral("point %1: (%2, %3)").arg(i).arg(actual[i].x()).arg(actual[i].y())));
    }
}
} // namespace

// Each test gets a fresh record and a fresh, shown frame from init, so a test that changes the
// language, the record or the size leaves nothing behind for the next.
class TestChart : public QObject
{
    Q_OBJECT

private:
    // cleanup releases the frame before the record the frame was constructed on.
    std::unique_ptr<TCaculate> FRecord;
    std::unique_ptr<TDataGraphsFrame> FFrame;

    // Runs three rounds of pending events, so that events posted while an earlier round is handled
    // also run before a test looks at the result.
    void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }

    // Pixel for a time: x rounded from XOfTime, y at the middle of the plot, so that every time
    // the tests use lands inside the plot.
    QPoint PointAtTime(double t) const
    {
        return QPoint(int(std::lround(FFrame->XOfTime(t))), int(FFrame->PlotRect().center().y()));
    }

    void MoveTo(const QPoint &position)
    {
        // The platform drops a move to where the pointer already is; come from one pixel below.
        QTest::mouseMove(FFrame->MouseMsgReceiveLayout, position + QPoint(0, 1));
        // The second move lands on the target itself; settling afterwards lets the readout, the
        // cursor line and their repaints follow before anything is checked.
        QTest::mouseMove(FFrame->MouseMsgReceiveLayout, position);
        Settle();
    }

private slots:
    // A fixed full stop makes readouts such as "0.1" and "0.25" independent of the system locale;
    // the built-in languages must be registered before any test chooses "eg" or "ru".
    void initTestCase()
    {
        SetDecimalSeparatorOverride(QLatin1Char('.'));
        RegisterBuiltInLanguages();
    }

    void init()
    {
        // Chosen again before every test because the translation test leaves another language
        // selected.
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
        FRecord = std::make_unique<TCaculate>();
        FillWorkedCase(*FRecord);
        FFrame = std::make_unique<TDataGraphsFrame>(*FRecord);
        // The size and the wait for exposure give the plot its real geometry, which XOfTime,
        // PlotRect and the margin checks read; the graphs are generated only afterwards.
        FFrame->resize(1000, 560);
        FFrame->show();
        QVERIFY(QTest::qWaitForWindowExposed(FFrame.get()));
        FFrame->GenerateGraphs();
        Settle();
    }

    void cleanup()
    {
        FFrame.reset();
        FRecord.reset();
    }

    void seriesFollowTheTrapezoidalProfile()
    {
        // The speed curve has its corners at 0, t1, t1 + tc and the stroke end; the acceleration
        // curve is a step, each jump stored as two points with the same time, eight points in all.
        ComparePoints(FFrame->SpeedSeries->points(), {{0, 0}, {0.25, 0.5}, {1.2, 0.5}, {1.45, 0}});
        ComparePoints(FFrame->AcceleratedSpeedSeries->points(),
                      {{0, 0}, {0, 2}, {0.25, 2}, {0.25, 0}, {1.2, 0}, {1.2, -2}, {1.45, -2}, {1.45, 0}});

        // Speed first, on the left axis; acceleration second, on the right one.
        const QChart *chart = FFrame->Chart->chart();
        // The chart's series order and each series' axes are compared as whole lists, so a swapped
        // attachment fails.
        QCOMPARE(chart->series(), (QList<QAbstractSeries *>{FFrame->SpeedSeries, FFrame->AcceleratedSpeedSeries}));
        QCOMPARE(FFrame->SpeedSeries->attachedAxes(), (QList<QAbstractAxis *>{FFrame->BottomAxis, FFrame->LeftAxis}));
        QCOMPARE(FFrame->AcceleratedSpeedSeries->attachedAxes(),
                 (QList<QAbstractAxis *>{FFrame->BottomAxis, FFrame->RightAxis}));
        QCOMPARE(FFrame->SpeedSeries->pen().color(), QColor(0x44, 0x66, 0xA3));
        QCOMPARE(FFrame->AcceleratedSpeedSeries->pen().color(), QColor(0xD1, 0x00, 0x00));

        // Opening the page again draws the new results, not both.
        FRecord->ZuiDaSuDu = 0.4;
        FRecord->JiaSuShiJian = 0.2;
        FRecord->YiGeXingCheng = 80;
        FFrame->GenerateGraphs();
        ComparePoints(FFrame->SpeedSeries->points(), {{0, 0}, {0.2, 0.4}, {1.5, 0.4}, {1.7, 0}});
        // Still eight points: regenerating replaces the acceleration curve instead of appending to
        // it.
        QCOMPARE(FFrame->AcceleratedSpeedSeries->points().size(), 8);
    }

    // Each phase owns its start time: at 0 the slide accelerates, at 0.25 it has reached v with no
    // acceleration, at 1.2 braking has begun. Midway values are 2·0.1 = 0.2 m/s and 0.5 − 2·(1.3 −
    // 1.2) = 0.3 m/s. After 1.45 s the profile still answers standstill at 1.9 s, and it has no
    // value before 0 or at 1.95 s.
    void profileValuesByInterval_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("acceleration");
        const double none = TMotionProfile::NoValue;
        QTest::newRow("before start") << -0.001 << none << none;
        QTest::newRow("start") << 0.0 << 0.0 << 2.0;
        QTest::newRow("accelerating") << 0.1 << 0.2 << 2.0;
        QTest::newRow("end of acceleration") << 0.25 << 0.5 << 0.0;
        QTest::newRow("start of braking") << 1.2 << 0.5 << -2.0;
        QTest::newRow("braking") << 1.3 << 0.3 << -2.0;
        QTest::newRow("stopped") << 1.45 << 0.0 << 0.0;
        QTest::newRow("standing") << 1.9 << 0.0 << 0.0;
        QTest::newRow("beyond") << 1.95 << none << none;
    }

    void profileValuesByInterval()
    {
        QFETCH(double, t);
        QFETCH(double, speed);
        QFETCH(double, acceleration);
        const TMotionProfile &profile = FFrame->Profile();
        // Speed comes from arithmetic (0.5 − 2·0.1 is not exact in binary), so it is compared
        // within a tolerance; the acceleration goes through QCOMPARE.
        QVERIFY(std::abs(profile.SpeedAt(t) - speed) < 1e-12);
        QCOMPARE(profile.AccelerationAt(t), acceleration);
    }

    // On both y axes the top of the value range sits 100 px below the top of the plot area and the
    // bottom 100 px above its bottom; time 0 and the stroke end sit 20 px inside the left and
    // right edges. The height check keeps the two 100 px margins from meeting.
    void axisEndsLeaveTheirMargins()
    {
        const QRectF plot = FFrame->PlotRect();
        QChart *chart = FFrame->Chart->chart();
        const auto yOf = [&](double value, QLineSeries *series) {
            return chart->mapToPosition(QPointF(0, value), series).y() - chart->plotArea().top();
        };
        QVERIFY(plot.height() > 300);
        QVERIFY(std::abs(yOf(0.5, FFrame->SpeedSeries) - 100) < 0.5);
        QVERIFY(std::abs(yOf(0, FFrame->SpeedSeries) - (plot.height() - 100)) < 0.5);
        QVERIFY(std::abs(yOf(2, FFrame->AcceleratedSpeedSeries) - 100) < 0.5);
        QVERIFY(std::abs(yOf(-2, FFrame->AcceleratedSpeedSeries) - (plot.height() - 100)) < 0.5);
        QVERIFY(std::abs(FFrame->XOfTime(0) - (plot.left() + 20)) < 0.5);
        QVERIFY(std::abs(FFrame->XOfTime(1.45) - (plot.right() - 20)) < 0.5);
    }

    // Times a little outside 0…1.45 s still fall inside the plot because of its 20 px side
    // margins, and they show spaced dashes; the shortest number text is expected ("2", not "2.0").
    // Past 1.45 s the readout shows dashes even though the profile still has values up to 1.9 s.
    void readoutFollowsThePointer_data()
    {
        QTest::addColumn<double>("t");
        QTest::addColumn<QString>("expected");
        QTest::newRow("accelerating") << 0.1 << Readout("0.1", "0.2", "2");
        QTest::newRow("constant speed") << 0.7 << Readout("0.7", "0.5", "0");
        QTest::newRow("left of zero") << -0.02 << Readout(" - ", " - ", " - ");
        QTest::newRow("past the stroke") << 1.47 << Readout(" - ", " - ", " - ");
    }

    void readoutFollowsThePointer()
    {
        QFETCH(double, t);
        QFETCH(QString, expected);
        const QPoint at = PointAtTime(t);
        // The rows just outside the time range rely on this: their pixel must still lie in the
        // plot, otherwise the readout would not change at all.
        QVERIFY(FFrame->PlotRect().contains(at));
        MoveTo(at);
        QCOMPARE(FFrame->ValueLabel->text(), expected);
        // The drawn line sits on the pointer's own pixel, and the system cursor is hidden over the
        // plot so that only the line shows.
        QCOMPARE(FFrame->CursorX(), double(at.x()));
        QCOMPARE(FFrame->MouseMsgReceiveLayout->cursor().shape(), Qt::BlankCursor);
    }

    void readoutAtTheEndOfAcceleration()
    {
        // Each phase includes its start: at t1 the slide runs at v without accelerating.
        FFrame->ShowValuesAt(0.25);
        QCOMPARE(FFrame->ValueLabel->text(), Readout("0.25", "0.5", "0"));
        // The first whole pixel at or after t1 says the same.
        MoveTo(QPoint(int(std::ceil(FFrame->XOfTime(0.25))), int(FFrame->PlotRect().center().y())));
        QCOMPARE(FFrame->ValueLabel->text(), Readout("0.25", "0.5", "0"));
    }

    // Fifteen pixels left of the plot the pointer is over the axis labels: the arrow cursor
    // returns, and the readout and the line keep the values of the last point inside the plot.
    void outsideThePlotNothingMoves()
    {
        MoveTo(PointAtTime(0.1));
        const QString readout = FFrame->ValueLabel->text();
        const double line = FFrame->CursorX();
        // Onto the labels of the left axis.
        MoveTo(QPoint(int(FFrame->PlotRect().left()) - 15, int(FFrame->PlotRect().center().y())));
        QCOMPARE(FFrame->MouseMsgReceiveLayout->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(FFrame->ValueLabel->text(), readout);
        QCOMPARE(FFrame->CursorX(), line);
    }

    // The recorder is installed only after the first move, so it sees only the paints caused by
    // the move from 0.5 s to 0.9 s.
    void pointerMoveRepaintsTwoStrips()
    {
        const QPoint from = PointAtTime(0.5);
        const QPoint to = PointAtTime(0.9);
        MoveTo(from);
        TPaintRecorder recorder;
        QWidget *viewport = FFrame->Chart->viewport();
        viewport->installEventFilter(&recorder);
        const QRect labelBefore = FFrame->ValueLabel->geometry();
        MoveTo(to);
        viewport->removeEventFilter(&recorder);

        // In viewport coordinates: the strips at the old and the new line, and the readout.
        const QPoint offset = viewport->pos();
        const int height = FFrame->MouseMsgReceiveLayout->height();
        // Each strip is 2 px wide and starts one pixel left of the line's x; both strips are
        // clipped to the viewport before the containment checks.
        const QRect oldStrip = QRect(from.x() - 1, 0, 2, height).translated(-offset);
        const QRect newStrip = QRect(to.x() - 1, 0, 2, height).translated(-offset);
        // The label's old and new rectangles both count, since a new text may change the label's
        // size.
        const QRegion readout =
            QRegion(labelBefore.translated(-offset)) + FFrame->ValueLabel->geometry().translated(-offset);
        QVERIFY(recorder.Painted.contains(oldStrip & viewport->rect()));
        QVERIFY(recorder.Painted.contains(newStrip & viewport->rect()));
        // Any painting outside the two strips and the readout means the move repainted more of the
        // chart than it needs to.
        QVERIFY2((recorder.Painted - oldStrip - newStrip - readout).isEmpty(), "more than the strips was repainted");

        // The line is drawn over the chart at the new place and gone from the old one.
        const QImage shot = FFrame->Chart->grab().toImage();
        // Twenty pixels below the top of the plot lies inside the 100 px margin above the curves'
        // peaks, so only the cursor line can give that pixel its colour.
        const int y = int(FFrame->PlotRect().top()) + 20;
        QCOMPARE(shot.pixelColor(to.x(), y), QColor(0x30, 0x30, 0x30));
        QVERIFY(shot.pixelColor(from.x(), y) != QColor(0x30, 0x30, 0x30));
    }

    void readoutKeepsToTheLeftOfTheLayer()
    {
        // At width 1000 the readout's x is 80 and at 800 it is 64, that is 8% of the width, with y
        // fixed at 20 px; the layer spans the frame's full width.
        FFrame->resize(1000, 600);
        Settle();
        QCOMPARE(FFrame->MouseMsgReceiveLayout->width(), 1000);
        QCOMPARE(FFrame->ValueLabel->pos(), QPoint(80, 20));
        FFrame->resize(800, 600);
        Settle();
        QCOMPARE(FFrame->ValueLabel->pos(), QPoint(64, 20));
    }

    // Titles and readout after switching to each language; each title list follows the order in
    // which the test reads the five titles.
    void translateSelfRewritesTitlesAndReadout_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("titles"); // speed series, acceleration series, left, right, bottom
        QTest::addColumn<QString>("readout");
        QTest::newRow("English") << "eg"
                                 << QStringList{"Speed", "Acceleration", "Speed(m/s)", "Acceleration(m/s²)", "Time(s)"}
                                 << "Time: 0.1s  Speed: 0.2m/s  Acceleration: 2m/s²";
        QTest::newRow("Simplified Chinese")
            << "cn" << QStringList{"速度", "加速度", "速度(m/s)", "加速度(m/s²)", "时间(s)"}
            << "时间：0.1s  速度：0.2m/s  加速度：2m/s²";
        // The Romanian table keys the readout with "m/s2", so it stays in the source text.
        QTest::newRow("România") << "ru"
                                 << QStringList{"Viteză", "Accelerație", "Viteză(m/s)", "Accelerație(m/s²)", "Timp(s)"}
                                 << "时间：0.1s  速度：0.2m/s  加速度：2m/s²";
    }

    // The pointer is placed first so the readout holds values; TranslateSelf must rewrite the
    // readout with the same numbers in the new language.
    void translateSelfRewritesTitlesAndReadout()
    {
        QFETCH(QString, code);
        QFETCH(QStringList, titles);
        QFETCH(QString, readout);
        MoveTo(PointAtTime(0.1));
        TLanguageStore::Instance().Choose(code);
        FFrame->TranslateSelf();
        const QStringList shown{FFrame->SpeedSeries->name(), FFrame->AcceleratedSpeedSeries->name(),
                                FFrame->LeftAxis->titleText(), FFrame->RightAxis->titleText(),
                                FFrame->BottomAxis->titleText()};
        QCOMPARE(shown, titles);
        QCOMPARE(FFrame->ValueLabel->text(), readout);
    }

    // A frame that has not generated its graphs shows unspaced dashes, unlike the spaced ones
    // outside the time range, and its line sits at x = 0.
    void readoutStartsEmpty()
    {
        TDataGraphsFrame fresh(*FRecord);
        QCOMPARE(fresh.ValueLabel->text(), Readout("-", "-", "-"));
        QCOMPARE(fresh.CursorX(), 0.0);
    }

    // The frame from init was built without the hardware canvas. The setting takes effect for a
    // frame constructed while it is on, and it is turned off again at once so that later frames
    // stay on the plain canvas.
    void hardwareCanvasDrawsTheSeriesWithOpenGL()
    {
        QVERIFY(!FFrame->SpeedSeries->useOpenGL());
        SetHardwareCanvas(true);
        TDataGraphsFrame accelerated(*FRecord);
        SetHardwareCanvas(false);
        QVERIFY(accelerated.SpeedSeries->useOpenGL());
        QVERIFY(accelerated.AcceleratedSpeedSeries->useOpenGL());
    }
};

QTEST_MAIN(TestChart)
#include "tst_ui_chart.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Margins: the interval of mass, acceleration and speed in which every rule passes, each
// bound checked against the ordinary sizing.

#include "calc/LoadCase.h"
#include "calc/Margins.h"
#include "calc/ProductRules.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"

#include <QRandomGenerator>
#include <QtTest>

#include <cmath>

namespace {

// A configuration as the parameter page enters it (speed in mm/s).
struct TCase
{
    QString Series;
    TInstallPosition Position = TInstallPosition::Horizontal;
    double Mass = 5;
    double Accel = 2;
    double Lead = 10;
    double Stroke = 300;
    double Speed = 500;
    double Ratio = 1;
    double Dz = 0;
};

// The shape of one interval: "none" (nothing passes), or which bounds it has.
const QString None = QStringLiteral("none");
const QString Below = QStringLiteral("max"); // min null
const QString Both = QStringLiteral("min-max");

constexpr TMarginQuantity Quantities[] = {TMarginQuantity::Mass, TMarginQuantity::Acceleration, TMarginQuantity::Speed};

QString Shape(const std::optional<TMarginInterval> &interval)
{
    if (!interval)
        return None;
    if (interval->Min && interval->Max)
        return Both;
    if (interval->Max)
        return Below;
    return interval->Min ? QStringLiteral("min") : QStringLiteral("unbounded");
}

} // namespace

Q_DECLARE_METATYPE(TCase)

class TestMargins : public QObject
{
    Q_OBJECT

private:
    TCatalog FCatalog;

    TCaculate Record(const TCase &c) const
    {
        TCaculate record;
        for (const TCatalogPath &path : FCatalog.Paths())
            if (GetNodeCaption(path.B) == c.Series) {
                ChooseModel(record, path);
                break;
            }
        TLoadCase load;
        load.InstallPosition = c.Position;
        load.ZhiLiang = c.Mass;
        load.JiaSuDu = c.Accel;
        load.YouXiaoXingCheng = c.Stroke;
        load.ZuiDaSuDu = c.Speed / 1000;
        load.PianXinZ = c.Dz;
        load.CopyTo(record);
        record.DaoCheng = c.Lead;
        record.JianSuBi = c.Ratio;
        return record;
    }

    // The ordinary sizing: the calculation runs and every judgement passes.
    static bool Passes(TCaculate record, TMarginQuantity quantity, double value)
    {
        EnterValue(record, quantity, value);
        QString message;
        if (!record.CaculateSizing(message))
            return false;
        for (const TJudgement &judgement : record.AssessResults())
            if (!judgement.Passed)
                return false;
        return true;
    }

    // The margins of a record: a record that passes every check lies inside each interval,
    // and each bound found passes itself.
    static void CheckSoundMargins(const TCaculate &record)
    {
        const TMargins margins = FindMargins(record);
        bool enteredPasses = true;
        for (TMarginQuantity quantity : Quantities)
            enteredPasses = enteredPasses && Passes(record, quantity, EnteredValue(record, quantity));
        if (!enteredPasses)
            return;
        QVERIFY(margins.Passing);
        for (TMarginQuantity quantity : Quantities) {
            const TMarginInterval interval = *margins.Of(quantity);
            for (const std::optional<double> &bound : {interval.Min, interval.Max})
                if (bound)
                    QVERIFY2(Passes(record, quantity, *bound), qPrintable(FormatRoundTrip(*bound)));
        }
    }

private slots:
    void initTestCase() { RegisterBuiltInLanguages(); }

    void boundsPassAndBeyondFails_data()
    {
        QTest::addColumn<TCase>("load");
        QTest::addColumn<bool>("passing");
        QTest::addColumn<QStringList>("shapes"); // mass, acceleration, speed

        // Torque bounds mass and acceleration from above, the stroke acceleration from
        // below, the motor speed the speed.
        QTest::newRow("screw, passing") << TCase{QStringLiteral("KBF50")} << true << QStringList{Below, Both, Below};
        QTest::newRow("screw, no mass") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 0} << true
                                        << QStringList{Below, Both, Below};
        QTest::newRow("belt, second torque pass")
            << TCase{QStringLiteral("NRE80/NRF80"), TInstallPosition::Horizontal, 10, 5, 176, 1000, 1000, 2, 40} << true
            << QStringList{Below, Both, Below};
        QTest::newRow("vertical axis")
            << TCase{QStringLiteral("NRW60"), TInstallPosition::Vertical, 3, 3, 100, 800, 800, 3} << true
            << QStringList{Below, Both, Below};
        // Failing: the guide carries 60 kg at no acceleration or speed; the nearest
        // passing mass lies below.
        QTest::newRow("screw, too heavy") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 60} << false
                                          << QStringList{Below, None, None};
        // The motor accelerates too hard for a 5 mm lead: only less acceleration helps.
        QTest::newRow("screw, acceleration warning")
            << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 5, 3, 5, 300, 200} << false
            << QStringList{None, Both, None};
        // 200 mm/s within 10 mm needs more acceleration than the 5 mm lead allows; only
        // a lower speed passes.
        QTest::newRow("no acceleration passes")
            << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 5, 2, 5, 10, 200} << false
            << QStringList{None, None, Below};
    }

    void boundsPassAndBeyondFails()
    {
        QFETCH(TCase, load);
        QFETCH(bool, passing);
        QFETCH(QStringList, shapes);
        const TCaculate record = Record(load);
        QString message;
        TCaculate sized = record;
        QVERIFY2(sized.CaculateSizing(message), qPrintable(message));

        const TMargins margins = FindMargins(record);
        QCOMPARE(margins.Passing, passing);
        for (int q = 0; q < 3; ++q) {
            const TMarginQuantity quantity = Quantities[q];
            const std::optional<TMarginInterval> &interval = margins.Of(quantity);
            QCOMPARE(Shape(interval), shapes[q]);
            const double entered = EnteredValue(record, quantity);
            if (!interval) {
                // No value of the searched range passes, on a fine logarithmic grid.
                const double low = MarginSearchLimit(entered, false);
                for (int i = 0; i <= 600; ++i)
                    QVERIFY(!Passes(record, quantity, low * std::pow(1e6, i / 600.0)));
                continue;
            }
            if (passing)
                QVERIFY(interval->Contains(entered));
            if (interval->Min) {
                QVERIFY2(Passes(record, quantity, *interval->Min), qPrintable(FormatRoundTrip(*interval->Min)));
                QVERIFY(!Passes(record, quantity, *interval->Min / 1.002));
            } else {
                QVERIFY(Passes(record, quantity, MarginSearchLimit(entered, false)));
            }
            if (interval->Max) {
                QVERIFY2(Passes(record, quantity, *interval->Max), qPrintable(FormatRoundTrip(*interval->Max)));
                QVERIFY(!Passes(record, quantity, *interval->Max * 1.002));
            } else {
                QVERIFY(Passes(record, quantity, MarginSearchLimit(entered, true)));
            }
            // The figures shown to the user lie inside the interval, so they pass too.
            if (interval->Min)
                QVERIFY(Passes(record, quantity, ShownMarginBound(*interval->Min, true)));
            if (interval->Max)
                QVERIFY(Passes(record, quantity, ShownMarginBound(*interval->Max, false)));
        }
    }

    // The screw example's bounds follow from its formulas: the ramp must fit the stroke
    // (a ≥ v² / S), the motor must reach 3000 r/min no faster than in 0.1 s (a ≤ lead / 2),
    // and 500 mm/s with a 10 mm lead is 3000 r/min, which rounds up beyond at 3000.5.
    void screwExampleBounds()
    {
        const TMargins margins = FindMargins(Record(TCase{QStringLiteral("KBF50")}));
        QVERIFY(std::fabs(*margins.Acceleration->Min / (0.5 * 0.5 / 0.3) - 1) < 0.001);
        QVERIFY(std::fabs(*margins.Speed->Max / (3000.5 * 10 / 60) - 1) < 0.001);
        QVERIFY(*margins.Acceleration->Max <= 5);
    }

    // Absurd but finite load cases, 1e-300 to 1e300 in any field, on random models: the
    // search ends (a loop here would hang the test), and a configuration that passes lies
    // inside each of its intervals, whose bounds pass themselves.
    void extremeLoadCasesEnd()
    {
        const QList<TCatalogPath> paths = FCatalog.Paths();
        QRandomGenerator random(20261217);
        const auto absurd = [&random] {
            switch (random.bounded(4)) {
            case 0:
                return 0.0;
            case 1:
                return 1e-300;
            case 2:
                return 1e300;
            default:
                return std::pow(10.0, random.bounded(600.0) - 300);
            }
        };
        // Dx, Dy, Dz, mass, acceleration, stroke, speed (mm/s) of the screw example.
        constexpr double Ordinary[] = {0, 0, 0, 5, 2, 300, 500};
        int passing = 0;
        int refused = 0;
        for (int i = 0; i < 600; ++i) {
            // Every field absurd, or one or two of them in an ordinary case, so that the
            // table reaches passing configurations as well as refused ones; or a mass below
            // 1e-160 far off centre, whose moments are ordinary again, so that the mass
            // search runs among values whose products no double holds.
            double fields[7];
            for (int f = 0; f < 7; ++f)
                fields[f] = Ordinary[f] * std::pow(10.0, random.bounded(1.0) - 0.5);
            if (i % 4 == 3) {
                const double scale = std::pow(10.0, 160 + random.bounded(140.0));
                fields[random.bounded(3)] = scale * (1 + random.bounded(100.0));
                fields[3] = (1 + random.bounded(10.0)) / scale;
            } else {
                const int absurdFields = i % 4 == 0 ? 7 : i % 4;
                for (int k = 0; k < absurdFields; ++k)
                    fields[absurdFields == 7 ? k : random.bounded(7)] = absurd();
            }

            TCaculate record;
            ChooseModel(record, paths.at(random.bounded(paths.size())));
            const QList<TInstallPosition> positions = record.OfferedInstallPositions();
            const QList<double> leads = record.OfferedLeads();
            TLoadCase load;
            load.InstallPosition = positions.at(random.bounded(positions.size()));
            load.PianXinX = fields[0];
            load.PianXinY = fields[1];
            load.PianXinZ = fields[2];
            load.ZhiLiang = fields[3];
            load.JiaSuDu = fields[4];
            load.YouXiaoXingCheng = fields[5];
            load.ZuiDaSuDu = fields[6] / 1000;
            load.CopyTo(record);
            record.DaoCheng = leads.at(random.bounded(leads.size()));
            const QList<double> ratios = record.OfferedReductionRatios();
            record.JianSuBi = ratios.at(random.bounded(ratios.size()));
            CheckSoundMargins(record);
            if (QTest::currentTestFailed())
                return;
            TCaculate sized = record;
            QString message;
            if (!sized.CaculateSizing(message))
                ++refused;
            else if (sized.Judge().FailedKinds == 0)
                ++passing;
        }
        qInfo("%d of 600 pass every check, %d are refused", passing, refused);
        QVERIFY(passing > 20 && refused > 20);
    }

    // The vertical axis with a load 1e170 mm off its centre and a mass of 1e-169 kg, which
    // once kept the mass search running for ever.
    void tinyMassFarOffCentreEnds()
    {
        TCaculate record = Record(TCase{QStringLiteral("NRW60"), TInstallPosition::Vertical, 1e-169, 2, 100, 300, 500});
        record.PianXinZ = 1e170;
        CheckSoundMargins(record);
    }

    void shownBounds_data()
    {
        QTest::addColumn<double>("bound");
        QTest::addColumn<bool>("isMin");
        QTest::addColumn<double>("shown");
        QTest::newRow("max rounds down") << 37.2583 << false << 37.2;
        QTest::newRow("min rounds up") << 0.80312 << true << 0.804;
        QTest::newRow("thousands") << 1423.7 << false << 1420.0;
        QTest::newRow("three digits stay") << 6.3 << false << 6.3;
    }

    void shownBounds()
    {
        QFETCH(double, bound);
        QFETCH(bool, isMin);
        QFETCH(double, shown);
        const double value = ShownMarginBound(bound, isMin);
        QVERIFY(std::fabs(value - shown) < 1e-9 * shown || FormatGeneral(value, '.') == FormatGeneral(shown, '.'));
        QVERIFY(isMin ? value >= bound : value <= bound);
    }

    // From 1/1000 to 1000 times the entered value; an entered 0 searches around one unit.
    void searchLimits_data()
    {
        QTest::addColumn<double>("entered");
        QTest::addColumn<double>("lowest");
        QTest::addColumn<double>("highest");
        QTest::newRow("5 kg") << 5.0 << 0.005 << 5000.0;
        QTest::newRow("500 mm/s") << 500.0 << 0.5 << 500000.0;
        QTest::newRow("entered 0") << 0.0 << 0.001 << 1000.0;
    }

    void searchLimits()
    {
        QFETCH(double, entered);
        QFETCH(double, lowest);
        QFETCH(double, highest);
        QCOMPARE(MarginSearchLimit(entered, false), lowest);
        QCOMPARE(MarginSearchLimit(entered, true), highest);
    }

    void intervalText()
    {
        QCOMPARE(MarginIntervalText({std::nullopt, 37.2583}, '.'), QStringLiteral("≤ 37.2"));
        QCOMPARE(MarginIntervalText({0.80312, 6.3}, ','), QStringLiteral("0,804–6,3"));
        QCOMPARE(MarginIntervalText({0.5, std::nullopt}, '.'), QStringLiteral("≥ 0.5"));
        QCOMPARE(MarginIntervalText({}, '.'), QString());
        // Too narrow for three digits: six keep the ends apart and inside.
        QCOMPARE(MarginIntervalText({1.23451, 1.23489}, '.'), QStringLiteral("1.23451–1.23489"));
    }
};

QTEST_GUILESS_MAIN(TestMargins)
#include "tst_core_margins.moc"

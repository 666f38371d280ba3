// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The fastest move: worked cases checked by hand, a brute-force search on a grid, and a
// sweep over every configuration of the catalog, each answer checked with the ordinary
// sizing; and the command line's size --fastest and recommend --sort fastest.

#include "calc/FastestMove.h"
#include "calc/LoadCase.h"
#include "calc/ProductRules.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"

#include <QJsonArray>
#include <QtTest>

#include <cmath>

#include "CliRunFixture.h"

namespace {

// A load case on a configuration, as the parameter page enters it.
struct TCase
{
    QString Series;
    TInstallPosition Position = TInstallPosition::Horizontal;
    double Mass = 5;     // kg
    double Lead = 10;    // mm
    double Stroke = 300; // mm
    double Ratio = 1;
    double Dz = 0; // mm
};

// Whether the ordinary sizing passes every rule and check at the acceleration (m/s²) and
// speed (mm/s); the single-stroke time it gives in `time`.
bool Passes(TCaculate record, double accel, double speed, double *time = nullptr)
{
    record.JiaSuDu = accel;
    record.ZuiDaSuDu = speed / 1000;
    QString message;
    if (!record.CaculateSizing(message))
        return false;
    for (const TJudgement &judgement : record.AssessResults())
        if (!judgement.Passed)
            return false;
    if (time)
        *time = record.YiGeXingChengShiJian;
    return true;
}

// The fastest passing move on a logarithmic grid, refined around the best point found.
std::optional<TMove> BruteForce(const TCaculate &record)
{
    std::optional<TMove> best;
    double accelLow = 1e-3, accelHigh = 500, speedLow = 1, speedHigh = 20000;
    for (int round = 0; round < 6; ++round) {
        constexpr int Steps = 120;
        for (int i = 0; i <= Steps; ++i) {
            const double accel = accelLow * std::pow(accelHigh / accelLow, double(i) / Steps);
            for (int j = 0; j <= Steps; ++j) {
                const double speed = speedLow * std::pow(speedHigh / speedLow, double(j) / Steps);
                double time = 0;
                if (Passes(record, accel, speed, &time) && (!best || time < best->StrokeTime))
                    best = TMove{accel, speed, time};
            }
        }
        if (!best)
            return best;
        // Each round looks at a window a tenth as wide (on the logarithmic scale).
        const double accelSpan = std::pow(accelHigh / accelLow, 0.05);
        const double speedSpan = std::pow(speedHigh / speedLow, 0.05);
        accelLow = best->Acceleration / accelSpan;
        accelHigh = best->Acceleration * accelSpan;
        speedLow = best->Speed / speedSpan;
        speedHigh = best->Speed * speedSpan;
    }
    return best;
}

// NRE60 on its side with 8 kg 40 mm out over 1500 mm: the guide bounds it, at a band edge.
const QStringList BeltArguments{"size", "--series", "NRE60/NRF60", "--exit",  "D01",  "--position", "side",
                                "--dx", "0",        "--dy",        "0",       "--dz", "40",         "--mass",
                                "8",    "--stroke", "1500",        "--ratio", "2",    "--lang",     "eg"};

QString Shown(const std::optional<TMove> &move)
{
    if (!move)
        return QStringLiteral("none");
    return QStringLiteral("%1 m/s², %2 mm/s, %3 s")
        .arg(FormatRoundTrip(move->Acceleration), FormatRoundTrip(move->Speed), FormatRoundTrip(move->StrokeTime));
}

} // namespace

Q_DECLARE_METATYPE(TCase)
Q_DECLARE_METATYPE(TMoveLimits)

class TestFastestMove : public QObject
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
        load.YouXiaoXingCheng = c.Stroke;
        load.PianXinZ = c.Dz;
        load.CopyTo(record);
        record.DaoCheng = c.Lead;
        record.JianSuBi = c.Ratio;
        return record;
    }

    // The move passes, and 0.2 % more acceleration or speed fails.
    static void CheckFastest(const TCaculate &record, const TMove &move, const TMoveLimits &limits = {})
    {
        double time = 0;
        QVERIFY2(Passes(record, move.Acceleration, move.Speed, &time), qPrintable(Shown(move)));
        QCOMPARE(move.StrokeTime, time);
        const bool accelCapped = limits.Acceleration && move.Acceleration * 1.002 > *limits.Acceleration;
        const bool speedCapped = limits.Speed && move.Speed * 1.002 > *limits.Speed;
        if (!accelCapped)
            QVERIFY2(!Passes(record, move.Acceleration * 1.002, move.Speed), qPrintable(Shown(move)));
        if (!speedCapped)
            QVERIFY2(!Passes(record, move.Acceleration, move.Speed * 1.002), qPrintable(Shown(move)));
    }

private slots:
    void initTestCase() { RegisterBuiltInLanguages(); }

    // KBF50 with a 10 mm lead: the motor reaches 3000 r/min no faster than in 0.1 s up to
    // a = lead / 2 = 5 m/s², and turns 3000 r/min at 500 mm/s. The torque and the guide
    // have room to spare for 5 kg.
    void workedCases_data()
    {
        QTest::addColumn<TCase>("load");
        QTest::addColumn<TMoveLimits>("limits");
        QTest::addColumn<double>("accel");
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("time");

        // 30 mm of stroke: the ramps bound the speed, v = √(a·S) = √(5 m/s² × 0.03 m),
        // and the move is a triangle of 2 √(S / a).
        QTest::newRow("stroke") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 5, 10, 30}
                                << TMoveLimits{} << 5.0 << std::sqrt(5 * 0.03) * 1000 << 2 * std::sqrt(0.03 / 5);
        // 300 mm: the motor speed bounds it; 0.3 m / 0.5 m/s plus one ramp of 0.1 s.
        QTest::newRow("motor speed") << TCase{QStringLiteral("KBF50")} << TMoveLimits{} << 5.0 << 500.0 << 0.7;
        // A machine that allows 2 m/s² and 300 mm/s: 0.3 / 0.3 + 0.3 / 2.
        QTest::newRow("machine limits") << TCase{QStringLiteral("KBF50")} << TMoveLimits{2.0, 300.0} << 2.0 << 300.0
                                        << 1.15;
        // With a 5 mm lead, 2.5 m/s² and 250 mm/s, the edge of the first speed band.
        QTest::newRow("short lead") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 5, 5}
                                    << TMoveLimits{} << 2.5 << 250.0 << 0.3 / 0.25 + 0.25 / 2.5;
    }

    void workedCases()
    {
        QFETCH(TCase, load);
        QFETCH(TMoveLimits, limits);
        QFETCH(double, accel);
        QFETCH(double, speed);
        QFETCH(double, time);
        const TCaculate record = Record(load);
        const std::optional<TMove> move = FindFastestMove(record, limits);
        QVERIFY(move);
        // Found to five digits, rounded down.
        QVERIFY2(move->Acceleration <= accel && move->Acceleration > accel * (1 - 1e-4), qPrintable(Shown(move)));
        QVERIFY2(move->Speed <= speed && move->Speed > speed * (1 - 1e-4), qPrintable(Shown(move)));
        QVERIFY2(std::fabs(move->StrokeTime / time - 1) < 1e-4, qPrintable(Shown(move)));
        CheckFastest(record, *move, limits);
    }

    // 57 kg on a KBF50 lying flat uses most of its guide standing still; above 250 mm/s
    // the derating (divisor 1.3 against 1.2) leaves almost nothing for the acceleration.
    // So the fastest move runs at 250 mm/s, with the acceleration at which the usage
    // reaches 100 %: R = G + a·H, with the weight's share G and the inertia's H worked
    // out here from the guide's ratings (row of KBF50).
    void bodyLoadBandEdge()
    {
        const TCaculate record = Record(TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 57});
        const double m = 57 + 0.16, g = 9.8, d = 1.2, offset = 0.003;
        const double Fz = 1193.4 / d, My = 9.7 / d, Mz = 9.7 / d, Mx = 14.6 / d;
        const double G = 100 * (g * m * offset / My + g * m * offset / Mx + g * m / Fz);
        const double H = 100 * (m * offset / Mz + m * (offset + 0.0477) / My - m * 0.024 / My);
        const double accel = (100 - G) / H;

        const std::optional<TMove> move = FindFastestMove(record);
        QVERIFY(move);
        QCOMPARE(move->Speed, 250.0);
        QVERIFY2(move->Acceleration <= accel && move->Acceleration > accel * (1 - 1e-4), qPrintable(Shown(move)));
        CheckFastest(record, *move);
    }

    void nothingPasses_data()
    {
        QTest::addColumn<TCase>("load");
        // The guide cannot carry 70 kg even standing still.
        QTest::newRow("guide") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 70};
        // The motor cannot hold 100 kg upright on a 10 mm lead.
        QTest::newRow("torque") << TCase{QStringLiteral("KBF50"), TInstallPosition::Vertical, 100};
        // A stroke the model does not have: the calculation refuses it.
        QTest::newRow("refused") << TCase{QStringLiteral("KBF50"), TInstallPosition::Horizontal, 5, 10, 700};
    }

    void nothingPasses()
    {
        QFETCH(TCase, load);
        const TCaculate record = Record(load);
        QCOMPARE(Shown(FindFastestMove(record)), QStringLiteral("none"));
        QCOMPARE(Shown(BruteForce(record)), QStringLiteral("none"));
    }

    // Against a search that knows nothing of the region's shape.
    void agreesWithBruteForce_data()
    {
        QTest::addColumn<TCase>("load");
        QTest::newRow("screw, stroke") << TCase{QStringLiteral("KBE100"), TInstallPosition::SideHanging, 8, 16, 120};
        QTest::newRow("screw, upright") << TCase{
            QStringLiteral("KBE170"), TInstallPosition::Vertical, 60, 20, 1000, 1, 50};
        QTest::newRow("belt, second torque pass")
            << TCase{QStringLiteral("NRE80/NRF80"), TInstallPosition::Horizontal, 25, 176, 3000, 2, 80};
        QTest::newRow("belt, guide bound")
            << TCase{QStringLiteral("NRE60/NRF60"), TInstallPosition::UpsideDown, 20, 130, 2500, 1, 150};
        QTest::newRow("vertical axis") << TCase{QStringLiteral("NRW60"), TInstallPosition::Vertical, 6, 100, 900, 3};
    }

    void agreesWithBruteForce()
    {
        QFETCH(TCase, load);
        const TCaculate record = Record(load);
        const std::optional<TMove> move = FindFastestMove(record);
        const std::optional<TMove> found = BruteForce(record);
        QVERIFY2(move && found, qPrintable(Shown(move) + QStringLiteral(" / ") + Shown(found)));
        // Neither finds a passing move the other beats by more than its precision.
        QVERIFY2(move->StrokeTime <= found->StrokeTime * (1 + 1e-4), qPrintable(Shown(move) + " / " + Shown(found)));
        QVERIFY2(found->StrokeTime <= move->StrokeTime * 1.002, qPrintable(Shown(move) + " / " + Shown(found)));
        CheckFastest(record, *move);
    }

    // Every configuration of the catalog under two load cases: the fastest move passes
    // and is the edge of the passing region along both axes, or nothing passes at the
    // corners of the region nearest the origin.
    void catalogSweep()
    {
        const TLoadCase loads[] = {
            {.InstallPosition = TInstallPosition::Horizontal, .PianXinZ = 50, .ZhiLiang = 20, .YouXiaoXingCheng = 800},
            {.InstallPosition = TInstallPosition::Vertical, .PianXinY = 20, .ZhiLiang = 8, .YouXiaoXingCheng = 250},
        };
        int found = 0, none = 0;
        for (const TLoadCase &load : loads) {
            QList<TCatalogNode> variants;
            for (const TCatalogPath &path : FCatalog.Paths()) {
                if (variants.contains(path.C) || !OfferedInstallPositions(path).contains(load.InstallPosition))
                    continue;
                variants.append(path.C);
                TCaculate record;
                ChooseModel(record, path);
                load.CopyTo(record);
                for (double lead : record.OfferedLeads())
                    for (double ratio : record.OfferedReductionRatios()) {
                        record.DaoCheng = lead;
                        record.JianSuBi = ratio;
                        const std::optional<TMove> move = FindFastestMove(record);
                        if (move) {
                            ++found;
                            CheckFastest(record, *move);
                            if (QTest::currentTestFailed())
                                return;
                        } else {
                            ++none;
                            QVERIFY(!Passes(record, 1e-3, 1));
                        }
                    }
            }
        }
        // Both answers occur.
        QVERIFY2(found > 100 && none > 0, qPrintable(QStringLiteral("%1 found, %2 none").arg(found).arg(none)));
    }

    // size --fastest answers exactly as size at the move it found, with the move first.
    void sizeAtTheFastestMove()
    {
        const TCliRun fastest = RunCli(BeltArguments + QStringList{"--fastest", "--json"});
        QCOMPARE(fastest.Code, 0);
        QJsonObject answer = ParseJson(fastest.Out);
        const QJsonObject move = answer.take(QStringLiteral("fastest")).toObject();
        const double accel = move.value(QStringLiteral("accel")).toDouble();
        const double speed = move.value(QStringLiteral("speed_mm_s")).toDouble();
        QVERIFY(accel > 0 && speed > 0);
        const QStringList atMove =
            BeltArguments + QStringList{"--accel", FormatRoundTrip(accel), "--speed", FormatRoundTrip(speed)};
        const TCliRun sized = RunCli(atMove + QStringList{"--json"});
        QCOMPARE(answer, ParseJson(sized.Out));
        QCOMPARE(move.value(QStringLiteral("stroke_time_s")).toDouble(),
                 answer.value(QStringLiteral("motor")).toObject().value(QStringLiteral("stroke_time_s")).toDouble());
        QVERIFY(!answer.value(QStringLiteral("any_failed")).toBool());

        const TCliRun text = RunCli(BeltArguments + QStringList{"--fastest"});
        QVERIFY2(text.Out.startsWith(QStringLiteral("Fastest    acceleration %1 m/s², speed %2 mm/s")
                                         .arg(FormatGeneral(accel), FormatGeneral(speed))),
                 qPrintable(text.Out));
        QCOMPARE(text.Out.section(QLatin1Char('\n'), 1), RunCli(atMove).Out);
    }

    void sizeFastestRefusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("error");
        QTest::newRow("nothing passes") << With(BeltArguments, "--mass", "900") + QStringList{"--fastest"} << 1
                                        << "no acceleration and speed pass every check";
        QTest::newRow("refused") << With(BeltArguments, "--stroke", "9000") + QStringList{"--fastest"} << 1
                                 << "refused the load case";
        QTest::newRow("accel given") << BeltArguments + QStringList{"--fastest", "--accel", "2"} << 2
                                     << "--accel does not apply with --fastest";
        QTest::newRow("limit alone") << BeltArguments +
                                            QStringList{"--accel", "2", "--speed", "500", "--speed-max", "3"}
                                     << 2 << "--speed-max applies with --fastest only";
        QTest::newRow("limit 0") << BeltArguments + QStringList{"--fastest", "--accel-max", "0"} << 2
                                 << "must be greater than 0";
        QTest::newRow("limits below every passing move")
            << BeltArguments + QStringList{"--fastest", "--accel-max", "1e-300"} << 1
            << "the slowest passing move lies above them";
    }

    void sizeFastestRefusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, code);
        QFETCH(QString, error);
        const TCliRun run = RunCli(arguments);
        QCOMPARE(run.Code, code);
        QVERIFY2(run.Err.contains(error), qPrintable(run.Err));
        if (code == 1) {
            const QJsonObject answer = ParseJson(RunCli(arguments + QStringList{"--json"}).Out);
            QVERIFY(!answer.value(QStringLiteral("ok")).toBool());
            QVERIFY(answer.value(QStringLiteral("fastest")).isNull());
            QVERIFY(!answer.value(QStringLiteral("error")).toString().isEmpty());
        }
    }

    // recommend --sort fastest: each row at its own fastest move, shortest stroke first;
    // acceleration and speed given are the machine's limits.
    void recommendByFastest()
    {
        const QStringList load{"recommend", "--position", "horizontal", "--dx",   "0",      "--dy",
                               "0",         "--dz",       "50",         "--mass", "20",     "--stroke",
                               "800",       "--sort",     "fastest",    "--json", "--lang", "eg"};
        for (const QStringList &limits : {QStringList{}, QStringList{"--accel", "5", "--speed", "1000"}}) {
            const TCliRun run = RunCli(load + limits);
            QCOMPARE(run.Code, 0);
            const QJsonArray rows = ParseJson(run.Out).value(QStringLiteral("rows")).toArray();
            QVERIFY(rows.size() > 10);
            double previous = 0;
            for (const QJsonValue &value : rows) {
                const QJsonObject row = value.toObject();
                const QJsonObject move = row.value(QStringLiteral("fastest")).toObject();
                const double time = move.value(QStringLiteral("stroke_time_s")).toDouble();
                QCOMPARE(row.value(QStringLiteral("stroke_time_s")).toDouble(), time);
                QVERIFY(time >= previous);
                previous = time;
                if (!limits.isEmpty()) {
                    QVERIFY(move.value(QStringLiteral("accel")).toDouble() <= 5);
                    QVERIFY(move.value(QStringLiteral("speed_mm_s")).toDouble() <= 1000);
                }
            }
            // The first row's move is what size --fastest finds for it.
            const QJsonObject first = rows.first().toObject();
            QStringList size{"size",
                             "--series",
                             first.value(QStringLiteral("series")).toString(),
                             "--lead",
                             FormatRoundTrip(first.value(QStringLiteral("lead_mm")).toDouble()),
                             "--ratio",
                             FormatRoundTrip(first.value(QStringLiteral("ratio")).toDouble()),
                             "--exit",
                             first.value(QStringLiteral("choices")).toArray().first().toString(),
                             "--position",
                             "horizontal",
                             "--dx",
                             "0",
                             "--dy",
                             "0",
                             "--dz",
                             "50",
                             "--mass",
                             "20",
                             "--stroke",
                             "800",
                             "--fastest",
                             "--json"};
            if (!limits.isEmpty())
                size << "--accel-max"
                     << "5"
                     << "--speed-max"
                     << "1000";
            QCOMPARE(ParseJson(RunCli(size).Out).value(QStringLiteral("fastest")),
                     first.value(QStringLiteral("fastest")));
        }
    }
};

QTEST_GUILESS_MAIN(TestFastestMove)
#include "tst_core_fastest.moc"

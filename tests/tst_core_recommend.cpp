// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Reverse sizing: the whole-catalog sweep, its ranking, and the recommend command.

#include "calc/Recommend.h"
#include "cli/CliApp.h"
#include "common/uDefVar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <limits>

#include "CliRunFixture.h"

namespace {

// The load case of the issue: 20 kg, 50 mm above the carriage, 5 m/s², 800 mm at 1 m/s.
TLoadCase IssueLoadCase(TInstallPosition position = TInstallPosition::Horizontal)
{
    // Every in-process sweep below builds its load case here, so the sweeps and the command-line
    // tests describe one move. The position defaults to horizontal, which leaves the NRW60 paths
    // out.
    TLoadCase loadCase;
    loadCase.InstallPosition = position;
    loadCase.PianXinZ = 50;
    loadCase.ZhiLiang = 20;
    loadCase.JiaSuDu = 5;
    loadCase.YouXiaoXingCheng = 800;
    loadCase.ZuiDaSuDu = 1;
    return loadCase;
}

// The same load case as IssueLoadCase for the command line, with lateral offsets of zero and the
// speed written as 1000 against the 1 set on the record. Dropping the first word with mid(1) turns
// the list into the load-case arguments of size.
const QStringList IssueArguments{"recommend", "--position", "horizontal", "--dx",   "0",       "--dy", "0",
                                 "--dz",      "50",         "--mass",     "20",     "--accel", "5",    "--stroke",
                                 "800",       "--speed",    "1000",       "--lang", "en"};

// The same load case sized the ordinary way, on one path with one lead and ratio.
TSizedConfiguration SizeOne(const TLoadCase &loadCase, const TCatalogPath &path, double lead, double ratio)
{
    // A fresh record is given the path's model first, then the load case, then the one lead and
    // ratio, so sizing sees exactly this configuration and not an evaluation shared with sibling
    // configurations.
    TCaculate record;
    ChooseModel(record, path);
    loadCase.CopyTo(record);
    // Lead and ratio are set after CopyTo, so whatever CopyTo writes, these are the values sizing
    // uses.
    record.DaoCheng = lead;
    record.JianSuBi = ratio;
    TSizedConfiguration c;
    QString message;
    // The message is stored whether or not sizing succeeds. everyConfigurationEqualsItsOwnSizing
    // compares it only for refused configurations.
    c.Sized = record.CaculateSizing(message);
    c.ErrorMessage = message;
    // Figures and verdicts are copied only on success. A refused configuration keeps the defaults
    // of TSizedConfiguration, and the sweep's refused entries are compared against those defaults.
    if (c.Sized) {
        c.BenTiFuZaiJiSuanJieGuo = record.BenTiFuZaiJiSuanJieGuo;
        c.DianJiXuYaoNiuJu = record.DianJiXuYaoNiuJu;
        c.ZuiDaZhuanSu = record.ZuiDaZhuanSu;
        c.YiGeXingChengShiJian = record.YiGeXingChengShiJian;
        c.Verdicts = record.Judge();
    }
    return c;
}

} // namespace

// QtTest runs the private slots in declaration order, each name_data slot feeding rows to the slot
// of the same name. The tests before the command section call the recommender in process; those
// after it run the command through RunCli and read its text or JSON.
class TestRecommend : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test. Registering the built-in languages and choosing English makes the
    // English header, summary and error texts matched below the ones the command prints.
    void initTestCase()
    {
        RegisterBuiltInLanguages();
        TLanguageStore::Instance().Choose(QStringLiteral("en"));
    }

    // One row per mounting, since only the vertical position keeps the NRW60 paths.
    void sweepCoversLeadsAndRatios_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("horizontal skips NRW60") << int(TInstallPosition::Horizontal);
        QTest::newRow("vertical takes NRW60") << int(TInstallPosition::Vertical);
    }

    void sweepCoversLeadsAndRatios()
    {
        QFETCH(int, position);
        const auto mounting = static_cast<TInstallPosition>(position);
        const TCatalog catalog;
        // The expected count is rebuilt by hand. Per kept path it is the number of comma-separated
        // leads, times 11 when the A caption contains the belt text and times 1 otherwise. For
        // example, a belt path listing three leads adds 33 configurations, and any other path with
        // three leads adds 3.
        int expected = 0;
        int skipped = 0;
        for (const TCatalogPath &path : catalog.Paths()) {
            // Outside the vertical position, NRW60 paths are counted as skipped and add no
            // configurations, matching SkippedPaths.
            if (mounting != TInstallPosition::Vertical && GetNodeCaption(path.B) == QStringLiteral("NRW60")) {
                ++skipped;
                continue;
            }
            TCaculate record;
            ChooseModel(record, path);
            const int ratios = GetNodeCaption(path.A).contains(QStringLiteral("皮带")) ? 11 : 1;
            expected += static_cast<int>(record.GetDaoCheng().split(QLatin1Char(',')).size()) * ratios;
        }
        // The sweep must give exactly that many configurations, so a missing lead or ratio, or a
        // duplicated configuration, changes the count.
        const TRecommender::TSweep sweep = TRecommender(catalog).Sweep(IssueLoadCase(mounting));
        QCOMPARE(sweep.Configurations.size(), expected);
        QCOMPARE(sweep.SkippedPaths.size(), skipped);
    }

    // Siblings share one evaluation; each must still be what sizing that path gives.
    void everyConfigurationEqualsItsOwnSizing()
    {
        const TCatalog catalog;
        // Both mountings are checked, so the NRW60 paths, kept only vertically, are covered too.
        for (const TLoadCase &loadCase : {IssueLoadCase(), IssueLoadCase(TInstallPosition::Vertical)}) {
            const TRecommender::TSweep sweep = TRecommender(catalog).Sweep(loadCase);
            for (const TSizedConfiguration &c : sweep.Configurations) {
                // Each swept configuration is sized again on its own path, lead and ratio. Equal
                // figures show that sharing one evaluation among siblings changes no result.
                const TSizedConfiguration own = SizeOne(loadCase, c.Path, c.DaoCheng, c.JianSuBi);
                QCOMPARE(c.Sized, own.Sized);
                // A sized configuration carries no message in the sweep even if its own sizing
                // left one. Only refused ones must repeat the refusal text.
                QCOMPARE(c.ErrorMessage, c.Sized ? QString() : own.ErrorMessage);
                QCOMPARE(c.BenTiFuZaiJiSuanJieGuo, own.BenTiFuZaiJiSuanJieGuo);
                QCOMPARE(c.DianJiXuYaoNiuJu, own.DianJiXuYaoNiuJu);
                QCOMPARE(c.ZuiDaZhuanSu, own.ZuiDaZhuanSu);
                QCOMPARE(c.YiGeXingChengShiJian, own.YiGeXingChengShiJian);
                QCOMPARE(c.Verdicts.FailedKinds, own.Verdicts.FailedKinds);
            }
        }
    }

    // Named configurations sorted by each key, against the order worked out by hand:
    // the first key, then of power, time and usage those not yet used, in that order.
    void orderingRule_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("order");
        using K = TRecommender::TSortKey;
        // Worked for power: F and H tie at 100, and F's time of 1 against 3 puts it first. Among
        // the 200s, G's 0.7 leads. C and B tie at 1, and C's usage of 10 against 95 wins, then A
        // at 2. D at 400 follows, and E with -1 comes last.
        QTest::newRow("power, then time, then usage") << int(K::Power) << "FHGCBADE";
        // Worked for time: E at 0.4, D at 0.5 and G at 0.7 come first. The three at 1 split by
        // power, F at 100 before C and B at 200, which split by usage. Then come A at 2 and H at
        // 3.
        QTest::newRow("time, then power, then usage") << int(K::Time) << "EDGFCBAH";
        // Worked for usage: E, D and C come first by rising usage. F, H and G all sit at 50 and
        // split by power, with F and H split by time. Then come A at 90 and B at 95.
        QTest::newRow("usage, then power, then time") << int(K::Usage) << "EDCFHGAB";
        // No upper bound first, no passing mass at all last.
        QTest::newRow("mass margin, then power, time, usage") << int(K::Margin) << "DGBAFHCE";
    }

    void orderingRule()
    {
        QFETCH(int, key);
        QFETCH(QString, order);
        // One hand-made configuration: a letter to print and the four figures the sort keys read.
        struct TNamed
        {
            char Name;
            int Power;
            double Time;
            double Usage;
            // An absent interval means no passing mass at all; an interval without Max means no
            // upper bound.
            std::optional<TMarginInterval> Mass;
        };
        const std::optional<TMarginInterval> noMass;
        // Builds an interval with no lower end and the given upper end.
        auto upTo = [](double max) { return std::optional<TMarginInterval>({std::nullopt, max}); };
        // Worked for margin: D's interval has no upper bound and leads, and G's 80 follows. A and
        // B at 50 tie on power, so B's time of 1 beats A's 2. C, F and H at 30 split by power,
        // then time, into F, H, C. E, with no mass, is last.
        const QList<TNamed> named{
            {'A', 200, 2, 90, upTo(50)},           {'B', 200, 1, 95, upTo(50)},   {'C', 200, 1, 10, upTo(30)},
            {'D', 400, 0.5, 5, TMarginInterval{}}, {'E', -1, 0.4, 1, noMass}, // no motor of the series: last by power
            {'F', 100, 1, 50, upTo(30)},           {'G', 200, 0.7, 50, upTo(80)}, {'H', 100, 3, 50, upTo(30)}};
        QList<std::pair<char, TSizedConfiguration>> list;
        for (const TNamed &n : named) {
            TSizedConfiguration c;
            c.RecommendedMotorPower = n.Power;
            c.YiGeXingChengShiJian = n.Time;
            c.BenTiFuZaiJiSuanJieGuo = n.Usage;
            c.MassMargin = n.Mass;
            list.append({n.Name, c});
        }
        const auto sortKey = static_cast<TRecommender::TSortKey>(key);
        // No two of the eight entries tie on every figure, so each expected string follows from
        // Before alone and not from the input order stable_sort keeps on ties.
        std::stable_sort(list.begin(), list.end(), [sortKey](const auto &a, const auto &b) {
            return TRecommender::Before(a.second, b.second, sortKey);
        });
        QString sorted;
        for (const auto &[name, c] : list)
            sorted += QLatin1Char(name);
        QCOMPARE(sorted, order);
        // Before must be irreflexive, never placing a configuration before itself, as
        // std::stable_sort requires of its comparison.
        QVERIFY(!TRecommender::Before(list.first().second, list.first().second, sortKey));
    }

    // Passing rows, then those that fail a check, then those the calculation refused, each
    // group by the sort key; a refused configuration with a small power stays last.
    void failingBeforeRefused()
    {
        const TCatalog catalog;
        // Keeps the first path of each run of equal C in catalogue order, so each kept path
        // differs in C from the one before it and the three rows can be told apart by C.
        QList<TCatalogPath> variants;
        for (const TCatalogPath &path : catalog.Paths())
            if (variants.isEmpty() || variants.last().C != path.C)
                variants.append(path);
        TRecommender::TSweep sweep;
        // Refused: never sized, carries a message, and has the smallest power of the three.
        TSizedConfiguration refused;
        refused.Path = variants[0];
        refused.ErrorMessage = QStringLiteral("refused");
        refused.RecommendedMotorPower = 100;
        // Sized but failing the motor torque check, which is set through its kind bit.
        TSizedConfiguration failing;
        failing.Path = variants[1];
        failing.Sized = true;
        failing.RecommendedMotorPower = 400;
        failing.Verdicts.FailedKinds = TVerdicts::KindBit(TJudgement::TKind::MotorTorque);
        // Sized with no failed kinds, so it passes, though its power is the largest.
        TSizedConfiguration passing;
        passing.Path = variants[2];
        passing.Sized = true;
        passing.RecommendedMotorPower = 750;
        sweep.Configurations = {refused, failing, passing};

        // By power alone the order would be refused, failing, passing. The groups override the key
        // and give passing, failing, refused. Passing true lists the non-passing rows, while false
        // leaves only the passing one.
        const QList<TRecommender::TRow> rows = TRecommender::Rows(sweep, TRecommender::TSortKey::Power, true);
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].Configuration.Path.C, variants[2].C);
        QCOMPARE(rows[1].Configuration.Path.C, variants[1].C);
        QCOMPARE(rows[2].Configuration.Path.C, variants[0].C);
        const QList<TRecommender::TRow> passingOnly = TRecommender::Rows(sweep, TRecommender::TSortKey::Power, false);
        QCOMPARE(passingOnly.size(), 1);
        QCOMPARE(passingOnly[0].Configuration.Path.C, variants[2].C);
    }

    // A failed check wins a tie with a refusal message; a refusal that stops more wins.
    void mostFrequentFailure_data()
    {
        QTest::addColumn<int>("refusals");
        QTest::addColumn<int>("torqueFailures");
        QTest::addColumn<bool>("refusal");
        QTest::addColumn<int>("count");
        // With a tie of 2 refusals against 2 torque failures, the check is named with count 2.
        // With 3 refusals the refusal wins with count 3; with 1 refusal the check wins with 2.
        QTest::newRow("tie: the check") << 2 << 2 << false << 2;
        QTest::newRow("more refusals") << 3 << 2 << true << 3;
        QTest::newRow("more failures") << 1 << 2 << false << 2;
    }

    void mostFrequentFailure()
    {
        QFETCH(int, refusals);
        QFETCH(int, torqueFailures);
        QFETCH(bool, refusal);
        QFETCH(int, count);
        TRecommender::TSweep sweep;
        TSizedConfiguration refused;
        // Every refused copy carries the same text, so all refusals count toward one message.
        refused.ErrorMessage = QStringLiteral("加速度必须大于0");
        TSizedConfiguration failing;
        failing.Sized = true;
        failing.Verdicts.FailedKinds = TVerdicts::KindBit(TJudgement::TKind::MotorTorque);
        for (int i = 0; i < refusals; ++i)
            sweep.Configurations.append(refused);
        for (int i = 0; i < torqueFailures; ++i)
            sweep.Configurations.append(failing);
        // The result names either a refusal message or a failed check kind, plus how many
        // configurations it stopped. Refusal tells which of the two fields to check.
        const TRecommender::TFailure failure = TRecommender::MostFrequentFailure(sweep);
        QCOMPARE(failure.Refusal, refusal);
        QCOMPARE(failure.Count, count);
        if (refusal)
            QCOMPARE(failure.Message, refused.ErrorMessage);
        else
            QCOMPARE(failure.Kind, TJudgement::TKind::MotorTorque);
    }

    // Passing rows for each of three keys: every row passes, and no row sorts before its
    // predecessor. Each model, the first three captions of the path, appears once, with its other
    // paths folded into that row.
    void rowsAreBestFirstAndGroupExits()
    {
        const TCatalog catalog;
        const TRecommender::TSweep sweep = TRecommender(catalog).Sweep(IssueLoadCase());
        QVERIFY(sweep.PassingCount() > 0);
        for (TRecommender::TSortKey key :
             {TRecommender::TSortKey::Power, TRecommender::TSortKey::Time, TRecommender::TSortKey::Usage}) {
            const QList<TRecommender::TRow> rows = TRecommender::Rows(sweep, key, false);
            QVERIFY(!rows.isEmpty());
            QSet<QString> models;
            for (int i = 0; i < rows.size(); ++i) {
                QVERIFY(rows[i].Configuration.Passed());
                // Requiring that the current row is not Before the previous one allows ties but
                // catches any inversion of the key's order.
                QVERIFY(i == 0 || !TRecommender::Before(rows[i].Configuration, rows[i - 1].Configuration, key));
                const QStringList captions = rows[i].Configuration.Path.Captions().mid(0, 3);
                QVERIFY2(!models.contains(captions.join('/')), "each model once");
                models.insert(captions.join('/'));
            }
        }
        // With all: every passing configuration appears in exactly one row, failing rows last.
        const QList<TRecommender::TRow> all = TRecommender::Rows(sweep, TRecommender::TSortKey::Power, true);
        // The paths folded into all rows must add up to the whole sweep, so no configuration is
        // dropped or listed twice. Choices holds one entry per folded path.
        qsizetype paths = 0;
        bool failingSeen = false;
        for (const TRecommender::TRow &row : all) {
            paths += row.Paths.size();
            QCOMPARE(row.Choices.size(), row.Paths.size());
            // Once a non-passing row has been seen, no passing row may follow.
            QVERIFY(!(failingSeen && row.Configuration.Passed()));
            failingSeen = failingSeen || !row.Configuration.Passed();
            // Two known models must carry their full choice lists, in this order.
            if (GetNodeCaption(row.Configuration.Path.B) == QStringLiteral("KDE110"))
                QCOMPARE(row.Choices, QStringList({"D01", "D02", "D03", "D04", "D05", "D06"}));
            if (GetNodeCaption(row.Configuration.Path.B) == QStringLiteral("KBE100"))
                QCOMPARE(row.Choices, QStringList({"MS", "ML", "MR", "MD"}));
        }
        QCOMPARE(paths, sweep.Configurations.size());
    }

    // A sweep that leaves the mass margins out and finds them for the rows listed gives each
    // row the margin the whole sweep gives it: passing, failing, refused and unbounded rows.
    void marginsOfListedRowsAreTheSweeps_data()
    {
        // The rows cover a passing load, a load nothing carries, a stroke some models refuse and a
        // zero mass, so the margins of every kind of row are compared.
        QTest::addColumn<double>("mass");
        QTest::addColumn<double>("stroke");
        QTest::newRow("20 kg") << 20.0 << 800.0;
        QTest::newRow("nothing carries 200 kg") << 200.0 << 800.0;
        QTest::newRow("2500 mm refused by the short models") << 20.0 << 2500.0;
        QTest::newRow("no mass") << 0.0 << 800.0;
    }

    void marginsOfListedRowsAreTheSweeps()
    {
        QFETCH(double, mass);
        QFETCH(double, stroke);
        TLoadCase loadCase = IssueLoadCase();
        loadCase.ZhiLiang = mass;
        loadCase.YouXiaoXingCheng = stroke;
        const TCatalog catalog;
        const TRecommender recommender(catalog);
        // The reference is a full sweep, which finds mass margins for every configuration.
        const QList<TRecommender::TRow> expected =
            TRecommender::Rows(recommender.Sweep(loadCase), TRecommender::TSortKey::Power, true);
        // A sweep whose third argument is false, ranked by power, must give as many rows as the
        // reference. The E path, lead and ratio checks below confirm that the i-th rows
        // correspond.
        QList<TRecommender::TRow> rows =
            TRecommender::Rows(recommender.Sweep(loadCase, {}, false), TRecommender::TSortKey::Power, true);
        QCOMPARE(rows.size(), expected.size());
        // Fills MassMargin on the rows passed in, working only from those rows and the load case.
        TRecommender::FindMassMargins(rows, loadCase);
        int bounded = 0;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const std::optional<TMarginInterval> &found = rows[i].Configuration.MassMargin;
            const std::optional<TMarginInterval> &swept = expected[i].Configuration.MassMargin;
            QCOMPARE(rows[i].Configuration.Path.E, expected[i].Configuration.Path.E);
            QCOMPARE(rows[i].Configuration.DaoCheng, expected[i].Configuration.DaoCheng);
            QCOMPARE(rows[i].Configuration.JianSuBi, expected[i].Configuration.JianSuBi);
            // Presence must match as well, so an unbounded or mass-less row cannot take a finite
            // figure.
            QCOMPARE(found.has_value(), swept.has_value());
            if (found) {
                QCOMPARE(found->Min, swept->Min);
                QCOMPARE(found->Max, swept->Max);
                bounded += found->Max.has_value();
            }
        }
        // Except at zero mass, at least one row must have a finite upper bound, so the comparison
        // is not only between unbounded intervals.
        QVERIFY(mass == 0 || bounded > 0);
    }

    // --- The command ------------------------------------------------------------------

    // Every listed drive, in each of its exits or motor directions, is what size answers;
    // for the other sort keys the best row is checked the same way.
    void listedRowsAreWhatSizeAnswers()
    {
        // JSON output for each of three keys. For power every row is checked again; for time and
        // usage only the first row is.
        for (const char *sort : {"power", "time", "usage"}) {
            const TCliRun run = RunCli(IssueArguments + QStringList{"--json", "--sort", QString::fromLatin1(sort)});
            QCOMPARE(run.Code, 0);
            const QJsonObject answer = ParseJson(run.Out);
            QVERIFY(answer.value("passing").toInt() > 0);
            QJsonArray rows = answer.value("rows").toArray();
            if (qstrcmp(sort, "power") != 0)
                rows = QJsonArray{rows.first()};
            for (const QJsonValue &value : rows) {
                const QJsonObject row = value.toObject();
                const QJsonArray choices = row.value("choices").toArray();
                // Designations and choices are parallel arrays, one entry per folded path.
                QCOMPARE(row.value("designations").toArray().size(), choices.size());
                for (int i = 0; i < choices.size(); ++i) {
                    // Builds a size command for one choice. A belt-drive row passes the choice as
                    // --exit and any other row as --motor, with the row's lead and ratio, followed
                    // by the recommend load case without its first word.
                    QStringList size{"size",
                                     "--series",
                                     row.value("series").toString(),
                                     "--variant",
                                     row.value("variant").toString(),
                                     row.value("belt_drive").toBool() ? "--exit" : "--motor",
                                     choices[i].toString(),
                                     "--lead",
                                     QString::number(row.value("lead_mm").toDouble()),
                                     "--ratio",
                                     QString::number(row.value("ratio").toDouble()),
                                     "--json"};
                    size += IssueArguments.mid(1);
                    const TCliRun sized = RunCli(size);
                    QVERIFY2(sized.Code == 0, qPrintable(sized.Err));
                    const QJsonObject answerOfSize = ParseJson(sized.Out);
                    // The default of true makes a missing any_failed count as failed, so the key
                    // must be present and false.
                    QCOMPARE(answerOfSize.value("any_failed").toBool(true), false);
                    QCOMPARE(answerOfSize.value("designation").toString(),
                             row.value("designations").toArray()[i].toString());
                    const QJsonObject motor = answerOfSize.value("motor").toObject();
                    // Every figure size reports must equal the row's, so the recommend table shows
                    // what sizing that exact configuration gives.
                    QCOMPARE(answerOfSize.value("body_load").toObject().value("usage_percent").toDouble(),
                             row.value("usage_percent").toDouble());
                    QCOMPARE(motor.value("torque_nm").toDouble(), row.value("torque_nm").toDouble());
                    QCOMPARE(motor.value("speed_rpm").toDouble(), row.value("speed_rpm").toDouble());
                    QCOMPARE(motor.value("stroke_time_s").toDouble(), row.value("stroke_time_s").toDouble());
                    QCOMPARE(motor.value("recommended_power_w").toInt(), row.value("recommended_power_w").toInt());
                }
            }
        }
    }

    // Largest mass margin first; each row's figure is what size reports for that configuration.
    void sortByMassMargin()
    {
        // Sorted by margin, mass_max_kg must never rise down the list. A null figure means no
        // upper bound, is treated as infinite, and so may only appear at the top.
        const QJsonObject answer = ParseJson(RunCli(IssueArguments + QStringList{"--json", "--sort", "margin"}).Out);
        const QJsonArray rows = answer.value("rows").toArray();
        QVERIFY(rows.size() > 2);
        double previous = std::numeric_limits<double>::infinity();
        for (const QJsonValue &value : rows) {
            const QJsonValue massMax = value.toObject().value("mass_max_kg");
            const double figure = massMax.isNull() ? std::numeric_limits<double>::infinity() : massMax.toDouble();
            QVERIFY(figure <= previous);
            QVERIFY(figure >= 20); // every listed row carries the entered 20 kg
            previous = figure;
        }
        const QJsonObject best = rows.first().toObject();
        QStringList size{"size",
                         "--series",
                         best.value("series").toString(),
                         "--variant",
                         best.value("variant").toString(),
                         best.value("belt_drive").toBool() ? "--exit" : "--motor",
                         best.value("choices").toArray().first().toString(),
                         "--lead",
                         QString::number(best.value("lead_mm").toDouble()),
                         "--ratio",
                         QString::number(best.value("ratio").toDouble()),
                         "--json"};
        // The best row is sized again with its first choice, and the reported mass maximum must
        // equal the listed figure.
        const QJsonObject sized = ParseJson(RunCli(size + IssueArguments.mid(1)).Out);
        QCOMPARE(sized.value("margins").toObject().value("mass_kg").toObject().value("max").toDouble(),
                 best.value("mass_max_kg").toDouble());

        // In text mode with one row, the header's columns are split on runs of two spaces, and the
        // last column must be the mass.
        const QStringList header = RunCli(IssueArguments + QStringList{"--top", "1"})
                                       .Out.split('\n')
                                       .first()
                                       .split(QStringLiteral("  "), Qt::SkipEmptyParts);
        QCOMPARE(header.last().trimmed(), QStringLiteral("mass max kg"));
    }

    // The documented example: each model once with its best lead and ratio, in this order.
    void eachModelWithItsBestLeadAndRatio()
    {
        // Each entry is a designation, lead and ratio; the KB series rows print - in the ratio
        // column.
        const QStringList expected{
            "NRE60-L/NRF60-L-800-D01 130 5",   "KDE135-800-4P-D01 110 4",         "KDF135-800-4P-D01 110 4",
            "NRE60/NRF60-800-D01 130 5",       "KDE110-800-4P-D01 80 4",          "KDF110-800-4P-D01 80 4",
            "VGE80-L/VGF80-L-800-D01 176 4",   "NRE80-L/NRF80-L-800-D01 176 4",   "KDE170-800-4P-D01 100 2.2",
            "KDF170-800-4P-D01 100 2.2",       "VGE80/VGF80-800-D01 176 4",       "KBE135-L20-800-4P-MS 20 -",
            "KBF135-L20-800-4P-MS 20 -",       "NRE80/NRF80-800-D01 176 4",       "KBE110-L20-800-4P-MS 20 -",
            "KBF110-L20-800-4P-MS 20 -",       "KBE135-L20-800-2P-MS 20 -",       "KBF135-L20-800-2P-MS 20 -",
            "VGE100-L/VGF100-L-800-D01 224 3", "NRE100-L/NRF100-L-800-D01 224 3", "VGE100/VGF100-800-D01 224 3",
            "NRE100/NRF100-800-D01 224 3",     "KBE170-L20-800-4P-MS 20 -",       "KBF170-L20-800-4P-MS 20 -"};
        // Only the load-case arguments are given, so the default sort and the default row
        // selection are what is tested.
        const TCliRun run = RunCli(IssueArguments);
        QCOMPARE(run.Code, 0);
        QStringList listed;
        // The table ends at the blank line before the summary.
        for (const QString &line : run.Out.section(QStringLiteral("\n\n"), 0, 0).split('\n').mid(1)) {
            // designation … lead ratio usage torque power speed stroke mass
            const QStringList cells = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Lead and ratio are the eighth and seventh cells from the end, followed by six more:
            // usage, torque, power, speed, stroke and mass. More than eight cells guarantees a
            // designation precedes them.
            QVERIFY2(cells.size() > 8, qPrintable(line));
            listed << cells.first() + ' ' + cells[cells.size() - 8] + ' ' + cells[cells.size() - 7];
        }
        QCOMPARE(listed, expected);
    }

    // Each model once with the failing ones too: its best passing lead and ratio where one
    // passes, else its best failing one, after every passing model.
    void eachModelOnceWithTheFailing()
    {
        // At 60 kg some but not all models must pass, which the check after the loop requires.
        TLoadCase heavy = IssueLoadCase();
        heavy.ZhiLiang = 60;
        const TCatalog catalog;
        const TRecommender::TSweep sweep = TRecommender(catalog).Sweep(heavy);
        // A model is the first three path captions joined, the same grouping the rows use.
        auto model = [](const TCatalogPath &path) { return path.Captions().mid(0, 3).join(QLatin1Char('/')); };
        QSet<QString> models;
        QSet<QString> passingModels;
        for (const TSizedConfiguration &c : sweep.Configurations) {
            models.insert(model(c.Path));
            if (c.Passed())
                passingModels.insert(model(c.Path));
        }
        QVERIFY(!passingModels.isEmpty() && passingModels.size() < models.size());

        // With this row choice there is one row per model of the whole sweep, failing models
        // included, as the count against models shows.
        const QList<TRecommender::TRow> rows =
            TRecommender::Rows(sweep, TRecommender::TSortKey::Power, TRecommender::TRowChoice{false, true});
        QCOMPARE(rows.size(), models.size());
        const QList<TRecommender::TRow> passingOnly = TRecommender::Rows(sweep, TRecommender::TSortKey::Power, false);
        QCOMPARE(passingOnly.size(), passingModels.size());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const TSizedConfiguration &c = rows[i].Configuration;
            // Passing models fill the first passingOnly.size() rows and match passingOnly row by
            // row in path, lead and ratio. Adding failing models therefore neither reorders the
            // passing ones nor changes their chosen lead and ratio.
            QCOMPARE(c.Passed(), i < passingOnly.size());
            QCOMPARE(c.Passed(), passingModels.contains(model(c.Path)));
            if (c.Passed()) {
                QCOMPARE(c.Path.C, passingOnly[i].Configuration.Path.C);
                QCOMPARE(c.DaoCheng, passingOnly[i].Configuration.DaoCheng);
                QCOMPARE(c.JianSuBi, passingOnly[i].Configuration.JianSuBi);
            }
        }
    }

    // Ranked by the fastest moves, the order is the same whether the other figures were
    // sized at the load case's move or at each configuration's fastest: equally fast
    // configurations rank by their fastest moves' figures.
    void fastestRankingIgnoresTheSizedMove()
    {
        const TCatalog catalog;
        const TRecommender recommender(catalog);
        // Lists every row's full path, lead and ratio under the fastest key. The middle sweep
        // option switches between figures sized at the load case's move and figures sized at each
        // configuration's fastest move.
        auto listed = [&recommender](bool sizeAtFastest) {
            const TRecommender::TSweep sweep = recommender.Sweep(IssueLoadCase(), {true, sizeAtFastest, {}});
            QStringList names;
            for (const TRecommender::TRow &row : TRecommender::Rows(sweep, TRecommender::TSortKey::Fastest, true))
                names << row.Configuration.Path.Captions().join(QLatin1Char('/')) + QLatin1Char(' ') +
                             QString::number(row.Configuration.DaoCheng) + QLatin1Char(' ') +
                             QString::number(row.Configuration.JianSuBi);
            return names;
        };
        const QStringList alongside = listed(false);
        // More than 100 rows keeps the comparison from passing on a near-empty list.
        QVERIFY(alongside.size() > 100);
        QCOMPARE(alongside, listed(true));
    }

    void tableTopAndSummary()
    {
        // Top 3 in text mode: the non-empty lines are the header, three rows and the summary.
        const TCliRun run = RunCli(IssueArguments + QStringList{"--top", "3"});
        QCOMPARE(run.Code, 0);
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.first().startsWith(QStringLiteral("designation")));
        QCOMPARE(lines.size(), 1 + 3 + 1);
        // 1215 is the horizontal sweep's configuration count. The two skipped paths are the NRW60
        // ones this position leaves out, as sweepCoversLeadsAndRatios counts them.
        QVERIFY(lines.last().contains(QStringLiteral("1215 configurations evaluated")));
        QVERIFY(lines.last().contains(QStringLiteral("2 paths skipped")));

        // With --all, failing rows follow the passing ones. The last row must not pass and must
        // list failed checks or carry an error, and a missing pass key counts as passing.
        const QJsonObject all = ParseJson(RunCli(IssueArguments + QStringList{"--all", "--json"}).Out);
        QCOMPARE(all.value("evaluated").toInt(), 1215);
        const QJsonArray rows = all.value("rows").toArray();
        QVERIFY(!rows.last().toObject().value("pass").toBool(true));
        QVERIFY(!rows.last().toObject().value("failed").toArray().isEmpty() ||
                !rows.last().toObject().value("error").toString().isEmpty());
    }

    void loadNothingCarries()
    {
        // Five tonnes overload every guide; a 500 mm stroke lets every series size it.
        const QStringList arguments = With(With(IssueArguments, "--mass", "5000"), "--stroke", "500");
        // The exit code stays 0 when nothing passes, because the load case was sized and simply
        // carried by nothing.
        const TCliRun run = RunCli(arguments);
        QCOMPARE(run.Code, 0);
        QVERIFY2(run.Out.contains(QStringLiteral("No configuration carries this load case. The check that fails most "
                                                 "often: ")),
                 qPrintable(run.Out));
        const QJsonObject answer = ParseJson(RunCli(arguments + QStringList{"--json"}).Out);
        QCOMPARE(answer.value("passing").toInt(), 0);
        QCOMPARE(answer.value("rows").toArray().size(), 0);
        const QJsonObject failure = answer.value("most_frequent_failure").toObject();
        // body_load is named, and its count equals evaluated, so it fails in every configuration.
        QCOMPARE(failure.value("name").toString(), QStringLiteral("body_load"));
        QCOMPARE(failure.value("count").toInt(), answer.value("evaluated").toInt());
    }

    void refusedEverywhereExitsOne_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("refusal");
        // Each row makes every configuration refuse the load case. The expected text is matched as
        // a prefix of the JSON error.
        QTest::newRow("no acceleration") << "--accel"
                                         << "0"
                                         << "加速度必须大于0";
        // Each series words its own stroke limit; the most frequent of them is named.
        QTest::newRow("negative stroke") << "--stroke"
                                         << "-1"
                                         << "有效行程需大于0，小于等于";
        QTest::newRow("mass beyond any figure") << "--mass"
                                                << "1e308"
                                                << "计算错误，请输入正确的参数";
    }

    void refusedEverywhereExitsOne()
    {
        QFETCH(QString, option);
        QFETCH(QString, value);
        QFETCH(QString, refusal);
        const QStringList arguments = With(IssueArguments, option, value);
        const TCliRun run = RunCli(arguments);
        // Refused everywhere, the command exits with 1 and prints nothing on standard output. The
        // most frequent refusal goes to standard error.
        QCOMPARE(run.Code, 1);
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(QStringLiteral("refused the load case: ") + refusal), qPrintable(run.Err));
        const TCliRun json = RunCli(arguments + QStringList{"--json"});
        QCOMPARE(json.Code, 1);
        const QJsonObject answer = ParseJson(json.Out);
        // The defaults of true and -1 make missing keys fail these checks.
        QCOMPARE(answer.value("ok").toBool(true), false);
        QVERIFY2(answer.value("error").toString().startsWith(refusal), qPrintable(json.Out));
        QCOMPARE(answer.value("passing").toInt(-1), 0);
    }

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // Each row misuses the command line. Lead and series are swept by recommend and cannot be
        // given, and --top must be at least 1.
        QTest::newRow("bad sort key") << With(IssueArguments, "--sort", "price")
                                      << "--sort \"price\" is not a sort key";
        QTest::newRow("lead is swept") << With(IssueArguments, "--lead", "10")
                                       << "option --lead does not apply to recommend";
        QTest::newRow("model is swept") << With(IssueArguments, "--series", "KBF50")
                                        << "option --series does not apply to recommend";
        QTest::newRow("top zero") << With(IssueArguments, "--top", "0") << "--top \"0\" must be a whole number from 1";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TCliRun run = RunCli(arguments);
        // Usage errors exit with 2, distinct from the 1 of a refused load case, and write only to
        // standard error.
        QCOMPARE(run.Code, 2);
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
    }
};

// Builds main around a QCoreApplication, with no GUI, and runs every private slot of
// TestRecommend.
QTEST_GUILESS_MAIN(TestRecommend)
#include "tst_core_recommend.moc"

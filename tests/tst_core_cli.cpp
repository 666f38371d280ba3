// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The command-line front end: model selection by captions, usage errors and exit codes,
// the JSON answer of size, and every catalog path sized from the command line.

#include "calc/LoadCase.h"
#include "calc/Margins.h"
#include "calc/ModelPath.h"
#include "calc/uCaculate.h"
#include "cli/CliApp.h"
#include "cli/CliArguments.h"
#include "cli/CliOptions.h"
#include "cli/ModelPathText.h"
#include "cli/TextTable.h"
#include "common/uDefVar.h"
#include "report/ReportFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "CliRunFixture.h"
#include "SmallDiskFixture.h"

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// The worked example: KBF50 wide rail, horizontal, 5 kg at 2 m/s², lead 10, stroke 300, 500 mm/s.
const QStringList Kbf50Case{"size",       "--series",   "KBF50",   "--variant", "加宽导轨", "--motor", "MS",
                            "--position", "horizontal", "--dx",    "0",         "--dy",     "0",       "--dz",
                            "0",          "--mass",     "5",       "--accel",   "2",        "--lead",  "10",
                            "--stroke",   "300",        "--speed", "500",       "--lang",   "en"};

// A file that cannot be opened reads as empty bytes, so a missing file compares unequal to any
// expected content.
QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes nothing when the file cannot be opened for writing; callers then see the failure only
// through later checks.
void WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// The record set to the worked example of Kbf50Case, as the command line sets it.
bool SetKbf50Case(TCaculate &record)
{
    // Mirrors Kbf50Case as the command line would apply it. Empty type, variant and exit let the
    // resolver fill in KBF50's only variant, as in modelPathResolves.
    const TCatalog catalog;
    TCatalogPath path;
    TModelPath::TError error;
    if (!TModelPath(catalog).Resolve({"", "KBF50", "", "", "MS"}, path, error))
        return false;
    // The model is chosen before the load case is copied in; the load case then goes into the
    // record through CopyTo.
    ChooseModel(record, path);
    TLoadCase loadCase;
    loadCase.ZhiLiang = 5;
    loadCase.JiaSuDu = 2;
    loadCase.YouXiaoXingCheng = 300;
    // The command line's --speed 500 appears here as 0.5, a factor of 1000 between the two, so the
    // doubles the command line computes can be compared exactly with this record's.
    loadCase.ZuiDaSuDu = 0.5;
    loadCase.CopyTo(record);
    // The values 10 and 1 match --lead 10 and the only ratio a screw drive offers (see the "ratio
    // on a screw drive" usage error).
    record.DaoCheng = 10;
    record.JianSuBi = 1;
    return true;
}

// A pipe whose reader has left, as the standard output.
void ReaderLeft()
{
    // The write end of a fresh pipe replaces standard output. Both original descriptors are then
    // closed, so no read end stays open and any write to standard output meets a pipe with no
    // reader. If pipe() fails, standard output is left as it was.
    int ends[2];
    if (::pipe(ends) == 0) {
        ::dup2(ends[1], STDOUT_FILENO);
        ::close(ends[0]);
        ::close(ends[1]);
    }
}

// A header and 20000 copies of the worked example as CSV rows, passed to RunProgram for the batch
// command so that it writes many lines of output.
const QByteArray BatchLines = QByteArray("series,motor,position,dx,dy,dz,mass,accel,lead,stroke,speed\n") +
                              QByteArray("KBF50,MS,horizontal,0,0,0,5,2,10,300,500\n").repeated(20000);

// Key sets let the shape checks ignore key order; the same comparison is used for plain string
// lists below.
QSet<QString> KeySet(const QJsonObject &object)
{
    const QStringList keys = object.keys();
    return QSet<QString>(keys.begin(), keys.end());
}

QSet<QString> KeySet(const QStringList &keys)
{
    return QSet<QString>(keys.begin(), keys.end());
}

// The "explain" object has exactly the documented keys, and its summands add up to the usage.
void VerifyExplainKeys(const QJsonObject &answer, const QString &where)
{
    const QJsonObject explain = answer.value("explain").toObject();
    // The explain object must have exactly these two keys, no more and no fewer.
    QCOMPARE(KeySet(explain), KeySet({"body_load", "motor"}));
    const QJsonObject body = explain.value("body_load").toObject();
    const QStringList bodyKeys{"family",  "speed_factor", "permissible",  "load_mass_kg",
                               "lever_m", "terms",        "usage_percent"};
    QCOMPARE(KeySet(body), KeySet(bodyKeys));
    // The body-load family is one of three names; the failure message names the path being
    // checked.
    QVERIFY2(QStringList({"standard", "primed", "vertical_axis"}).contains(body.value("family").toString()),
             qPrintable(where));
    for (const char *name : {"Fz", "Fy", "Mz", "My", "Mx"}) {
        const QJsonObject permissible = body.value("permissible").toObject().value(name).toObject();
        // QJsonObject keeps its keys sorted, so this demands exactly cap, rated and value for each
        // of the five loads.
        QCOMPARE(permissible.keys(), QStringList({"cap", "rated", "value"}));
        // The permissible value in the explanation must be the same double the answer reports for
        // that load.
        QCOMPARE(permissible.value("value").toDouble(), answer.value("body_load").toObject().value(name).toDouble());
    }
    QCOMPARE(body.value("lever_m").toObject().keys(), QStringList({"dx", "dy", "dz"}));
    double sum = 0, magnitude = 0;
    // Every term has exactly a formula and a percent. The signed percents are summed, and their
    // absolute values are summed too, to size the tolerance.
    for (const QJsonValue &term : body.value("terms").toArray()) {
        QCOMPARE(term.toObject().keys(), QStringList({"formula", "percent"}));
        sum += term.toObject().value("percent").toDouble();
        magnitude += std::fabs(term.toObject().value("percent").toDouble());
    }
    const double usage = body.value("usage_percent").toDouble();
    QCOMPARE(usage, answer.value("body_load").toObject().value("usage_percent").toDouble());
    // Adding the terms in a different order can round differently, so the tolerance scales with
    // the sum of magnitudes: terms 10 and -2 give a magnitude of 12 and allow a gap of 1.2e-12.
    QVERIFY2(std::fabs(sum - usage) <= 1e-13 * magnitude, qPrintable(where));

    const QJsonObject motor = explain.value("motor").toObject();
    const QStringList motorKeys{"moving_mass_kg",
                                "rotor_inertia_kg_m2",
                                "torque_limit_nm",
                                "rotor_inertia_above_limit_kg_m2",
                                "gear_or_coupling_inertia_kg_m2",
                                "no_load_torque_nm",
                                "friction",
                                "screw_inertia_or_belt_mass",
                                "effective_lead_mm",
                                "accel_time_s",
                                "motor_speed_rpm",
                                "accel_revolutions",
                                "angular_accel_rad_s2",
                                "force_accel_m_s2",
                                "torque_first_nm",
                                "second_pass",
                                "torque_nm",
                                "warning_time_s",
                                "stroke_time_s",
                                "travel_mm",
                                "servo_w",
                                "series_powers_w",
                                "recommended_w"};
    QCOMPARE(KeySet(motor), KeySet(motorKeys));
    const QJsonValue power = answer.value("motor").toObject().value("recommended_power_w");
    // A null recommended power in the answer matches -1 in the explanation's recommended_w.
    QCOMPARE(motor.value("recommended_w").toInt(), power.isNull() ? -1 : power.toInt());
    // Without a second pass, the final torque must equal the first one exactly.
    if (!motor.value("second_pass").toBool())
        QCOMPARE(motor.value("torque_nm").toDouble(), motor.value("torque_first_nm").toDouble());
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    // --- Model selection by captions ---------------------------------------------------

    void modelPathResolves_data()
    {
        // Empty given fields are filled in when the catalog leaves only one choice, and
        // placeholders show up in the result as captions.
        QTest::addColumn<QStringList>("given"); // type, series, variant, exit, motor
        QTest::addColumn<QStringList>("path");
        QTest::newRow("screw, single variant filled in")
            << QStringList{"", "KBF50", "", "", "MS"}
            << QStringList{"单轨丝杆型", "KBF50", "加宽导轨", "无需输入", "MS"};
        QTest::newRow("screw, variant chosen")
            << QStringList{"", "KBE135", "2P(2个导轨滑块)", "", "MD"}
            << QStringList{"双轨丝杆型", "KBE135", "2P(2个导轨滑块)", "无需输入", "MD"};
        // A belt series with its exit on level D; C and E resolve to the placeholder.
        QTest::newRow("belt, exits on level D") << QStringList{"", "NRE40", "", "D02", ""}
                                                << QStringList{"单轨皮带型", "NRE40", "无需输入", "D02", "无需输入"};
        // A paired caption is matched as a whole, and the given drive type must agree with it.
        QTest::newRow("paired caption, drive type checked")
            << QStringList{"双轨皮带型", "VGE100-L/VGF100-L", "", "D06", ""}
            << QStringList{"双轨皮带型", "VGE100-L/VGF100-L", "无需输入", "D06", "无需输入"};
        // KDE110 keeps its exit on level E, yet --exit still finds it there.
        QTest::newRow("KDE exit on the motor-direction level")
            << QStringList{"", "KDE110", "", "D03", ""}
            << QStringList{"双轨皮带型", "KDE110", "4P(4个导轨滑块)", "无需输入", "D03"};
        // The same level E can also be named through the motor field.
        QTest::newRow("KDE exit named as motor direction")
            << QStringList{"", "KDF170", "", "", "D05"}
            << QStringList{"双轨皮带型", "KDF170", "4P(4个导轨滑块)", "无需输入", "D05"};
        // Placeholders given explicitly are accepted like empty fields.
        QTest::newRow("placeholders given explicitly")
            << QStringList{"", "NRW60", "无需输入", "D01", "无需输入"}
            << QStringList{"单轨皮带型", "NRW60", "无需输入", "D01", "无需输入"};
    }

    void modelPathResolves()
    {
        QFETCH(QStringList, given);
        QFETCH(QStringList, path);
        const TCatalog catalog;
        TCatalogPath found;
        TModelPath::TError error;
        // On failure, the message is the one ModelPathMessage makes from the resolver's error.
        QVERIFY2(TModelPath(catalog).Resolve({given[0], given[1], given[2], given[3], given[4]}, found, error),
                 qPrintable(ModelPathMessage(error)));
        QCOMPARE(found.Captions(), path);
    }

    void everyPathResolvesFromItsCaptions()
    {
        // Round trip: every path's own five captions must resolve back to that same path.
        const TCatalog catalog;
        const TModelPath resolver(catalog);
        for (const TCatalogPath &path : catalog.Paths()) {
            const QStringList captions = path.Captions();
            TCatalogPath found;
            TModelPath::TError error;
            QVERIFY2(resolver.Resolve({captions[0], captions[1], captions[2], captions[3], captions[4]}, found, error),
                     qPrintable(ModelPathMessage(error)));
            // Comparing the leaf nodes is enough, because each path ends in its own E node.
            QVERIFY(found.E == path.E);
        }
    }

    // --- Usage errors: exit 2, nothing on stdout, one line on stderr -------------------

    void usageErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "no command given";
        QTest::newRow("unknown command") << QStringList{"sise"} << "unknown command \"sise\"";
        QTest::newRow("unknown option") << With(Kbf50Case, "--colour", "red") << "unknown option --colour";
        QTest::newRow("option of another command")
            << QStringList{"models", "--mass", "5"} << "option --mass does not apply to models";
        QTest::newRow("stray operand") << QStringList{"models", "KBF50"} << "unexpected argument \"KBF50\"";
        // KBF55 is not a series at all; the message lists series the catalog offers.
        QTest::newRow("unknown series") << With(Kbf50Case, "--series", "KBF55")
                                        << "series (--series) \"KBF55\" is not in the catalog; it offers: KBF50, "
                                           "KBF65, KBE100, KBF100, KBE110";
        // NRE60 alone is one half of a paired caption; the error suggests the full caption.
        QTest::newRow("half of a paired caption")
            << With(Without(Kbf50Case, "--variant"), "--series", "NRE60") << "(did you mean \"NRE60/NRF60\"?)";
        // KBF50 exists, but not under the drive type given; the offered list is that type's
        // series.
        QTest::newRow("series of another drive type")
            << With(Kbf50Case, "--type", "双轨丝杆型")
            << "series (--series) \"KBF50\" is not in drive type \"双轨丝杆型\"; it offers: KBE110, KBF110";
        QTest::newRow("unknown variant")
            << With(With(Kbf50Case, "--series", "KBE100"), "--variant", "3P")
            << "variant (--variant) \"3P\" does not match for KBE100; the catalog offers: 1P(1个导轨滑块), "
               "2P(2个导轨滑块)";
        QTest::newRow("variant needed") << Without(With(Kbf50Case, "--series", "KBE100"), "--variant")
                                        << "variant (--variant) is needed for KBE100; the catalog offers: "
                                           "1P(1个导轨滑块), 2P(2个导轨滑块)";
        QTest::newRow("motor needed") << Without(Kbf50Case, "--motor")
                                      << "motor direction (--motor) is needed for KBF50 / 加宽导轨; the catalog "
                                         "offers: MS, ML, MR, MD";
        // KBF50 has no exit level, so any --exit fails and the message offers nothing.
        QTest::newRow("exit on a screw drive")
            << With(Kbf50Case, "--exit", "D01") << "shaft exit (--exit) \"D01\" does not match for KBF50 / 加宽导轨";
        // NRW60 offers D01 and D02 only, as familyLayouts shows.
        QTest::newRow("exit not offered")
            << With(Without(Without(Kbf50Case, "--variant"), "--motor"), "--series", "NRW60") +
                   QStringList{"--exit", "D03"}
            << "shaft exit (--exit) \"D03\" does not match for NRW60; the catalog "
               "offers: D01, D02";
        QTest::newRow("not a number") << With(Kbf50Case, "--mass", "five") << "--mass \"five\" is not a number";
        QTest::newRow("decimal comma") << With(Kbf50Case, "--accel", "2,5") << "--accel \"2,5\" is not a number";
        // An option that ends the arguments and one that is followed by another option are
        // reported with different texts.
        QTest::newRow("missing value, end") << Kbf50Case + QStringList{"--dz"} << "Missing value after '--dz'";
        QTest::newRow("missing value, next option")
            << Without(Kbf50Case, "--mass") + QStringList{"--mass", "--json"} << "missing value after --mass (kg)";
        QTest::newRow("required value") << Without(Kbf50Case, "--stroke")
                                        << "--stroke is required (effective stroke in mm)";
        QTest::newRow("position required") << Without(Kbf50Case, "--position") << "--position is required";
        QTest::newRow("bad position") << With(Kbf50Case, "--position", "sideways")
                                      << "--position \"sideways\" is not a mounting";
        // --sensors takes whole numbers from 0 to 3; both sides of that range are checked.
        QTest::newRow("sensors above 3") << With(Kbf50Case, "--sensors", "4")
                                         << "--sensors \"4\" must be a whole number from 0 to 3";
        QTest::newRow("sensors negative")
            << With(Kbf50Case, "--sensors", "-1") << "--sensors \"-1\" must be a whole number from 0 to 3";
        // KBF50's leads are 5 and 10; models lists the same leads_mm.
        QTest::newRow("lead not offered")
            << With(Kbf50Case, "--lead", "12") << "--lead 12 is not offered by KBF50; it offers 5, 10 (mm)";
        QTest::newRow("lead needed") << Without(Kbf50Case, "--lead") << "--lead is required for KBF50; it offers 5, 10";
        QTest::newRow("ratio on a screw drive")
            << With(Kbf50Case, "--ratio", "5") << "--ratio 5 is not offered by KBF50; it offers 1";
        // --position vertical is set here so that only the ratio is wrong: NRW60 refuses any other
        // mounting, as the next row shows.
        QTest::newRow("belt ratio not offered")
            << With(With(Without(Without(Without(Kbf50Case, "--variant"), "--motor"), "--lead"), "--series", "NRW60"),
                    "--position", "vertical") +
                   QStringList{"--exit", "D01", "--ratio", "2.5"}
            << "--ratio 2.5 is not offered by NRW60; it offers 1, 2, 2.2, 3, 4, 5, 6, 7, 8, 9, 10";
        QTest::newRow("NRW60 not vertical")
            << With(Without(Without(Without(Kbf50Case, "--variant"), "--motor"), "--lead"), "--series", "NRW60") +
                   QStringList{"--exit", "D01"}
            << "NRW60 is mounted vertical only";
        // On KDE110, --exit and --motor both name level E, so giving both with different values is
        // refused.
        QTest::newRow("KDE exit and motor disagree")
            << With(Without(Without(Without(Kbf50Case, "--variant"), "--lead"), "--motor"), "--series", "KDE110") +
                   QStringList{"--exit", "D03", "--motor", "D04"}
            << "--exit \"D03\" and --motor \"D04\" name the same level for KDE110";
        QTest::newRow("unknown language") << With(Kbf50Case, "--lang", "de") << "--lang \"de\" is not a language";
        QTest::newRow("given twice") << Kbf50Case + QStringList{"--mass", "6"} << "--mass is given 2 times";
        // 1e309 overflows a double and 1e-400 is below the smallest one; both are refused rather
        // than turned into infinity or zero.
        QTest::newRow("beyond a double") << With(Kbf50Case, "--mass", "1e309") << "--mass \"1e309\" is out of range";
        QTest::newRow("below a double") << With(Kbf50Case, "--dx", "1e-400") << "--dx \"1e-400\" is out of range";
        // A 309-digit value is shown cut to its first 40 characters, followed by an ellipsis and
        // the full length.
        QTest::newRow("309 digits, cut") << With(Kbf50Case, "--stroke", QString(309, '9'))
                                         << "--stroke \"" + QString(40, '9') + "…\" (309 characters) is out of range";
        // The line break is echoed as the two characters \n, which keeps the error to the single
        // line usageErrors demands.
        QTest::newRow("line break shown")
            << With(Kbf50Case, "--speed", "5\n00") << "--speed \"5\\n00\" is not a number";
    }

    void usageErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TCliRun run = RunCli(arguments);
        // Every usage error exits with code 2 and prints nothing on standard output.
        QCOMPARE(run.Code, 2);
        QCOMPARE(run.Out, QString());
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        // Exactly one line on standard error, starting with the program's name prefix.
        QCOMPARE(run.Err.count(QLatin1Char('\n')), 1);
        QVERIFY(run.Err.startsWith(QStringLiteral("varek-sizer-cli: ")));
    }

    void helpAndVersion()
    {
        const TCliRun help = RunCli({"--help"});
        QCOMPARE(help.Code, 0);
        QVERIFY(help.Out.contains(QStringLiteral("varek-sizer-cli size      MODEL LOADCASE")));
        // -h after a command prints the same text as --help alone.
        QCOMPARE(RunCli({"size", "-h"}).Out, help.Out);
        const TCliRun version = RunCli({"--version"});
        QCOMPARE(version.Code, 0);
        QCOMPARE(version.Out, QStringLiteral("varek-sizer-cli V4.1.2 (Varek ZirovedozozIzozov)\n"
                                             "Copyright (C) 2026 Varek\n"
                                             "License GPLv3+: GNU GPL version 3 or later "
                                             "<https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                                             "This is free software: you are free to change and redistribute it.\n"
                                             "There is NO WARRANTY, to the extent permitted by law.\n"));
    }

    // Every option is found by its name, in each spelling of a name the readers take, and
    // nothing else is: the options' places are hashed, and two names may share a hash.
    void optionsFoundByName()
    {
        // Each option's index is its position in the CliOptions table.
        const std::span<const TCliOption> options = CliOptions();
        for (qsizetype index = 0; index < qsizetype(options.size()); ++index) {
            const QString name = QString::fromLatin1(options[index].Name);
            // The lookup must give the same index for a QString, a Latin-1 view and a UTF-8 view
            // of the name.
            QCOMPARE(TCliArguments::OptionIndex(name), index);
            QCOMPARE(TCliArguments::OptionIndex(QLatin1StringView(options[index].Name)), index);
            QCOMPARE(TCliArguments::OptionIndex(QUtf8StringView(options[index].Name)), index);
            // Near misses (one character more, one fewer, upper case) must find nothing, so a
            // shared hash alone never counts as a match.
            QCOMPARE(TCliArguments::OptionIndex(name + QLatin1Char('x')), -1);
            QCOMPARE(TCliArguments::OptionIndex(name.chopped(1)), -1);
            QCOMPARE(TCliArguments::OptionIndex(name.toUpper()), -1);
        }
        // The empty name and an accented spelling that no option has are not found.
        QCOMPARE(TCliArguments::OptionIndex(QString()), -1);
        QCOMPARE(TCliArguments::OptionIndex(u"s\u00e9ries"), -1);
    }

    // --- Refused load cases: exit 1 with the engine's message --------------------------

    void refusedLoadCase_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        // 601 is one above the largest stroke; the engine's message is passed through unchanged.
        QTest::newRow("stroke above the largest")
            << With(Kbf50Case, "--stroke", "601") << "有效行程需大于0，小于等于600";
        QTest::newRow("negative mass") << With(Kbf50Case, "--mass", "-1") << "质量必须大于等于0";
        // Stroke 0 and acceleration 0 are both refused here, and the message reported is the one
        // about acceleration.
        QTest::newRow("zero acceleration, last rule wins")
            << With(With(Kbf50Case, "--stroke", "0"), "--accel", "0") << "加速度必须大于0";
    }

    void refusedLoadCase()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        // A refusal exits 1, prints nothing on standard output, and ends standard error with the
        // engine's message.
        const TCliRun plain = RunCli(arguments);
        QCOMPARE(plain.Code, 1);
        QCOMPARE(plain.Out, QString());
        QVERIFY2(plain.Err.trimmed().endsWith(message), qPrintable(plain.Err));

        // With --json the refusal goes to standard output instead, still with exit 1.
        const TCliRun json = RunCli(arguments + QStringList{"--json"});
        QCOMPARE(json.Code, 1);
        const QJsonObject answer = ParseJson(json.Out);
        // The default of true makes a missing "ok" key fail the check.
        QCOMPARE(answer.value("ok").toBool(true), false);
        QCOMPARE(answer.value("error").toString(), message);
        // A refused answer has only these two keys; keys() is sorted.
        QCOMPARE(answer.keys(), QStringList({"error", "ok"}));
    }

    // --- The JSON answer end to end -------------------------------------------------------

    void sizeJsonAnswer()
    {
        const TCliRun run = RunCli(Kbf50Case + QStringList{"--json"});
        QCOMPARE(run.Code, 0);
        QCOMPARE(run.Err, QString());
        // Fields in the documented order.
        QVERIFY(run.Out.startsWith(QStringLiteral("{\"ok\": true, \"error\": \"\", \"designation\": ")));
        const QJsonObject answer = ParseJson(run.Out);
        const QJsonObject body = answer.value("body_load").toObject();
        // At four decimals the usage is 13.0002, while the judgement text further down rounds it
        // to 13%.
        QCOMPARE(QString::number(body.value("usage_percent").toDouble(), 'f', 4), QStringLiteral("13.0002"));
        QCOMPARE(body.value("Fz").toDouble(), 918.0);

        // Unrounded: every number reads back to the double the engine computed.
        TCaculate record;
        QVERIFY(SetKbf50Case(record));
        QString error;
        // The same case sized in this process gives the reference doubles; the exact comparisons
        // below need the JSON to carry every digit.
        QVERIFY(record.CaculateSizing(error));
        const QList<TJudgement> judgements = record.AssessResults();
        QCOMPARE(body.value("Mz").toDouble(), record.Mz);
        QCOMPARE(body.value("usage_percent").toDouble(), record.BenTiFuZaiJiSuanJieGuo);
        const QJsonObject motor = answer.value("motor").toObject();
        QCOMPARE(motor.value("torque_nm").toDouble(), record.DianJiXuYaoNiuJu);
        QCOMPARE(motor.value("speed_rpm").toDouble(), record.ZuiDaZhuanSu);
        QCOMPARE(motor.value("accel_time_s").toDouble(), record.JiaSuShiJian);
        QCOMPARE(motor.value("accel_warning_s").toDouble(), record.JiaSuShiJianJingGao);
        QCOMPARE(motor.value("stroke_time_s").toDouble(), record.YiGeXingChengShiJian);
        QCOMPARE(motor.value("accel_decel_travel_mm").toDouble(), record.YiGeXingCheng);
        // The worked example recommends 100 W.
        QCOMPARE(motor.value("recommended_power_w").toInt(), 100);

        const QJsonArray checks = answer.value("judgements").toArray();
        QStringList names;
        for (const QJsonValue &check : checks)
            names << check.toObject().value("name").toString();
        // The five judgements keep this order; failingChecksStillExitZero relies on motor_speed
        // being at index 2.
        QCOMPARE(names, QStringList({"body_load", "motor_torque", "motor_speed", "acceleration", "single_stroke"}));
        QCOMPARE(checks.size(), judgements.size());
        // Text and verdict must match the engine's judgement at the same index.
        for (int i = 0; i < checks.size(); ++i) {
            QCOMPARE(checks[i].toObject().value("text").toString(), judgements[i].Text);
            QCOMPARE(checks[i].toObject().value("pass").toBool(), judgements[i].Passed);
        }
        QCOMPARE(checks[0].toObject().value("text").toString(), QStringLiteral("本体负载使用率：13%"));
        // The default of true makes a missing "any_failed" key fail the check.
        QCOMPARE(answer.value("any_failed").toBool(true), false);
        // The designation joins series, lead, stroke and motor direction: KBF50, L10, 300, MS.
        QCOMPARE(answer.value("designation").toString(), QStringLiteral("KBF50-L10-300-MS"));
    }

    // The report files are what the desktop program shows and exports for the same case.
    void reportFiles()
    {
        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("report.html"));
        const QString doc = dir.filePath(QStringLiteral("report.doc"));
        // The reference record below is built with its default language, while the run asks for
        // "eg", and the HTML bytes must still match.
        const TCliRun run = RunCli(With(Kbf50Case, "--lang", "eg") + QStringList{"--html", html, "--doc", doc});
        QCOMPARE(run.Code, 0);

        TCaculate record;
        QVERIFY(SetKbf50Case(record));
        QString error;
        QVERIFY(record.CaculateAllHtml(error));
        QVERIFY(record.CaculateAllDoc(error));

        QFile htmlFile(html);
        QVERIFY(htmlFile.open(QIODevice::ReadOnly));
        const QByteArray htmlBytes = htmlFile.readAll();
        // The file is exactly HtmlFileBytes applied to the record's export content.
        QCOMPARE(htmlBytes, HtmlFileBytes(record.AllHtmlExportContent));
        // The report names the font the desktop shows in that language.
        QVERIFY(htmlBytes.contains("font-family: Verdana;"));
        const QString chineseHtml = dir.filePath(QStringLiteral("report-cn.html"));
        // The Chinese run names a different font than the English one.
        QCOMPARE(RunCli(With(Kbf50Case, "--lang", "cn") + QStringList{"--html", chineseHtml}).Code, 0);
        QFile chineseFile(chineseHtml);
        QVERIFY(chineseFile.open(QIODevice::ReadOnly));
        QVERIFY(chineseFile.readAll().contains("font-family: Microsoft YaHei;"));
        QFile docFile(doc);
        QVERIFY(docFile.open(QIODevice::ReadOnly));
        const QByteArray docBytes = docFile.readAll();
        QCOMPARE(docBytes, DocFileBytes(record.AllDocExportContent));
        // The .doc starts with a UTF-8 byte order mark and ends with CRLF.
        QVERIFY(docBytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(docBytes.endsWith("\r\n"));
        // Every line feed belongs to a CRLF pair; a bare \n would make the counts differ.
        QCOMPARE(docBytes.count("\n"), docBytes.count("\r\n"));
        QVERIFY(QString::fromUtf8(docBytes).contains(QStringLiteral("KBF50-L10-300-MS")));
    }

    // A report that cannot be written: exit 3 with one line, and neither file changed.
    void unwritableReportChangesNeitherFile()
    {
        QTemporaryDir dir;
        const QString doc = dir.filePath(QStringLiteral("old.doc"));
        // A file that already exists and must stay as it is if any output fails.
        WriteBytes(doc, "old doc");
        const TCliRun run =
            RunCli(Kbf50Case + QStringList{"--doc", doc, "--html", dir.filePath(QStringLiteral("no/such/dir/r.html"))});
        QCOMPARE(run.Code, 3);
        QCOMPARE(run.Out, QString());
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY2(run.Err.startsWith(QStringLiteral("varek-sizer-cli: --html \"")) &&
                     run.Err.contains(QStringLiteral("cannot be written: ")),
                 qPrintable(run.Err));
        // The doc stays untouched even though its own target was fine: no file is replaced unless
        // every file can be written.
        QCOMPARE(ReadBytes(doc), QByteArray("old doc"));
        // Hidden files are listed too, so a temporary left beside old.doc would show up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("old.doc")});

        // The standard output is one of the set too: nothing is printed before every file is ready.
        const TCliRun printed = RunCli(Kbf50Case + QStringList{"--html", "-", "--doc", "/nonexistent/x.doc"});
        QCOMPARE(printed.Code, 3);
        // Standard output stays empty even though --html asked for it.
        QCOMPARE(printed.Out, QString());
        QVERIFY2(printed.Err.startsWith(QStringLiteral("varek-sizer-cli: --doc \"")), qPrintable(printed.Err));

        // The sizing file is one of the set.
        const TCliRun save =
            RunCli(Kbf50Case + QStringList{"--doc", doc, "--save", dir.filePath(QStringLiteral("no/such/dir/s.vsz"))});
        QCOMPARE(save.Code, 3);
        QVERIFY2(save.Err.startsWith(QStringLiteral("varek-sizer-cli: --save \"")), qPrintable(save.Err));
        // The failed --save also leaves the doc as it was.
        QCOMPARE(ReadBytes(doc), QByteArray("old doc"));
    }

    // One file named by two options, directly or through a link, is bad usage: the second
    // would silently replace the first.
    void oneFileForTwoOptionsIsBadUsage()
    {
        QTemporaryDir dir;
        const QString report = dir.filePath(QStringLiteral("r"));
        WriteBytes(report, "old");
        // A symbolic link to the same file, for the second pair below.
        QVERIFY(QFile::link(report, dir.filePath(QStringLiteral("link"))));
        for (const QStringList &options : {QStringList{"--html", report, "--doc", report},
                                           QStringList{"--doc", report, "--save", dir.filePath("link")}}) {
            const TCliRun run = RunCli(Kbf50Case + options);
            // This is a usage error (exit 2), caught before anything is written.
            QCOMPARE(run.Code, 2);
            QVERIFY2(run.Err.contains(QStringLiteral("names a file another option writes too")), qPrintable(run.Err));
            QCOMPARE(ReadBytes(report), QByteArray("old"));
        }
    }

    // As root on a 64 KiB tmpfs: the old report stays byte for byte, nothing is left beside it.
    void fullDiskExitsThree()
    {
        TSmallDisk disk;
        // SkipReason is an empty C string when the small disk could be set up; otherwise the test
        // is skipped with that reason.
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        const TCliRun run = RunCli(Kbf50Case + QStringList{"--doc", disk.OldFilePath()});
        QCOMPARE(run.Code, 3);
        // The message ends with the system's text for ENOSPC.
        QVERIFY2(run.Err.endsWith(QStringLiteral("cannot be written: ") + QString::fromLocal8Bit(strerror(ENOSPC)) +
                                  QLatin1Char('\n')),
                 qPrintable(run.Err));
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        // Only the old report remains on the disk, so no partial or temporary file was left.
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("old report")});
    }

    // Written into as a shell redirection would: the standard output, a device, a FIFO.
    void reportsIntoStreams()
    {
        const TCliRun toStandardOutput = RunCli(With(Kbf50Case, "--lang", "eg") + QStringList{"--html", "-"});
        QCOMPARE(toStandardOutput.Code, 0);
        TCaculate record;
        QVERIFY(SetKbf50Case(record));
        QString error;
        QVERIFY(record.CaculateAllHtml(error));
        QVERIFY(record.CaculateAllDoc(error));
        // The report alone: the figures are not mixed into it.
        QCOMPARE(toStandardOutput.Out.toUtf8(), HtmlFileBytes(record.AllHtmlExportContent));

        // /dev/null is accepted as a target; the next line confirms it is not a regular file, so
        // the run wrote into a device.
        QCOMPARE(RunCli(Kbf50Case + QStringList{"--doc", "/dev/null"}).Code, 0);
        QVERIFY(QFileInfo(QStringLiteral("/dev/null")).exists() && !QFileInfo(QStringLiteral("/dev/null")).isFile());

        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("pipe"));
        // A FIFO in the temporary directory.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QByteArray received;
        // Opening a FIFO for writing blocks until a reader opens it, so the reader must be running
        // on its own thread before the program starts.
        std::thread reader([&] { received = ReadBytes(fifo); });
        const TCliRun toFifo = RunCli(With(Kbf50Case, "--lang", "eg") + QStringList{"--doc", fifo});
        reader.join();
        QCOMPARE(toFifo.Code, 0);
        QCOMPARE(received, DocFileBytes(record.AllDocExportContent));
        // The FIFO is still not a regular file afterwards, so the report was written into it
        // rather than put in its place.
        QVERIFY(!QFileInfo(fifo).isFile());

        // Two reports cannot both go to standard output; that is a usage error and nothing is
        // printed.
        const TCliRun both = RunCli(Kbf50Case + QStringList{"--doc", "-", "--html", "-"});
        QCOMPARE(both.Code, 2);
        QCOMPARE(both.Out, QString());
    }

    // --- The standard output ----------------------------------------------------------

    // An answer that cannot be written is an error: a full device, a closed descriptor, a
    // pipe whose reader left while SIGPIPE is ignored.
    void lostAnswerExitsThree_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        // Each command is checked with three broken outputs, so every way an answer is printed
        // must report a lost output.
        const QList<std::pair<const char *, QStringList>> commands = {
            {"size --json", Kbf50Case + QStringList{"--json"}},
            {"models", {"models"}},
            {"models --json", {"models", "--json"}},
            {"recommend",
             {"recommend", "--position", "horizontal", "--dx", "0", "--dy", "0", "--dz", "0", "--mass", "5", "--accel",
              "2", "--stroke", "300", "--speed", "500"}},
            {"batch", {"batch", "--csv"}},
        };
        for (const auto &[name, command] : commands) {
            // Writes to /dev/full fail with ENOSPC.
            QTest::addRow("%s into /dev/full", name) << command << "full" << QString::fromLocal8Bit(strerror(ENOSPC));
            QTest::addRow("%s, closed", name) << command << "closed" << QString::fromLocal8Bit(strerror(EBADF));
            QTest::addRow("%s, reader left", name) << command << "left" << QString::fromLocal8Bit(strerror(EPIPE));
        }
    }

    void lostAnswerExitsThree()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        // SIGPIPE is ignored so a write into a pipe without a reader fails with EPIPE instead of
        // ending the process.
        const std::function<void()> prepare = [output] {
            std::signal(SIGPIPE, SIG_IGN);
            if (output == QLatin1String("closed"))
                ::close(STDOUT_FILENO);
            else if (output == QLatin1String("left"))
                ReaderLeft();
        };
        // The last argument sends standard output to /dev/full for the "full" rows; the other rows
        // pass an empty path.
        const TProgramRun run = RunProgram(arguments, prepare, BatchLines,
                                           output == QLatin1String("full") ? QStringLiteral("/dev/full") : QString());
        // The program must not die; it has to report the lost output with exit 3 and exactly this
        // one line.
        QVERIFY(!run.Crashed);
        QCOMPARE(run.Code, 3);
        QCOMPARE(run.Err, QStringLiteral("varek-sizer-cli: the standard output cannot be written: ") + reason + "\n");
    }

    // As with cat or yes, a reader that leaves ends the program at once, and a closed
    // standard output never takes a report's contents meant for a file.
    void readerLeavingEndsTheProgram()
    {
        // Here SIGPIPE is left at its default, so the batch run ends by the signal, reported as
        // Crashed, and writes nothing to standard error.
        const TProgramRun batch = RunProgram(
            {"batch", "--csv"}, [] { ReaderLeft(); }, BatchLines);
        QVERIFY(batch.Crashed);
        QCOMPARE(batch.Err, QString());

        QTemporaryDir dir;
        const QString html = dir.filePath(QStringLiteral("report.html"));
        // With descriptors 0 and 1 closed, the next file the program opens can take descriptor 1;
        // the answer printed to "standard output" would then land in the report.
        const TProgramRun closed = RunProgram(Kbf50Case + QStringList{"--html", html}, [] {
            ::close(STDIN_FILENO);
            ::close(STDOUT_FILENO);
        });
        // The closed standard output is reported with exit 3.
        QCOMPARE(closed.Code, 3);
        const QString alone = dir.filePath(QStringLiteral("alone.html"));
        QCOMPARE(RunCli(Kbf50Case + QStringList{"--html", alone}).Code, 0);
        // The report must match one written by an ordinary run, so no answer text leaked into it.
        QCOMPARE(ReadBytes(html), ReadBytes(alone));
    }

    // The program reads a language's translations only when a text asks for them: a bad
    // sizing file's problem still comes in the language the run prints in.
    void programWordsProblemsInItsLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("problem");
        // Each row pairs a --lang code with the exact problem text expected in that language.
        QTest::newRow("English") << "eg"
                                 << "This is not a sizing file: it names no \"format\".";
        QTest::newRow("Simplified Chinese") << "cn"
                                            << "这不是选型文件：未注明“format”。";
        // "en" prints the untranslated source texts.
        QTest::newRow("source texts") << "en"
                                      << "这不是选型文件：未注明“format”。";
        QTest::newRow("Romanian") << "ru"
                                  << "Acesta nu este un fișier de dimensionare: nu are „format”.";
    }

    void programWordsProblemsInItsLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, problem);
#ifndef VAREK_CLI_TRANSLATED
        // A build without translations runs only the "en" row.
        if (language != QLatin1String("en"))
            QSKIP("this build of the command line has no translations");
#endif
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("no-format.vsz"));
        // Valid JSON that has no "format" key, which makes it a bad sizing file.
        WriteBytes(file, "{\"version\": 1}");
        const TProgramRun run = RunProgram({"size", "--from", file, "--lang", language}, [] {});
        QCOMPARE(run.Code, 2);
        const QString prefix = QStringLiteral("varek-sizer-cli: --from \"%1\": ").arg(file);
        // The problem follows the file's path in the prefix, and the whole message is one line.
        QCOMPARE(run.Err, prefix + problem + "\n");
    }

    void judgementTextsFollowTheLanguage()
    {
        const QJsonObject english = ParseJson(RunCli(With(Kbf50Case, "--lang", "eg") + QStringList{"--json"}).Out);
        // The expected text is the translation of the judgement's label plus the percentage.
        QCOMPARE(english.value("judgements").toArray().at(0).toObject().value("text").toString(),
                 TranslateText(QStringLiteral("本体负载使用率：")) + QStringLiteral("13%"));
        // The language store is process-wide, so after the run its current code is still the one
        // the run asked for.
        QCOMPARE(TLanguageStore::Instance().CurrentCode(), QStringLiteral("eg"));
    }

    void plainTextAnswer()
    {
        const TCliRun run = RunCli(Kbf50Case);
        QCOMPARE(run.Code, 0);
        // The plain answer shows usage at four decimals, the model path joined with " / ", and
        // each judgement with its verdict.
        QVERIFY2(run.Out.contains(QStringLiteral("usage 13.0002 %")), qPrintable(run.Out));
        QVERIFY(run.Out.contains(QStringLiteral("单轨丝杆型 / KBF50 / 加宽导轨 / 无需输入 / MS")));
        QVERIFY(run.Out.contains(QStringLiteral("  pass  本体负载使用率：13%")));
        QVERIFY(run.Out.contains(QStringLiteral("All 5 checks pass.")));
    }

    // The margins of the answer are the core's, unrounded in JSON and shown inward in text.
    void marginsInTheAnswer()
    {
        TCaculate record;
        QVERIFY(SetKbf50Case(record));
        // The core's margins for the worked example, the reference for both the JSON and the text.
        const TMargins margins = FindMargins(record);
        const QJsonObject json = ParseJson(RunCli(Kbf50Case + QStringList{"--json"}).Out).value("margins").toObject();
        // Mass has no lower margin, so its min is null in JSON.
        QCOMPARE(json.value("mass_kg").toObject().value("min").isNull(), true);
        QCOMPARE(json.value("mass_kg").toObject().value("max").toDouble(), *margins.Mass->Max);
        QCOMPARE(json.value("accel_m_s2").toObject().value("min").toDouble(), *margins.Acceleration->Min);
        QCOMPARE(json.value("accel_m_s2").toObject().value("max").toDouble(), *margins.Acceleration->Max);
        QCOMPARE(json.value("speed_mm_s").toObject().value("max").toDouble(), *margins.Speed->Max);
        QCOMPARE(json.value("passing").toBool(false), true);

        const TCliRun text = RunCli(Kbf50Case);
        // The text rounds each bound inward to three significant figures: mass ≤ 39.5 kg,
        // acceleration 0.834–4.99 m/s².
        QVERIFY2(text.Out.contains(QStringLiteral("Margins    mass ≤ 39.5 kg, acceleration 0.834–4.99 m/s², speed ≤ "
                                                  "500 mm/s\n")),
                 qPrintable(text.Out));

        // At 0.5 m/s² the ramp to 500 mm/s outgrows the 300 mm stroke: no mass helps,
        // more acceleration or less speed does, and the line says these are the values to pass.
        const TCliRun failing = RunCli(With(Kbf50Case, "--accel", "0.5"));
        QVERIFY2(failing.Out.contains(QStringLiteral("Margins    to pass: mass none passes, acceleration 0.834–4.99 "
                                                     "m/s², speed ≤ 387 mm/s\n")),
                 qPrintable(failing.Out));
        const QJsonObject failingJson = ParseJson(RunCli(With(Kbf50Case, "--accel", "0.5") + QStringList{"--json"}).Out)
                                            .value("margins")
                                            .toObject();
        // The failing case marks its margins as not passing, and the speed bound falls below the
        // 500 asked for.
        QCOMPARE(failingJson.value("passing").toBool(true), false);
        QVERIFY(failingJson.value("speed_mm_s").toObject().value("max").toDouble() < 500);
    }

    void nrw60TakesTheVerticalMounting()
    {
        // NRW60 is given no --position at all.
        const QStringList arguments{"size", "--series", "NRW60", "--exit",  "D02",    "--dx",   "0",
                                    "--dy", "0",        "--dz",  "0",       "--mass", "3",      "--accel",
                                    "3",    "--stroke", "600",   "--speed", "1000",   "--lang", "en"};
        const TCliRun implied = RunCli(arguments + QStringList{"--json"});
        QCOMPARE(implied.Code, 0);
        // The answer without a mounting is identical to the one with vertical given.
        QCOMPARE(implied.Out, RunCli(arguments + QStringList{"--position", "vertical", "--json"}).Out);
        const QJsonObject body = ParseJson(implied.Out).value("body_load").toObject();
        QCOMPARE(QString::number(body.value("usage_percent").toDouble(), 'f', 4), QStringLiteral("4.0168"));
    }

    void failingChecksStillExitZero()
    {
        // 3000 mm/s on a 10 mm lead is 18000 r/min: the speed check fails, the run succeeds.
        const TCliRun run = RunCli(With(Kbf50Case, "--speed", "3000") + QStringList{"--json"});
        QCOMPARE(run.Code, 0);
        const QJsonObject answer = ParseJson(run.Out);
        QCOMPARE(answer.value("any_failed").toBool(), true);
        // Index 2 is motor_speed in the judgement order.
        QCOMPARE(answer.value("judgements").toArray().at(2).toObject().value("pass").toBool(true), false);
    }

    // --- The whole catalog from the command line -----------------------------------------

    void everyCatalogPathIsSizable()
    {
        const TCatalog catalog;
        int sized = 0;
        for (const TCatalogPath &path : catalog.Paths()) {
            const QStringList captions = path.Captions();
            TCaculate record;
            ChooseModel(record, path);
            // The last offered lead and ratio are used, so every path is sized with a value it
            // actually offers.
            const QList<double> leads = record.OfferedLeads();
            QVERIFY(!leads.isEmpty());
            const QList<double> ratios = record.OfferedReductionRatios();
            // Every path gets --position vertical, which the whole catalog accepts, NRW60 among
            // them, and passes all five captions including placeholders.
            const QStringList arguments{"size",
                                        "--type",
                                        captions[0],
                                        "--series",
                                        captions[1],
                                        "--variant",
                                        captions[2],
                                        "--exit",
                                        captions[3],
                                        "--motor",
                                        captions[4],
                                        "--position",
                                        "vertical",
                                        "--dx",
                                        "10",
                                        "--dy",
                                        "5",
                                        "--dz",
                                        "20",
                                        "--mass",
                                        "3",
                                        "--accel",
                                        "1",
                                        "--lead",
                                        QString::number(leads.last()),
                                        "--stroke",
                                        "500",
                                        "--speed",
                                        "200",
                                        "--ratio",
                                        QString::number(ratios.last()),
                                        "--sensors",
                                        "2",
                                        "--json",
                                        "--lang",
                                        "en",
                                        "--explain"};
            const TCliRun run = RunCli(arguments);
            // On failure the message names the path and carries standard error.
            QVERIFY2(run.Code == 0, qPrintable(captions.join('/') + ": " + run.Err));
            const QJsonObject answer = ParseJson(run.Out);
            QVERIFY(answer.value("ok").toBool());
            QCOMPARE(answer.value("judgements").toArray().size(), 5);
            // Every path's explanation has the full shape and summands that add up.
            VerifyExplainKeys(answer, captions.join('/'));
            ++sized;
        }
        // All 151 paths were sized.
        QCOMPARE(sized, 151);
    }

    // --explain adds the recorded chain; the figures it shares with the answer are the same
    // doubles, and the text ends with the sheet.
    void sizeExplained()
    {
        // A belt case with ratio 2 whose motor torque takes a second pass.
        const QStringList belt{"size",    "--series", "NRE80/NRF80", "--exit",   "D01",  "--position", "horizontal",
                               "--dx",    "0",        "--dy",        "0",        "--dz", "0",          "--mass",
                               "10",      "--accel",  "5",           "--stroke", "1000", "--speed",    "1000",
                               "--ratio", "2",        "--lang",      "eg"};
        const TCliRun run = RunCli(belt + QStringList{"--json", "--explain"});
        QCOMPARE(run.Code, 0);
        // In the raw text, "margins" follows "any_failed".
        QVERIFY(run.Out.contains(QStringLiteral("\"any_failed\": false, \"margins\": ")));
        const QJsonObject answer = ParseJson(run.Out);
        VerifyExplainKeys(answer, "NRE80");
        const QJsonObject motor = answer.value("explain").toObject().value("motor").toObject();
        // The final torque in the explanation is the same double as in the answer.
        QCOMPARE(motor.value("torque_nm").toDouble(), answer.value("motor").toObject().value("torque_nm").toDouble());
        QVERIFY(motor.value("second_pass").toBool());
        QVERIFY(std::fabs(motor.value("torque_first_nm").toDouble() - 1.28086) < 5e-6);
        QCOMPARE(motor.value("effective_lead_mm").toDouble(), 88.0);
        QCOMPARE(motor.value("no_load_torque_nm").toDouble(), 0.275);
        // The series powers, the servo power and the recommendation as the explanation records
        // them for this case.
        QCOMPARE(motor.value("series_powers_w").toArray(), QJsonArray({400, 750, 1000}));
        QCOMPARE(motor.value("servo_w").toInt(), 750);
        QCOMPARE(motor.value("recommended_w").toInt(), 750);
        const QJsonObject body = answer.value("explain").toObject().value("body_load").toObject();
        QCOMPARE(body.value("family").toString(), QStringLiteral("standard"));
        QCOMPARE(body.value("speed_factor").toDouble(), 1.5);
        QCOMPARE(body.value("load_mass_kg").toDouble(), 11.4);
        QCOMPARE(body.value("permissible").toObject().value("Mx").toObject().value("cap").toDouble(), 38.0);
        QCOMPARE(body.value("terms").toArray().first().toObject().value("formula").toString(),
                 QStringLiteral("g·m·dx/My"));

        // Without --explain nothing is added; the text answer is followed by the sheet.
        QVERIFY(!ParseJson(RunCli(belt + QStringList{"--json"}).Out).contains("explain"));
        const TCliRun text = RunCli(belt + QStringList{"--explain"});
        QCOMPARE(text.Code, 0);
        // The text answer with --explain begins with exactly the plain answer, and the sheet
        // follows it.
        QVERIFY(text.Out.startsWith(RunCli(belt).Out));
        QVERIFY(text.Out.contains(QStringLiteral("6.2831852")));
        // A refused load case gets no sheet, only its message.
        const TCliRun refused = RunCli(With(belt, "--accel", "0") + QStringList{"--explain"});
        QCOMPARE(refused.Code, 1);
        // A refused load case prints nothing on standard output, even with --explain.
        QCOMPARE(refused.Out, QString());
    }

    void modelsListsEveryPath()
    {
        const TCliRun run = RunCli({"models", "--json"});
        QCOMPARE(run.Code, 0);
        const QJsonObject answer = ParseJson(run.Out);
        const QJsonArray models = answer.value("models").toArray();
        QCOMPARE(models.size(), 151);
        // The count field agrees with the length of the list.
        QCOMPARE(answer.value("count").toInt(), 151);
        const QJsonObject first = models.first().toObject();
        QCOMPARE(first.value("series").toString(), QStringLiteral("KBF50"));
        // KBF50 is listed first with leads 5 and 10, the same leads the usage errors quote.
        QCOMPARE(first.value("leads_mm").toArray(), QJsonArray({5, 10}));
        QCOMPARE(first.value("max_stroke_mm").toDouble(), 600.0);
        // Every NRW60 entry offers only the vertical mounting.
        for (const QJsonValue &model : models)
            if (model.toObject().value("series").toString() == QStringLiteral("NRW60"))
                QCOMPARE(model.toObject().value("positions").toArray(), QJsonArray({"vertical"}));

        const TCliRun text = RunCli({"models"});
        QCOMPARE(text.Code, 0);
        // The text listing has one line per path plus one line before them and two after.
        QCOMPARE(text.Out.count(QLatin1Char('\n')), 1 + 151 + 2);
    }

    // Columns are as wide as their widest cell in terminal cells: a Chinese character, and
    // one beyond the basic plane (a surrogate pair), takes two; lines end without spaces.
    void textTableAlignsByTerminalCells()
    {
        TTextTable table({"series", "type", "mm"});
        // The mm column is right-aligned and the others are left-aligned.
        table.SetRightAligned(2);
        table.AddRow({"KBF50", "丝杆", "5"});
        // The character outside the basic plane takes two cells and x one, so the cell is 3 wide;
        // the empty type cell still takes its column's width.
        table.AddRow({QString::fromUcs4(U"\U00020000x"), "", "1000"});
        // A row with fewer cells than columns ends after its last cell, with no trailing spaces.
        table.AddRow({"NRE60/NRF60", "belt"});
        // Columns are separated by two spaces: the series column is 11 wide ("NRE60/NRF60") plus
        // 2, so "series" is padded to 13, and "5" and "mm" are padded on the left to the width of
        // "1000".
        QCOMPARE(table.Text(), QStringLiteral("series       type    mm\n"
                                              "KBF50        丝杆     5\n"
                                              "\U00020000x                1000\n"
                                              "NRE60/NRF60  belt\n"));
        // a takes one cell, the Chinese character two and U+20000 two, 5 in all.
        QCOMPARE(TTextTable::DisplayWidth(u"a丝\U00020000"), 5);
    }
};

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestCli)
#include "tst_core_cli.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// batch: a few hundred sizings in one run answer exactly as size does line by line, in
// JSON lines and in CSV; a bad line gets its error object and the rest go on; the exit
// status tells whether any line was refused or malformed.

#include "calc/LoadCase.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliApp.h"
#include "common/uDefVar.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "CliRunFixture.h"

#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace {

// A varied set of sizings: every catalog path twice, with load cases that pass, fail
// checks or are refused by the calculation.
struct TCase
{
    // Names and values alternate, name first, the order CsvLine relies on.
    QStringList Options; // size options without the command
    // The same sizing as a sizing-file record, from which the JSON line for batch is written.
    TSizing Sizing;
};

// Every varied value is derived from the index, so each call yields the same cases in the same
// order. The tests compare batch answers with size answers case by case on that basis.
QList<TCase> Cases()
{
    const TCatalog catalog;
    QList<TCase> cases;
    int index = 0;
    // Going through the path list twice gives each path a second index, and with it another
    // position, mass, stroke and lead.
    for (const TCatalogPath &path : catalog.Paths() + catalog.Paths()) {
        TCaculate model;
        ChooseModel(model, path);
        TCase item;
        TSizing &sizing = item.Sizing;
        sizing.Path = path;
        const QList<TInstallPosition> positions = OfferedInstallPositions(path);
        // Position, lead and ratio are chosen by index modulo the offered list, so each is one the
        // model offers.
        sizing.LoadCase.InstallPosition = positions.at(index % positions.size());
        sizing.LoadCase.PianXinZ = 10 * (index % 5);
        // For example, index 8 gives 1 + 56 % 60 = 57 kg and index 9 gives 1 + 63 % 60 = 4 kg.
        sizing.LoadCase.ZhiLiang = 1 + (index * 7) % 60; // heavy ones fail their checks
        sizing.LoadCase.JiaSuDu = 1 + index % 5;
        // Now and then a stroke beyond the model's: the calculation refuses it.
        sizing.LoadCase.YouXiaoXingCheng = index % 17 == 3 ? 99999 : 100 + 25 * (index % 20);
        // The speed runs from 0.2 to 0.9, and --speed gets it times 1000: index 3 gives 0.5,
        // written as 500.
        sizing.LoadCase.ZuiDaSuDu = 0.2 + 0.1 * (index % 8);
        // Sensor counts run from 0 to 3.
        sizing.LoadCase.XianWeiChuanGanQi = index % 4;
        sizing.DaoCheng = model.OfferedLeads().at(index % model.OfferedLeads().size());
        const QList<double> ratios = OfferedReductionRatios(path);
        sizing.JianSuBi = ratios.at(index % ratios.size());
        const QStringList captions = path.Captions();
        // The five captions go to type, series, variant, exit and motor in their order. The
        // numbers are written from the sizing's own fields, so both inputs carry the same load
        // case.
        item.Options = QStringList{"--type",     captions[0],
                                   "--series",   captions[1],
                                   "--variant",  captions[2],
                                   "--exit",     captions[3],
                                   "--motor",    captions[4],
                                   "--position", InstallPositionKey(sizing.LoadCase.InstallPosition),
                                   "--dx",       "0",
                                   "--dy",       "0",
                                   "--dz",       FormatRoundTrip(sizing.LoadCase.PianXinZ),
                                   "--mass",     FormatRoundTrip(sizing.LoadCase.ZhiLiang),
                                   "--accel",    FormatRoundTrip(sizing.LoadCase.JiaSuDu),
                                   "--stroke",   FormatRoundTrip(sizing.LoadCase.YouXiaoXingCheng),
                                   "--speed",    FormatRoundTrip(sizing.LoadCase.ZuiDaSuDu * 1000),
                                   "--sensors",  QString::number(sizing.LoadCase.XianWeiChuanGanQi),
                                   "--lead",     FormatRoundTrip(sizing.DaoCheng),
                                   "--ratio",    FormatRoundTrip(sizing.JianSuBi)};
        cases << item;
        ++index;
    }
    return cases;
}

// The CSV line of the options: every second entry, quoted when it holds a comma.
QString CsvLine(const QStringList &options, bool header)
{
    QStringList cells;
    // The header starts at index 0 and takes the option names with their two dashes cut by mid(2).
    // A row starts at 1 and takes the values. {"--mass", "5"} gives "mass" in the header and "5"
    // in the row.
    for (int i = header ? 0 : 1; i < options.size(); i += 2) {
        QString cell = header ? options[i].mid(2) : options[i];
        // A comma inside a cell would split it, so that cell is quoted to stay one cell for the
        // batch reader.
        if (cell.contains(','))
            cell = '"' + cell + '"';
        cells << cell;
    }
    return cells.join(',');
}

QString WriteText(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    // A failed write only warns. The path is still returned, so the test goes on and fails at its
    // comparisons.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// A batch answer line without its line number, as size --json would print it.
QString WithoutLineNumber(const QString &line, int number)
{
    // Cutting the {"line": N, prefix and putting the brace back gives size's own object. A line
    // without that prefix becomes a marker that never equals size's output, so the comparison
    // fails and names the line.
    const QString prefix = QStringLiteral("{\"line\": %1, ").arg(number);
    return line.startsWith(prefix) ? '{' + line.mid(prefix.size()) : QStringLiteral("(line %1 missing)").arg(number);
}

// One sizing that passes, as a JSON line and as a CSV header and row.
const QByteArray GoodJsonLine =
    R"({"format": "varek-sizing", "version": 1, "model": {"drive_type": "单轨丝杆型", "series": "KBF50", )"
    R"("variant": "加宽导轨", "exit": "无需输入", "motor": "MS"}, "load_case": {"position": "horizontal", "dx": 0, )"
    R"("dy": 0, "dz": 0, "mass": 5, "accel": 2, "lead": 10, "stroke": 300, "speed": 500, "ratio": 1, "sensors": 0}})";
const QByteArray GoodCsv = "series,motor,position,dx,dy,dz,mass,accel,lead,stroke,speed\n"
                           "KBF50,MS,horizontal,0,0,0,5,2,10,300,500\n";

// size's answer without its last member, the margins.
QString WithoutMargins(const QString &answer)
{
    // The margins must be the last member: everything from their comma on is cut, and the closing
    // brace and newline are put back.
    const qsizetype at = answer.indexOf(QStringLiteral(", \"margins\": "));
    return at < 0 ? answer : answer.left(at) + QStringLiteral("}\n");
}

} // namespace

class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The built-in languages are registered before the process texts are set up, so --lang eg
        // finds its table.
        RegisterBuiltInLanguages();
        InitProcessTexts();
    }

    void batchAnswersLikeSizeLineByLine()
    {
        const QList<TCase> cases = Cases();
        // More than 200 cases makes one run carry a few hundred lines.
        QVERIFY(cases.size() > 200);
        QString jsonLines;
        // The header comes from the first case. All cases have the same option names in the same
        // order, so one header fits every row.
        QString csv = CsvLine(cases.first().Options, true) + '\n';
        for (const TCase &item : cases) {
            jsonLines += TSizingFile::Line(item.Sizing) + '\n';
            // CR LF ends check that the CSV reader takes \r\n as a line break; the JSON lines use
            // \n alone.
            csv += CsvLine(item.Options, false) + "\r\n"; // line ends of a spreadsheet
        }
        const QTemporaryDir dir;
        const QString jsonFile = WriteText(dir, "axes.jsonl", jsonLines);
        const TCliRun fromJson = RunCli({"batch", jsonFile, "--lang", "eg"});
        const TCliRun withMargins = RunCli({"batch", jsonFile, "--lang", "eg", "--margins"});
        const TCliRun fromCsv = RunCli({"batch", WriteText(dir, "axes.csv", csv), "--lang", "eg"});
        // Exit 1, not 2: lines were refused, but none was malformed.
        for (const TCliRun *run : {&fromJson, &withMargins, &fromCsv})
            QCOMPARE(run->Code, 1); // some strokes are refused
        const QStringList jsonAnswers = fromJson.Out.split('\n', Qt::SkipEmptyParts);
        const QStringList marginAnswers = withMargins.Out.split('\n', Qt::SkipEmptyParts);
        const QStringList csvAnswers = fromCsv.Out.split('\n', Qt::SkipEmptyParts);
        // One answer per input line in each form; the CSV header line gets no answer.
        QCOMPARE(jsonAnswers.size(), cases.size());
        QCOMPARE(marginAnswers.size(), cases.size());
        QCOMPARE(csvAnswers.size(), cases.size());

        int refused = 0;
        int failing = 0;
        for (int i = 0; i < cases.size(); ++i) {
            // size runs once per case with the same options. Exit 0 covers passing and failing
            // checks, 1 a refusal. Its output ends in a newline, which is why one is added to each
            // batch line before comparing.
            const TCliRun size = RunCli(QStringList{"size", "--json", "--lang", "eg"} + cases[i].Options);
            QVERIFY2(size.Code == 0 || size.Code == 1, qPrintable(size.Err));
            refused += size.Code == 1;
            failing += size.Out.contains("\"any_failed\": true");
            // With --margins a batch line, without its number, is size's whole answer.
            QCOMPARE(WithoutLineNumber(marginAnswers[i], i + 1) + '\n', size.Out);
            // Without --margins the answer is size's up to its margins.
            QCOMPARE(WithoutLineNumber(jsonAnswers[i], i + 1) + '\n', WithoutMargins(size.Out));
            QCOMPARE(WithoutLineNumber(csvAnswers[i], i + 2) + '\n', WithoutMargins(size.Out));
        }
        // The set covers the three outcomes.
        QVERIFY(refused > 5);
        QVERIFY(failing > 5);
        // A case that was neither refused nor failing passed; each of the three counts must exceed
        // five.
        QVERIFY(cases.size() - refused - failing > 5);
    }

    // --fastest sizes each line at its own fastest move and --explain adds its sheet, each
    // line answering (with --margins) as size --fastest --json --explain does for its options; a line where
    // nothing passes says so with "fastest": null. CSV carries the move in three columns.
    void batchAtTheFastestMoveWithTheSheet()
    {
        // The first 40 cases plus a copy of the first at 90000 kg, so the last line is one where
        // no move passes. The sizing and the option are both changed, so the JSON and CSV inputs
        // agree.
        QList<TCase> cases = Cases().mid(0, 40);
        TCase heavy = cases.first();
        heavy.Sizing.LoadCase.ZhiLiang = 90000;
        heavy.Options[heavy.Options.indexOf("--mass") + 1] = "90000";
        cases << heavy;
        QString jsonLines;
        QString csv = CsvLine(cases.first().Options, true) + '\n';
        for (const TCase &item : cases) {
            jsonLines += TSizingFile::Line(item.Sizing) + '\n';
            // Plain \n here, unlike the CR LF rows of the first test.
            csv += CsvLine(item.Options, false) + '\n';
        }
        const QTemporaryDir dir;
        const TCliRun json = RunCli(
            {"batch", WriteText(dir, "axes.jsonl", jsonLines), "--lang", "eg", "--fastest", "--explain", "--margins"});
        const TCliRun fromCsv =
            RunCli({"batch", WriteText(dir, "axes.csv", csv), "--lang", "eg", "--fastest", "--csv"});
        // Among the first 40 cases, indexes 3, 20 and 37 have 3 as their remainder mod 17, so they
        // get the stroke 99999 and are refused: exit 1.
        QCOMPARE(json.Code, 1);
        QCOMPARE(fromCsv.Code, 1);
        const QStringList answers = json.Out.split('\n', Qt::SkipEmptyParts);
        const QStringList rows = fromCsv.Out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(answers.size(), cases.size());
        // The CSV answer has its own header row plus one row per case.
        QCOMPARE(rows.size(), cases.size() + 1);
        const QStringList header = rows.first().split(',');
        // Columns 4 to 6 of the answer header carry the fastest move.
        QCOMPARE(header.mid(4, 3), (QStringList{"fastest_accel", "fastest_speed_mm_s", "fastest_stroke_time_s"}));

        int moved = 0;
        for (int i = 0; i < cases.size(); ++i) {
            // size --fastest finds the move itself and takes no acceleration or speed.
            QStringList options = cases[i].Options;
            // Each option is removed together with its value, two entries at once.
            for (const QString &given : {QStringLiteral("--accel"), QStringLiteral("--speed")})
                options.remove(options.indexOf(given), 2);
            const TCliRun size =
                RunCli(QStringList{"size", "--json", "--lang", "eg", "--fastest", "--explain"} + options);
            QCOMPARE(WithoutLineNumber(answers[i], i + 1) + '\n', size.Out);
            const QJsonObject move = ParseJson(size.Out).value(QStringLiteral("fastest")).toObject();
            const QStringList cells = rows[i + 1].split(',');
            // Without a move the ok column, cell 1, is "false", and there is no move or sheet to
            // compare.
            if (move.isEmpty()) {
                QCOMPARE(cells.at(1), QStringLiteral("false"));
                continue;
            }
            ++moved;
            QVERIFY(answers[i].contains(QStringLiteral("\"explain\": {\"body_load\"")));
            // The cells are compared as numbers with the JSON values, so only the values must
            // agree, not their digits.
            QCOMPARE(cells.at(4).toDouble(), move.value(QStringLiteral("accel")).toDouble());
            QCOMPARE(cells.at(5).toDouble(), move.value(QStringLiteral("speed_mm_s")).toDouble());
            QCOMPARE(cells.at(6).toDouble(), move.value(QStringLiteral("stroke_time_s")).toDouble());
        }
        QVERIFY(moved > 10);
        // The heavy case is the last line, and no move passes for it.
        QVERIFY(answers.last().contains(QStringLiteral("\"fastest\": null")));

        const TCliRun sheetAsCsv = RunCli({"batch", WriteText(dir, "x.csv", csv), "--csv", "--explain"});
        // --explain with --csv is bad usage: exit 2, nothing on standard output, a message on
        // standard error. --accel-max is refused for batch the same way.
        QCOMPARE(sheetAsCsv.Code, 2);
        QVERIFY(sheetAsCsv.Out.isEmpty());
        QVERIFY2(sheetAsCsv.Err.contains("does not apply with --csv"), qPrintable(sheetAsCsv.Err));
        QCOMPARE(RunCli({"batch", WriteText(dir, "y.csv", csv), "--accel-max", "2"}).Code, 2);
    }

    void badLineInTheMiddle_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("code");
        // Each row gives the input text, the expected exit status and one fragment per answer
        // line, in order.
        QTest::addColumn<QStringList>("answers"); // a fragment of each answer line

        const QStringList okOptions{"--series", "KBF50", "--motor",  "MS",  "--position", "horizontal", "--dx",    "0",
                                    "--dy",     "0",     "--dz",     "0",   "--mass",     "5",          "--accel", "2",
                                    "--lead",   "10",    "--stroke", "300", "--speed",    "500"};
        // okOptions makes an 11-column header and a row in which ",5,2," is the mass and
        // acceleration cells, the spot the rows below replace.
        const QString header = CsvLine(okOptions, true);
        const QString good = CsvLine(okOptions, false);
        // A cell that is not a number ends the run with 2, while the lines around it are still
        // answered.
        QTest::newRow("csv, a cell not a number")
            << header + '\n' + good + '\n' + QString(good).replace(",5,2,", ",five,2,") + '\n' + good << 2
            << QStringList{"{\"line\": 2, \"ok\": true",
                           "{\"line\": 3, \"ok\": false, \"error\": \"--mass "
                           "\\\"five\\\" is not a number",
                           "{\"line\": 4, \"ok\": true"};
        QTest::newRow("csv, cells missing and blank lines skipped")
            << header + "\n\n" + good + "\nKBF50,MS\n" + good << 2
            << QStringList{"{\"line\": 3, \"ok\": true",
                           "{\"line\": 4, \"ok\": false, \"error\": \"the line has 2 cells; the header names 11 "
                           "columns\", \"malformed\": true}",
                           "{\"line\": 5, \"ok\": true"};
        // RFC 4180: a doubled quote inside quotes is one quote; text after a closing quote is
        // no CSV; blanks around an unquoted cell do not count.
        QTest::newRow("csv, a doubled quote inside quotes")
            << header + '\n' + QString(good).replace(",5,2,", ",\"fi\"\"ve\",2,") << 2
            << QStringList{"{\"line\": 2, \"ok\": false, \"error\": \"--mass \\\"fi\\\"ve\\\" is not a number"};
        // The malformed line is answered and marked, and the next line is still read.
        QTest::newRow("csv, text after a closing quote")
            << header + '\n' + QString(good).replace(",5,2,", ",\"5\"kg,2,") + '\n' + good << 2
            << QStringList{"{\"line\": 2, \"ok\": false, \"error\": \"the line is not CSV: a quote is not closed, or "
                           "text follows one\", \"malformed\": true}",
                           "{\"line\": 3, \"ok\": true"};
        // Blanks around plain and quoted cells are dropped, so the line reads as the good one and
        // the run ends with 0.
        QTest::newRow("csv, blanks around cells")
            << header + '\n' + QString(good).replace("KBF50,MS,", "KBF50 , MS\t,").replace(",5,2,", ",  5  , \"2\" ,")
            << 0 << QStringList{"{\"line\": 2, \"ok\": true, \"error\": \"\", \"designation\": \"KBF50-L10-300-MS\""};
        // Blanks beyond ASCII count as blanks too; a cell left empty after a line that gave it
        // is an option not given.
        QTest::newRow("csv, blanks beyond ASCII, then a cell left empty")
            << header + "\n\u3000" + QString(good).replace("KBF50,", "KBF50\u00a0,") + "\u3000\n" +
                   QString(good).replace(",10,300,", ",,300,") + '\n' + good
            << 2
            << QStringList{"{\"line\": 2, \"ok\": true, \"error\": \"\", \"designation\": \"KBF50-L10-300-MS\"",
                           "{\"line\": 3, \"ok\": false, \"error\": \"--lead is required for KBF50",
                           "{\"line\": 4, \"ok\": true"};
        // One cell more than the header gives 12 against 11 and makes the line malformed.
        QTest::newRow("csv, a cell too many")
            << header + '\n' + good + ",1\n" + good << 2
            << QStringList{"{\"line\": 2, \"ok\": false, \"error\": \"the line has 12 cells; the header names 11 "
                           "columns\", \"malformed\": true}",
                           "{\"line\": 3, \"ok\": true"};
        // A malformed line decides the exit status over a refused one, whichever comes first.
        QTest::newRow("csv, refused then malformed")
            << header + '\n' + QString(good).replace(",300,", ",99999,") + "\nKBF50,MS\n"
            << 2
            << QStringList{"{\"line\": 2, \"ok\": false, \"error\"",
                           "{\"line\": 3, \"ok\": false, \"error\": \"the line has 2"};
        // With only a refused line, the exit status is 1.
        QTest::newRow("csv, a refused load case")
            << header + '\n' + good + '\n' + QString(good).replace(",300,", ",99999,") + '\n' + good << 1
            << QStringList{"\"ok\": true", "{\"line\": 3, \"ok\": false, \"error\"", "\"ok\": true"};

        TSizing sizing;
        QString error;
        // The result of the read is not checked. The text is the sizing of GoodJsonLine, read and
        // written back with Line, so the input has the writer's own form.
        TSizingFile::Read(R"({"format": "varek-sizing", "version": 1,
            "model": {"drive_type": "单轨丝杆型", "series": "KBF50", "variant": "加宽导轨", "exit": "无需输入",
                      "motor": "MS"},
            "load_case": {"position": "horizontal", "dx": 0, "dy": 0, "dz": 0, "mass": 5, "accel": 2, "lead": 10,
                          "stroke": 300, "speed": 500, "ratio": 1, "sensors": 0}})",
                          TCatalog(), sizing, error);
        const QString line = TSizingFile::Line(sizing);
        // Cutting the line to 40 characters leaves text that is not JSON.
        QTest::newRow("json lines, a line cut short")
            << line + '\n' + line.left(40) + '\n' + line << 2
            << QStringList{"{\"line\": 1, \"ok\": true",
                           "{\"line\": 2, \"ok\": false, \"error\": \"这不是选型文件：不是 JSON 文本",
                           "{\"line\": 3, \"ok\": true"};
        // Only the series changes, to one the catalog lacks, so just that line is refused.
        QTest::newRow("json lines, a series the catalog lacks")
            << line + '\n' + QString(line).replace("KBF50", "KBF55") + '\n' + line << 2
            << QStringList{"\"ok\": true", "下没有型号系列“KBF55”", "\"ok\": true"};
    }

    void badLineInTheMiddle()
    {
        QFETCH(QString, input);
        QFETCH(int, code);
        QFETCH(QStringList, answers);
        const QTemporaryDir dir;
        const TCliRun run = RunCli({"batch", WriteText(dir, "in.txt", input), "--lang", "en"});
        QCOMPARE(run.Code, code);
        const QStringList lines = run.Out.split('\n', Qt::SkipEmptyParts);
        // Each line must also parse as a non-empty JSON object, so every error answer stays valid
        // JSON.
        QCOMPARE(lines.size(), answers.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines[i].contains(answers[i]), qPrintable(lines[i]));
            QVERIFY(!ParseJson(lines[i]).isEmpty());
        }
    }

    void csvAnswerAndStandardInput()
    {
        const QString input = "series,motor,position,dx,dy,dz,mass,accel,lead,stroke,speed\n"
                              "KBF50,MS,horizontal,0,0,0,5,2,10,300,500\n"
                              "KBF50,MS,horizontal,0,0,0,5,2,7,300,500\n";
        std::istringstream in(input.toStdString());
        std::ostringstream out;
        std::ostringstream err;
        TCliApp app(out, err, in);
        // "-" reads the standard input given to TCliApp. The second row asks for lead 7, which
        // KBF50 does not offer, and the run ends with 2.
        QCOMPARE(app.Run({"varek-sizer-cli", "batch", "-", "--csv", "--margins", "--lang", "eg"}), 2);
        const QStringList rows = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3);
        QVERIFY(rows[0].startsWith("line,ok,error,designation,usage_percent,Fz,Fy,Mz,My,Mx,torque_nm,"));
        QVERIFY(rows[0].endsWith(",recommended_power_w,mass_kg_min,mass_kg_max,accel_m_s2_min,accel_m_s2_max,"
                                 "speed_mm_s_min,speed_mm_s_max,body_load,motor_torque,motor_speed,acceleration,"
                                 "single_stroke,any_failed"));
        // The answer row has as many commas as the header, so it has the same columns.
        QCOMPARE(rows[1].count(','), rows[0].count(','));
        QVERIFY2(rows[1].startsWith("2,true,,KBF50-L10-300-MS,13.000"), qPrintable(rows[1]));
        // The recommended power, then the margins (open bounds empty), then the checks.
        QVERIFY2(rows[1].contains(",100,,39.5"), qPrintable(rows[1]));
        QVERIFY(rows[1].endsWith(",pass,pass,pass,pass,pass,false"));
        // The message holds a comma, so it is quoted, and its row counts one comma more than the
        // header.
        QVERIFY2(rows[2].startsWith("3,false,\"--lead 7 is not offered by KBF50; it offers 5, 10 (mm)\","),
                 qPrintable(rows[2]));
        QCOMPARE(rows[2].count(QLatin1Char(',')),
                 rows[0].count(QLatin1Char(',')) + 1); // one comma inside the quoted message
    }

    void wholeBatchErrors_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such file") << QStringList{"batch", "/nonexistent/axes.csv"}
                                      << "batch \"/nonexistent/axes.csv\" cannot be read";
        QTest::newRow("an option of size")
            << QStringList{"batch", "-", "--mass", "5"} << "option --mass does not apply to batch";
        QTest::newRow("two inputs") << QStringList{"batch", "a.csv", "b.csv"} << "unexpected argument \"b.csv\"";
    }

    void wholeBatchErrors()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const TCliRun run = RunCli(arguments);
        // An error for the whole batch gives exit 2, a message on standard error and no answer
        // line at all.
        QCOMPARE(run.Code, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY(run.Out.isEmpty());
    }

    // A line longer than 1 MiB is answered with an error object as soon as the limit is
    // passed, without waiting for its end, and the batch stops there: an input that never
    // breaks a line would never end.
    void overlongLineStopsTheBatch_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<bool>("csv");
        // 2 << 20 is 2 MiB of commas, twice the 1 MiB limit.
        const QByteArray overlong = QByteArray(2 << 20, ',');
        // The good line after the overlong one is never answered, because the batch stops there.
        QTest::newRow("json lines") << GoodJsonLine + '\n' + overlong + '\n' + GoodJsonLine + '\n' << false;
        QTest::newRow("csv, answered in csv") << GoodCsv + overlong + '\n' + GoodCsv.split('\n').at(1) << true;
        // 1 << 20 is exactly 1048576 spaces: at the limit, not over it. It gets no answer of its
        // own, so the run answers the two good lines and ends with 0.
        QTest::newRow("a line of exactly 1 MiB is a line")
            << GoodJsonLine + '\n' + QByteArray(1 << 20, ' ') + '\n' + GoodJsonLine << false;
    }
    void overlongLineStopsTheBatch()
    {
        QFETCH(QByteArray, input);
        QFETCH(bool, csv);
        std::istringstream in(input.toStdString());
        std::ostringstream out;
        std::ostringstream err;
        TCliApp app(out, err, in);
        QStringList arguments{"varek-sizer-cli", "batch", "-", "--lang", "eg"};
        if (csv)
            arguments << "--csv";
        const int code = app.Run(arguments);
        const QStringList answers = QString::fromStdString(out.str()).split('\n', Qt::SkipEmptyParts);
        if (QByteArray(QTest::currentDataTag()).startsWith("a line of exactly")) {
            QCOMPARE(code, 0);
            QCOMPARE(answers.size(), 2);
            return;
        }
        QCOMPARE(code, 2);
        QCOMPARE(answers.size(), csv ? 3 : 2);
        QVERIFY2(answers.last().startsWith(csv ? "3,false,the line is longer than 1048576 bytes (1 MiB)"
                                               : "{\"line\": 2, \"ok\": false, \"error\": \"the line is longer than "
                                                 "1048576 bytes (1 MiB); the batch stops here\", \"malformed\": true}"),
                 qPrintable(answers.last()));
        // Standard error also names the line where the batch stopped.
        QVERIFY2(QString::fromStdString(err.str()).contains(QStringLiteral("line %1 is longer than 1 MiB; the batch "
                                                                           "stops there")
                                                                .arg(csv ? 3 : 2)),
                 err.str().c_str());
    }

    void endlessLineEndsAtTheLimit()
    {
        // /dev/zero never breaks a line, so the run ends only because of the limit.
        const TCliRun run = RunCli({"batch", "/dev/zero"});
        QCOMPARE(run.Code, 2);
        QVERIFY2(run.Out.startsWith("{\"line\": 1, \"ok\": false, \"error\": \"the line is longer than"),
                 qPrintable(run.Out.left(200)));
        QVERIFY(run.Err.contains("line 1 is longer than 1 MiB"));
    }

    // An input that cannot be read is bad usage, not an empty batch.
    void unreadableStandardInput_data()
    {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("message");
        QTest::newRow("a folder") << "folder"
                                  << "batch: the standard input cannot be read: Is a directory";
    }
    void unreadableStandardInput()
    {
        QFETCH(QString, what);
        QFETCH(QString, message);
        const bool closed = what == QLatin1String("closed");
        // The function runs in the child before the program starts. Here it puts a descriptor of
        // the root folder on standard input, so reading fails with "Is a directory".
        const TProgramRun run = RunProgram({"batch", "-"}, [closed] {
            if (closed)
                ::close(STDIN_FILENO);
            else
                ::dup2(::open("/", O_RDONLY | O_DIRECTORY), STDIN_FILENO);
        });
        QCOMPARE(run.Code, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY(run.Out.isEmpty());
        // A folder given by name is refused the same way, with its path in the message.
        const TCliRun folder = RunCli({"batch", "/"});
        QCOMPARE(folder.Code, 2);
        QVERIFY2(folder.Err.contains("batch \"/\" cannot be read: Is a directory"), qPrintable(folder.Err));
    }

    // Each line is answered as soon as it came through a pipe, while the input goes on.
    void answersEachLineAsItComes()
    {
        QProcess process;
        // A real process is used, since answering a line while the input is still open shows only
        // through a pipe.
        process.start(QStringLiteral(VAREK_CLI_PROGRAM), {"batch", "-", "--lang", "eg"});
        QVERIFY(process.waitForStarted());
        for (int line = 1; line <= 3; ++line) {
            process.write(GoodJsonLine + '\n');
            QByteArray answer;
            // The loop reads until the answer ends in a newline or a 30 s wait passes. Each next
            // line is written only after the previous answer arrived, so an answer held back until
            // the input ends would fail here.
            while (!answer.endsWith('\n') && process.waitForReadyRead(30000))
                answer += process.readAllStandardOutput();
            QVERIFY2(answer.startsWith(QStringLiteral("{\"line\": %1, \"ok\": true").arg(line).toUtf8()), answer);
        }
        // Closing the write channel ends the input, and the batch then finishes; all three lines
        // passed, hence exit 0.
        process.closeWriteChannel();
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
    }

    void headerThatIsWrongStopsAtOnce_data()
    {
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("message");
        QTest::newRow("a column that is no option") << "series,colour"
                                                    << "line 1: the first line is neither a JSON object nor a CSV "
                                                       "header of size options: \"colour\" is not one";
        QTest::newRow("a column named twice, once as an option") << "series,mass,--mass"
                                                                 << "line 1: the CSV header names \"mass\" twice";
        QTest::newRow("an unterminated quote") << "series,\"mass"
                                               << "line 1: the CSV header has an unterminated quote";
    }

    void headerThatIsWrongStopsAtOnce()
    {
        QFETCH(QString, header);
        QFETCH(QString, message);
        const QTemporaryDir dir;
        // Only the header decides: exit 2 with nothing on standard output, so no data line is
        // answered.
        const TCliRun run = RunCli({"batch", WriteText(dir, "in.csv", header + "\nKBF50,5,5\n")});
        QCOMPARE(run.Code, 2);
        QVERIFY2(run.Err.contains(message), qPrintable(run.Err));
        QVERIFY(run.Out.isEmpty());
    }
};

// A QCoreApplication is enough, since the tests run without a GUI.
QTEST_GUILESS_MAIN(TestBatch)
#include "tst_core_batch.moc"

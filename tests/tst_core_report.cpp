// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The design reports: model designation, HTML report, Word web archive, the saved
// report files, and the language tables the reports are worded from.

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"
#include "common/WholeFiles.h"
#include "common/uDefVar.h"
#include "report/ModelDesignation.h"
#include "report/ReportDoc.h"
#include "report/ReportFiles.h"
#include "report/ReportHtml.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <map>
#include <memory>

// A load case as the parameter page enters it (speed in mm/s).
struct TEnteredLoad
{
    // Position starts at Horizontal and every offset, figure and sensor count starts at zero, so a
    // case only sets the fields it needs.
    TInstallPosition Position = TInstallPosition::Horizontal;
    double Dx = 0, Dy = 0, Dz = 0;
    // Ratio starts at 1 rather than 0; the "arithmetic" row of htmlFailedStageKeepsPreviousReport
    // shows that a zero ratio makes the calculation fail.
    double Mass = 0, Accel = 0, Lead = 0, Stroke = 0, SpeedMmS = 0, Ratio = 1;
    // The sensor count reaches the model designation as a trailing "-P<count>" part when it is
    // above zero, as the designation rows show.
    int Sensors = 0;
};
// Registering the struct as a metatype is what lets it serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(TEnteredLoad)

namespace {

// The multipart separator the Word-style document is expected to use; docDocument and
// everyPathAndLanguage count its occurrences to check how many parts were written.
const QString Boundary = QStringLiteral("------=_NextPart_000_0076_01C29953.BE473C30");

// The catalog is a function-local static, built once on the first call and then shared by every
// test and every data row.
const TCatalog &Catalog()
{
    static const TCatalog catalog;
    return catalog;
}

// A record with the catalog path of the given captions (drive type to motor direction)
// and the load case filled in.
std::unique_ptr<TCaculate> MakeRecord(const QStringList &captions, const TEnteredLoad &load)
{
    // The record is owned by the returned unique_ptr, so each test gets a fresh record that is
    // destroyed at the end of the test.
    auto record = std::make_unique<TCaculate>();
    // Every catalog path whose caption list equals the requested list is applied with ChooseModel;
    // paths that differ in any caption are skipped.
    for (const TCatalogPath &path : Catalog().Paths()) {
        if (path.Captions() != captions)
            continue;
        ChooseModel(*record, path);
    }
    // A null ECheckedNode after the loop is taken as no path having matched, and qFatal stops the
    // whole run instead of letting later checks read a record with no model.
    if (record->ECheckedNode.isNull())
        qFatal("no catalog path %s", qPrintable(captions.join(QLatin1Char('|'))));
    // The entered figures are copied field by field into the record; only the speed is converted
    // on the way.
    record->InstallPosition = load.Position;
    record->PianXinX = load.Dx;
    record->PianXinY = load.Dy;
    record->PianXinZ = load.Dz;
    record->ZhiLiang = load.Mass;
    record->JiaSuDu = load.Accel;
    record->DaoCheng = load.Lead;
    record->YouXiaoXingCheng = load.Stroke;
    // The entered speed is in mm/s and the record takes it divided by 1000, so the 500 mm/s of
    // PassingScrewCase is stored as 0.5.
    record->ZuiDaSuDu = load.SpeedMmS / 1000;
    record->JianSuBi = load.Ratio;
    record->XianWeiChuanGanQi = load.Sensors;
    return record;
}

// Five captions, matched against a catalog path in full: a screw drive whose lead appears in the
// designation, as the KBF50 designation rows show.
const QStringList Kbf50Path = {QStringLiteral("单轨丝杆型"), QStringLiteral("KBF50"), QStringLiteral("加宽导轨"),
                               QStringLiteral("无需输入"), QStringLiteral("MS")};
// A belt drive path; with FailingBeltCase it gives the designation "NRE80/NRF80-80-D01", where 80
// is the entered stroke.
const QStringList Nre80Path = {QStringLiteral("单轨皮带型"), QStringLiteral("NRE80/NRF80"), QStringLiteral("无需输入"),
                               QStringLiteral("D01"), QStringLiteral("无需输入")};

// The worked screw example of the motor calculation, with offsets and two sensors:
// every check passes.
TEnteredLoad PassingScrewCase()
{
    // Position keeps its Horizontal default, Dy stays 0 and Ratio stays 1. docJudgements uses this
    // case as its baseline, where all five judgement lines pass and the stroke of 300 matches the
    // "travel equals stroke" row.
    TEnteredLoad load;
    load.Dx = 10;
    load.Dz = 20.5;
    load.Mass = 5;
    load.Accel = 3;
    load.Lead = 10;
    load.Stroke = 300;
    load.SpeedMmS = 500;
    load.Sensors = 2;
    return load;
}

// A belt drive spun too fast and too hard over too short a stroke.
TEnteredLoad FailingBeltCase()
{
    // With this case htmlReport expects three of the five judgement lines to fail, and
    // docBeltDriveAndLanguage expects a "Reduction ratio:10" line in the English document.
    TEnteredLoad load;
    load.Position = TInstallPosition::SideHanging;
    load.Dy = 12.5;
    load.Mass = 10.5;
    load.Accel = 10;
    load.Lead = 176;
    load.Stroke = 80;
    load.SpeedMmS = 1000;
    load.Ratio = 10;
    return load;
}

// A heavy load far out on the small screw drive: only the body load fails.
TEnteredLoad BodyLoadFailCase()
{
    // Starts from the passing case and raises only the mass and the Dy and Dz offsets. docDocument
    // expects the first judgement line, the body load, to carry the error icon while the other
    // four stay good.
    TEnteredLoad load = PassingScrewCase();
    load.Mass = 6;
    load.Dy = 400;
    load.Dz = 400;
    return load;
}

// The store is reset before the built-in tables are registered again, so no earlier choice carries
// over into Choose. The font name goes into the reports' font-family styles.
void UseLanguage(const QString &code, const QString &font)
{
    TLanguageStore::Instance().Reset();
    RegisterBuiltInLanguages();
    TLanguageStore::Instance().Choose(code);
    InterfaceFontName = font;
}

// initTestCase fails when this variable is unset, because the reference files are looked up under
// this directory.
QString SourceDir()
{
    return qEnvironmentVariable("VAREK_SOURCE_DIR");
}

// A file that cannot be opened reads as an empty array, which CompareWithReference then reports as
// a missing reference.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The icons stand in the checked-in reference files as "@@GoodIcon" and "@@ErrorIcon",
// so that the files stay readable and survive a redrawn icon.
QByteArray WithIcons(QByteArray bytes)
{
    // Each placeholder is swapped for the icon text of the current build, so a reference compares
    // equal whatever icon data the program carries.
    return bytes.replace("@@GoodIcon", GoodIconBase64().toLatin1())
        .replace("@@ErrorIcon", ErrorIconBase64().toLatin1());
}

QByteArray WithIconNames(QByteArray bytes)
{
    // Does the reverse of WithIcons on actual output, so a file written for inspection has the
    // same placeholder form as the references.
    return bytes.replace(GoodIconBase64().toLatin1(), "@@GoodIcon")
        .replace(ErrorIconBase64().toLatin1(), "@@ErrorIcon");
}

// Compares with a reference file under tests/data, byte for byte; on a difference the
// actual bytes are left beside the test program for inspection.
void CompareWithReference(const QByteArray &actual, const QString &name)
{
    // The actual file is written before the checks because a failing QVERIFY2 returns from this
    // helper at once. That return only leaves the helper; the failure is still recorded against
    // the running test function.
    const QByteArray reference = ReadFile(SourceDir() + QStringLiteral("/tests/data/") + name);
    if (actual != WithIcons(reference)) {
        QFile out(QStringLiteral("actual_") + name);
        if (out.open(QIODevice::WriteOnly))
            out.write(WithIconNames(actual));
    }
    // The missing-file check comes first, so an absent reference is reported as missing rather
    // than as a difference.
    QVERIFY2(!reference.isEmpty(), qPrintable(QStringLiteral("missing reference ") + name));
    QVERIFY2(actual == WithIcons(reference),
             qPrintable(QStringLiteral("differs from ") + name + QStringLiteral(", see actual_") + name));
}

// The identifiers of the icons in the document's image parts, in order.
QStringList ImagePartIds(const QString &document)
{
    // Compiled once and reused. The capture is the identifier between "~tmp" and ".png" in each
    // image part's Content-Location header, so the list follows the order in which the parts were
    // written.
    static const QRegularExpression location(
        QStringLiteral("Content-Location: file:///C:/Temp/~user@example.com/~tmp(\\w+)\\.png"));
    QStringList ids;
    for (const QRegularExpressionMatch &m : location.globalMatch(document))
        ids << m.captured(1);
    return ids;
}

// The identifiers of the icon elements in the report lines, in order.
QStringList IconSpanIds(const QString &document)
{
    // The attribute quotes appear as "=3D" because the HTML part is quoted-printable. The
    // backreference requires the folder name and the file name to carry the same identifier, and
    // the double spaces match the exact spacing that docPieces expects from DocIconSpan.
    static const QRegularExpression span(QStringLiteral(
        "<span><img width=3D\"16\"  height=3D\"16\"  src=3D\"~tmp(\\w+)\\.files/~tmp\\1\\.png\" ></span>"));
    QStringList ids;
    for (const QRegularExpressionMatch &m : span.globalMatch(document))
        ids << m.captured(1);
    return ids;
}

// Parses the saved file with Python's standard MIME parser and describes what it found.
const char MimeProbe[] = R"PY(
import email, json, sys
raw = open(sys.argv[1], 'rb').read()
bom = b'\xef\xbb\xbf'
out = {'one_bom': raw.startswith(bom) and not raw[3:].startswith(bom)}
msg = email.message_from_bytes(raw[3:] if raw.startswith(bom) else raw)
out['type'] = msg.get_content_type()
out['defects'] = [type(d).__name__ for d in msg.defects]
out['parts'] = []
for part in msg.walk():
    if part.is_multipart():
        continue
    payload = part.get_payload(decode=True)
    entry = {'type': part.get_content_type(), 'location': part['Content-Location'] or '',
             'defects': [type(d).__name__ for d in part.defects],
             'png': payload.startswith(b'\x89PNG\r\n\x1a\n')}
    if part.get_content_type() == 'text/html':
        entry['text'] = payload.decode('utf-8')
    out['parts'].append(entry)
print(json.dumps(out))
)PY";

// Writes the bytes to a temporary directory that is deleted on return and runs the Python probe on
// the file. A failed write, a process that cannot start, a run longer than 30 seconds or a nonzero
// exit code all give an empty object, which docDocument treats as a failure.
QJsonObject ParseAsMime(const QByteArray &fileBytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.doc"));
    if (!WriteFileWhole(path, fileBytes))
        return {};
    QProcess python;
    python.start(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(MimeProbe), path});
    // Standard error is logged on failure so that a traceback from the probe shows up in the test
    // output.
    if (!python.waitForFinished(30000) || python.exitCode() != 0) {
        qWarning() << python.readAllStandardError();
        return {};
    }
    // Output that is not valid JSON gives a null document, whose object() is empty, so it takes
    // the same failure path as a process error.
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

} // namespace

// The test functions fall into five groups: model designation, the HTML report, the Word-style
// report, the saved file bytes and the language tables. Each group relies on init to reset the
// shared language store and the decimal separator. The report tests build a record through
// MakeRecord and call CaculateAllHtml before CaculateAllDoc, because the Word-style report judges
// the figures that the first call leaves in the record. Its own judgements are checked in
// docJudgements.
class TestReport : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before every other test. It needs both icons and the source directory, because the
    // report checks count icon spans and read the reference files.
    void initTestCase()
    {
        InitProcessTexts();
        QVERIFY(!GoodIconBase64().isEmpty() && !ErrorIconBase64().isEmpty());
        QVERIFY(!SourceDir().isEmpty());
    }

    // Runs before each test function. Resetting the store means a test that never calls
    // UseLanguage sees the untranslated source texts. The fixed '.' separator makes formatted
    // figures independent of the machine's locale.
    void init()
    {
        TLanguageStore::Instance().Reset();
        InterfaceFontName = QStringLiteral("Microsoft YaHei");
        SetDecimalSeparatorOverride(QLatin1Char('.'));
    }

    // A null QChar is passed to remove the separator override once every test has run.
    void cleanupTestCase()
    {
        SetDecimalSeparatorOverride(QChar());
        TLanguageStore::Instance().Reset();
    }

    // --- Model designation --------------------------------------------------------------

    void designation_data()
    {
        // Each column is one field of TDesignationInput, and the last column holds the designation
        // expected from FormatModelDesignation.
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<QString>("exit");
        QTest::addColumn<QString>("motor");
        QTest::addColumn<double>("lead");
        QTest::addColumn<double>("stroke");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<bool>("severalLeads");
        QTest::addColumn<QString>("expected");

        // Holds the caption that means nothing was entered; the rows use it for the variant or for
        // the exit to show that the caption is left out of the designation.
        const QString none = NoInputCaption;
        const QString wide = QStringLiteral("加宽导轨");
        const QString standard = QStringLiteral("标准导轨");
        const QString p2 = QStringLiteral("2P(2个导轨滑块)");
        const QString p4 = QStringLiteral("4P(4个导轨滑块)");
        // The eight patterns: several leads × sensors × slider count.
        QTest::newRow("one lead, no sensors, rail") << "NRE60/NRF60" << none << "D01"
                                                    << "" << 130.0 << 500.0 << 0 << false << "NRE60/NRF60-500-D01";
        // Sensors add a final "-P2" part after the exit caption.
        QTest::newRow("one lead, sensors, rail") << "NRE60/NRF60" << none << "D01"
                                                 << "" << 130.0 << 500.0 << 2 << false << "NRE60/NRF60-500-D01-P2";
        // The exit is the no-input caption here, so the motor caption D03 takes the last place,
        // and the variant's first two characters, "4P", come right after the stroke.
        QTest::newRow("one lead, no sensors, sliders")
            << "KDE110" << p4 << none << "D03" << 80.0 << 600.0 << 0 << false << "KDE110-600-4P-D03";
        QTest::newRow("one lead, sensors, sliders")
            << "KDE110" << p4 << none << "D03" << 80.0 << 600.0 << 3 << false << "KDE110-600-4P-D03-P3";
        // With several leads, "-L" and the lead follow the series, so 10 and 300 give
        // "KBF50-L10-300-MS".
        QTest::newRow("leads, no sensors, rail")
            << "KBF50" << wide << none << "MS" << 10.0 << 300.0 << 0 << true << "KBF50-L10-300-MS";
        QTest::newRow("leads, sensors, rail")
            << "KBF50" << wide << none << "MS" << 10.0 << 300.0 << 2 << true << "KBF50-L10-300-MS-P2";
        QTest::newRow("leads, no sensors, sliders")
            << "KBE100" << p2 << none << "MS" << 10.0 << 300.0 << 0 << true << "KBE100-L10-300-2P-MS";
        QTest::newRow("leads, sensors, sliders")
            << "KBE100" << p2 << none << "MS" << 10.0 << 300.0 << 1 << true << "KBE100-L10-300-2P-MS-P1";
        // Rail suffixes.
        QTest::newRow("any other variant: first two characters")
            << "KBE100"
            << "1P(1个导轨滑块)" << none << "MR" << 5.0 << 100.0 << 0 << true << "KBE100-L5-100-1P-MR";
        // The wide-rail variant of KBF65 adds nothing after the lead.
        QTest::newRow("wide rail of KBF65 goes unsaid")
            << "KBF65" << wide << none << "ML" << 5.0 << 200.0 << 0 << true << "KBF65-L5-200-ML";
        // Here the exit D02 is given and the motor caption MS is not shown. The wide rail adds
        // "-WG" between the lead and the stroke: "KBE135-L16-WG-400-D02".
        QTest::newRow("wide rail, no slash") << "KBE135" << wide << "D02"
                                             << "MS" << 16.0 << 400.0 << 0 << true << "KBE135-L16-WG-400-D02";
        // A standard rail adds "-SG" in the same place, and the single sensor still follows the
        // exit as "-P1".
        QTest::newRow("standard rail, no slash") << "KBE110" << standard << "D02"
                                                 << "MS" << 20.0 << 400.0 << 1 << true << "KBE110-L20-SG-400-D02-P1";
        // A rail suffix on a paired caption picks one side of the "/".
        QTest::newRow("standard rail drops the left side") << "NRE60/NRF60" << standard << "D01"
                                                           << "" << 130.0 << 500.0 << 0 << false << "NRF60-500-D01";
        // "AB/CAB" comes out as "C", so the left side is taken out wherever it appears in the
        // caption, not only in front of the slash.
        QTest::newRow("standard rail, every occurrence") << "AB/CAB" << standard << "D01"
                                                         << "" << 1.0 << 500.0 << 0 << false << "C-500-D01";
        // A left side that already contains "SG" is kept, and the right side is dropped instead.
        QTest::newRow("standard rail keeps an SG left side") << "NRSG60/NRF60" << standard << "D01"
                                                             << "" << 130.0 << 500.0 << 0 << false << "NRSG60-500-D01";
        // The wide rail removes the left side just as the standard rail does, and the sensor part
        // still follows.
        QTest::newRow("wide rail drops the left side") << "NRE60/NRF60" << wide << "D01"
                                                       << "" << 130.0 << 500.0 << 2 << false << "NRF60-500-D01-P2";
        // "A/BA/C" comes out as "BC", which shows that every occurrence of the left side is
        // removed.
        QTest::newRow("wide rail, every occurrence") << "A/BA/C" << wide << "D01"
                                                     << "" << 1.0 << 500.0 << 0 << false << "BC-500-D01";
        // A left side containing "WG" is kept under a wide rail, just as an "SG" left side is kept
        // under a standard rail.
        QTest::newRow("wide rail keeps a WG left side") << "NRWG60/NRF60" << wide << "D01"
                                                        << "" << 130.0 << 500.0 << 0 << false << "NRWG60-500-D01";
        // With no rail caption the paired series keeps both sides and its slash.
        QTest::newRow("no rail suffix keeps the slash")
            << "VGE80/VGF80" << none << "D04"
            << "" << 176.0 << 1000.0 << 0 << false << "VGE80/VGF80-1000-D04";
        // Numbers are general number texts.
        QTest::newRow("fractional stroke and lead")
            << "KBF50" << wide << none << "MS" << 2.5 << 300.5 << 0 << true << "KBF50-L2.5-300.5-MS";
    }

    // The braced list fills TDesignationInput in declaration order, so the column order above has
    // to follow the order of its members.
    void designation()
    {
        QFETCH(QString, series);
        QFETCH(QString, variant);
        QFETCH(QString, exit);
        QFETCH(QString, motor);
        QFETCH(double, lead);
        QFETCH(double, stroke);
        QFETCH(int, sensors);
        QFETCH(bool, severalLeads);
        QFETCH(QString, expected);
        const TDesignationInput input{series, variant, exit, motor, lead, stroke, sensors, severalLeads};
        QCOMPARE(FormatModelDesignation(input), expected);
    }

    // The override is set after building the input; 300.5 is then written as "300,5". init sets
    // '.' back before the next test.
    void designationUsesDecimalSeparator()
    {
        const TDesignationInput input{QStringLiteral("KBF50"),
                                      QStringLiteral("加宽导轨"),
                                      NoInputCaption,
                                      QStringLiteral("MS"),
                                      10,
                                      300.5,
                                      0,
                                      true};
        SetDecimalSeparatorOverride(QLatin1Char(','));
        QCOMPARE(FormatModelDesignation(input), QStringLiteral("KBF50-L10-300,5-MS"));
    }

    // Each row builds a real record from its catalog path, so the series, variant, exit and motor
    // come from the catalog rather than from the row.
    void designationFromRecord_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<double>("lead");
        QTest::addColumn<double>("stroke");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<QString>("expected");
        QTest::newRow("KBF50") << Kbf50Path << 10.0 << 300.0 << 2 << "KBF50-L10-300-MS-P2";
        // A two-slider variant adds "2P" after the stroke, and the motor caption MS ends the
        // designation because the exit is the no-input caption.
        QTest::newRow("KBE100 2P") << QStringList{"单轨丝杆型", "KBE100", "2P(2个导轨滑块)", "无需输入", "MS"} << 10.0
                                   << 300.0 << 0 << "KBE100-L10-300-2P-MS";
        QTest::newRow("NRE60/NRF60") << QStringList{"单轨皮带型", "NRE60/NRF60", "无需输入", "D01", "无需输入"} << 130.0
                                     << 500.0 << 0 << "NRE60/NRF60-500-D01";
        QTest::newRow("KDE110 4P") << QStringList{"双轨皮带型", "KDE110", "4P(4个导轨滑块)", "无需输入", "D03"} << 80.0
                                   << 600.0 << 0 << "KDE110-600-4P-D03";
        // Differs from the row above only in the motor caption, and the designation follows it.
        // Two rows of one series and variant therefore do not share a designation.
        QTest::newRow("KDE110 4P, another exit")
            << QStringList{"双轨皮带型", "KDE110", "4P(4个导轨滑块)", "无需输入", "D05"} << 80.0 << 600.0 << 0
            << "KDE110-600-4P-D05";
        // The figures of the row before, on a model that names its lead.
        QTest::newRow("KBF50 at the same figures") << Kbf50Path << 80.0 << 600.0 << 0 << "KBF50-L80-600-MS";
        // A model met before, with other figures: the batch's designations keep its part.
        QTest::newRow("KBF50 again") << Kbf50Path << 5.0 << 100.0 << 0 << "KBF50-L5-100-MS";
    }

    // Only the lead, stroke and sensor count are entered; every other figure keeps its
    // TEnteredLoad default.
    void designationFromRecord()
    {
        QFETCH(QStringList, path);
        QFETCH(double, lead);
        QFETCH(double, stroke);
        QFETCH(int, sensors);
        QFETCH(QString, expected);
        TEnteredLoad load;
        load.Lead = lead;
        load.Stroke = stroke;
        load.Sensors = sensors;
        const std::unique_ptr<TCaculate> record = MakeRecord(path, load);
        // Checks the record's own designation first, then the one produced through the shared set
        // of designations, which must match it.
        QCOMPARE(record->GetModelDesignation(), expected);
        // One set of designations through the rows, as a batch goes from model to model.
        static TModelDesignations designations;
        QCOMPARE(designations.Of(*record), expected);
    }

    // --- HTML report --------------------------------------------------------------------

    void htmlSpans()
    {
        // The base64 text is placed as given into a data URL inside an empty span, with padding so
        // the icon sits left of the text that follows.
        QCOMPARE(HtmlIconSpan(QStringLiteral("QUJD")),
                 QStringLiteral(
                     "<span style=\"background-image:url(data:image/jpeg;base64,QUJD); background-repeat:no-repeat; "
                     "background-position: left center;padding-left:20px\">&nbsp;</span>"));
        // The red span wraps its text without escaping it.
        QCOMPARE(HtmlRedSpan(QStringLiteral("x")), QStringLiteral("<span style=\"color:red;\">x</span>"));
    }

    // The failed column counts the judgement lines expected to fail, out of five in each report.
    void htmlReport_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<TEnteredLoad>("load");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<int>("failed");
        QTest::addColumn<QString>("reference");
        // The passing screw case in the untranslated source language, with '.' as the separator;
        // its bytes must match report_pass.html.
        QTest::newRow("screw drive, all pass, Chinese") << Kbf50Path << PassingScrewCase() << "cn"
                                                        << "Microsoft YaHei" << QChar('.') << 0 << "report_pass.html";
        // The failing belt case in the "eg" table with a ',' separator, where three lines fail.
        QTest::newRow("belt drive, failures, English") << Nre80Path << FailingBeltCase() << "eg"
                                                       << "Verdana" << QChar(',') << 3 << "report_fail.html";
    }

    // The language and separator are set before the record is built and calculated, so every label
    // and figure in the page is worded and formatted under them.
    void htmlReport()
    {
        QFETCH(QStringList, path);
        QFETCH(TEnteredLoad, load);
        QFETCH(QString, language);
        QFETCH(QString, font);
        QFETCH(QChar, separator);
        QFETCH(int, failed);
        QFETCH(QString, reference);
        UseLanguage(language, font);
        SetDecimalSeparatorOverride(separator);

        auto record = MakeRecord(path, load);
        // The sentinel proves that a successful calculation leaves the message untouched.
        QString message = QStringLiteral("untouched");
        QVERIFY(record->CaculateAllHtml(message));
        QCOMPARE(message, QStringLiteral("untouched"));
        QVERIFY(record->CaculateAllHtmlResult);
        QCOMPARE(record->IsCaculateResultError, failed > 0);

        const QString page = record->AllHtmlExportContent;
        // The in-memory page carries no byte-order mark, and no "@@" placeholder may remain from
        // the report templates.
        QVERIFY(!page.startsWith(QChar(0xFEFF)));
        QVERIFY(!page.contains(QStringLiteral("@@")));
        QCOMPARE(page.count(HtmlIconSpan(ErrorIconBase64())), failed);
        // Every one of the five judgement lines carries exactly one icon, good or error, so the
        // belt case with 3 failures must show 2 good icons.
        QCOMPARE(page.count(HtmlIconSpan(GoodIconBase64())), 5 - failed);
        // Every failed line is shown once in red, so the red span count equals the failure count.
        QCOMPARE(page.count(QStringLiteral("<span style=\"color:red;\">")), failed);
        QVERIFY(page.contains(QStringLiteral("<body style=\"font-family: ") + font + QStringLiteral(";\">")));
        // The page goes through HtmlFileBytes first, so the reference holds the bytes as they are
        // saved.
        CompareWithReference(HtmlFileBytes(page), reference);
    }

    // No UseLanguage call comes first, so after init's reset the page uses the source texts. The
    // same record is then calculated again under the "hu" table.
    void htmlReportFollowsLanguage()
    {
        auto record = MakeRecord(Kbf50Path, PassingScrewCase());
        QString message;
        QVERIFY(record->CaculateAllHtml(message));
        const QString source = record->AllHtmlExportContent;
        QVERIFY(source.contains(QStringLiteral("Varek 设计报告")));
        // The designation line follows the label "型号：" and ends in a line break.
        QVERIFY(source.contains(QStringLiteral("型号：KBF50-L10-300-MS-P2<br/>")));

        UseLanguage(QStringLiteral("hu"), QStringLiteral("Verdana"));
        QVERIFY(record->CaculateAllHtml(message));
        const QString hungarian = record->AllHtmlExportContent;
        // Under "hu" the title text is translated, but the designation is the same in every
        // language.
        QVERIFY(!hungarian.contains(QStringLiteral("设计报告")));
        QVERIFY(hungarian.contains(QStringLiteral("KBF50-L10-300-MS-P2<br/>")));
        QVERIFY(hungarian.contains(QStringLiteral("font-family: Verdana;")));
    }

    // Three stages at which CaculateAllHtml can fail, each with its own message. The messages stay
    // untranslated because init left no table chosen.
    void htmlFailedStageKeepsPreviousReport_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<TEnteredLoad>("load");
        QTest::addColumn<QString>("message");
        TEnteredLoad noStroke = PassingScrewCase();
        noStroke.Stroke = 0;
        // A stroke of 0 breaks the input rule, and the message names the 600 limit of this series.
        QTest::newRow("input rule") << Kbf50Path << noStroke << "有效行程需大于0，小于等于600";
        TEnteredLoad zeroRatio = FailingBeltCase();
        zeroRatio.Ratio = 0;
        // The belt case with a zero ratio gets past the input rules but fails in the arithmetic.
        QTest::newRow("arithmetic") << Nre80Path << zeroRatio << "计算错误，请输入正确的参数";
        // The side-hanging belt case finds no formula on NRW60, whereas everyPathAndLanguage
        // mounts NRW60 vertically and expects it to calculate.
        QTest::newRow("no formula") << QStringList{"单轨皮带型", "NRW60", "无需输入", "D01", "无需输入"}
                                    << FailingBeltCase() << "未找到计算公式";
    }

    void htmlFailedStageKeepsPreviousReport()
    {
        QFETCH(QStringList, path);
        QFETCH(TEnteredLoad, load);
        QFETCH(QString, message);
        auto record = MakeRecord(path, load);
        // The fields are filled beforehand to show that a failed stage leaves the previous report
        // and the error flag as they were, and only clears CaculateAllHtmlResult.
        record->AllHtmlExportContent = QStringLiteral("previous report");
        record->IsCaculateResultError = true;
        record->CaculateAllHtmlResult = true;
        QString error;
        QVERIFY(!record->CaculateAllHtml(error));
        QCOMPARE(error, message);
        QVERIFY(!record->CaculateAllHtmlResult);
        QCOMPARE(record->AllHtmlExportContent, QStringLiteral("previous report"));
        QVERIFY(record->IsCaculateResultError);
    }

    // --- Word report --------------------------------------------------------------------

    void docPieces()
    {
        // A report line is its text span followed by an empty paragraph mark and a line break.
        QCOMPARE(DocLine(QStringLiteral("质量：5kg")),
                 QStringLiteral("<span>质量：5kg</span><span><o:p></o:p><br></span>"));
        // Red lines are bold as well; their style quote is encoded as "=3D" because the document
        // part is quoted-printable.
        QCOMPARE(DocRedLine(QStringLiteral("x")),
                 QStringLiteral("<span style=3D\"font-weight:bold;color:Red;\">x</span><span><o:p></o:p><br></span>"));
        // The quoted-printable part carries no bare "=".
        QCOMPARE(DocLine(QStringLiteral("a=b")), QStringLiteral("<span>a=3Db</span><span><o:p></o:p><br></span>"));

        // DocIconSpan returns the icon element and appends the image part to the given text, but
        // only for an identifier not used before.
        QString parts;
        const QString span = DocIconSpan(QStringLiteral("GoodBitmap"), parts);
        QCOMPARE(span, QStringLiteral("<span><img width=3D\"16\"  height=3D\"16\"  "
                                      "src=3D\"~tmpGoodBitmap.files/~tmpGoodBitmap.png\" ></span>"));
        // The part is separated by lone CR characters here; DocFileBytes turns each lone CR into
        // CRLF when the file is saved, as the docFileBytes rows show.
        const QString onePart =
            QLatin1Char('\r') + Boundary +
            QStringLiteral("\rContent-Type: application/octet-stream;\r"
                           "Content-Transfer-Encoding: base64\r"
                           "Content-Location: file:///C:/Temp/~user@example.com/~tmpGoodBitmap.png\r\r") +
            GoodIconBase64() + QStringLiteral("\r\r") + Boundary;
        QCOMPARE(parts, onePart);
        // Calling it again with the same identifier leaves the parts unchanged, so each image is
        // stored once however often its icon appears.
        DocIconSpan(QStringLiteral("GoodBitmap"), parts);
        QCOMPARE(parts, onePart);
        // A new identifier appends its part after the existing ones, so the parts keep the order
        // of first use.
        DocIconSpan(QStringLiteral("ErrorBitmap"), parts);
        QCOMPARE(ImagePartIds(parts), (QStringList{"GoodBitmap", "ErrorBitmap"}));
    }

    // icons lists the icon of each of the five judgement lines in order, and parts lists the image
    // parts expected in order of first use.
    void docDocument_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<TEnteredLoad>("load");
        QTest::addColumn<QStringList>("icons");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<QString>("reference");
        const QString good = QStringLiteral("GoodBitmap");
        const QString error = QStringLiteral("ErrorBitmap");
        QTest::newRow("all pass") << Kbf50Path << PassingScrewCase() << QStringList{good, good, good, good, good}
                                  << QStringList{good} << "report_pass.doc";
        // With the body load failing, the error icon is used first, so its part comes before the
        // good one. This row has no reference file, so only the structural checks apply.
        QTest::newRow("body load fails") << Kbf50Path << BodyLoadFailCase()
                                         << QStringList{error, good, good, good, good} << QStringList{error, good}
                                         << QString();
    }

    void docDocument()
    {
        QFETCH(QStringList, path);
        QFETCH(TEnteredLoad, load);
        QFETCH(QStringList, icons);
        QFETCH(QStringList, parts);
        QFETCH(QString, reference);
        auto record = MakeRecord(path, load);
        QString message;
        // The Word-style report is built from the figures that CaculateAllHtml leaves in the
        // record; docJudgements shows that it judges whatever values those fields hold.
        QVERIFY(record->CaculateAllHtml(message));
        // The flag is cleared here so that the next check sees only the effect of CaculateAllDoc.
        record->IsCaculateResultError = false;
        QVERIFY(record->CaculateAllDoc(message));
        // A body-load failure is no error of the motion, so it leaves the flag alone.
        QVERIFY(!record->IsCaculateResultError);

        const QString doc = record->AllDocExportContent;
        QVERIFY(doc.startsWith(QStringLiteral("MIME-version: 1.0\r\n")));
        QVERIFY(!doc.contains(QStringLiteral("@@")));
        // No language is chosen, so the untranslated title appears once in the title element and
        // once as the heading span.
        QCOMPARE(doc.count(QStringLiteral("<title>Varek 设计报告</title>")), 1);
        QCOMPARE(doc.count(QStringLiteral(">Varek 设计报告</span>")), 1);
        QVERIFY(doc.contains(QStringLiteral("font-family:'Microsoft YaHei';")));
        QVERIFY(doc.contains(DocLine(QStringLiteral("型号：KBF50-L10-300-MS-P2"))));
        QVERIFY(doc.contains(DocLine(QStringLiteral("最大速度：500mm/s"))));
        // The screw case prints no reduction-ratio line, whereas the belt case in
        // docBeltDriveAndLanguage prints one.
        QVERIFY(!doc.contains(QStringLiteral("减速比：")));
        QCOMPARE(IconSpanIds(doc), icons);
        QCOMPARE(ImagePartIds(doc), parts);
        // Each error icon comes with one red line, so the style count equals the number of
        // ErrorBitmap entries.
        QCOMPARE(doc.count(QStringLiteral("color:Red;")), icons.count(QStringLiteral("ErrorBitmap")));
        // One opening boundary for the HTML part, two per image part, the last one final.
        QCOMPARE(doc.count(Boundary), 1 + 2 * parts.size());
        // Only the closing boundary carries the trailing "--".
        QCOMPARE(doc.count(Boundary + QStringLiteral("--")), 1);

        const QByteArray bytes = DocFileBytes(doc);
        // The saved bytes begin with exactly one UTF-8 byte-order mark.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF") && !bytes.mid(3).startsWith("\xEF\xBB\xBF"));
        // Counting CR and LF on their own against CRLF pairs proves that no lone CR or lone LF is
        // left in the saved file.
        QCOMPARE(bytes.count('\r'), bytes.count("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
        // The file ends with the closing boundary and a final CRLF.
        QVERIFY(bytes.endsWith("\r\n" + Boundary.toLatin1() + "--\r\n"));
        if (!reference.isEmpty())
            CompareWithReference(bytes, reference);

        // An independent MIME parser reads the saved file as the word processor would.
        const QJsonObject mime = ParseAsMime(bytes);
        // This fails when python3 is missing or the probe cannot run, as well as when the file
        // cannot be parsed.
        QVERIFY2(!mime.isEmpty(), "python3 could not parse the document");
        // The probe reports whether the file starts with a byte-order mark that is not followed by
        // a second one.
        QVERIFY(mime.value(QStringLiteral("one_bom")).toBool());
        QCOMPARE(mime.value(QStringLiteral("type")).toString(), QStringLiteral("multipart/related"));
        // An empty defect list means Python's email parser found nothing malformed in the message
        // structure.
        QCOMPARE(mime.value(QStringLiteral("defects")).toArray(), QJsonArray());
        const QJsonArray found = mime.value(QStringLiteral("parts")).toArray();
        // The HTML part is first, then one part for each image.
        QCOMPARE(found.size(), 1 + parts.size());
        const QJsonObject html = found.at(0).toObject();
        QCOMPARE(html.value(QStringLiteral("type")).toString(), QStringLiteral("text/html"));
        const QString text = html.value(QStringLiteral("text")).toString();
        QVERIFY(text.contains(QStringLiteral("<title>Varek 设计报告</title>")));
        QVERIFY(text.contains(QStringLiteral("<span>型号：KBF50-L10-300-MS-P2</span>")));
        QVERIFY(text.contains(QStringLiteral("src=\"~tmp") + icons.first() + QStringLiteral(".files/~tmp")));
        // The parser decodes the HTML part, so a remaining "=3D" would mean it was not read as
        // quoted-printable.
        QVERIFY(!text.contains(QStringLiteral("=3D")));
        // Each image part must carry the location of its identifier in order of first use, decode
        // to data with the PNG signature, and have no defects.
        for (qsizetype i = 0; i < parts.size(); ++i) {
            const QJsonObject image = found.at(i + 1).toObject();
            QCOMPARE(image.value(QStringLiteral("location")).toString(),
                     QStringLiteral("file:///C:/Temp/~user@example.com/~tmp") + parts.at(i) + QStringLiteral(".png"));
            QVERIFY(image.value(QStringLiteral("png")).toBool());
            QCOMPARE(image.value(QStringLiteral("defects")).toArray(), QJsonArray());
        }
    }

    // The belt case in the "eg" table, where three judgement lines fail, so the failure texts are
    // checked for translation as well.
    void docBeltDriveAndLanguage()
    {
        UseLanguage(QStringLiteral("eg"), QStringLiteral("Verdana"));
        auto record = MakeRecord(Nre80Path, FailingBeltCase());
        QString message;
        QVERIFY(record->CaculateAllHtml(message));
        QVERIFY(record->CaculateAllDoc(message));
        const QString doc = record->AllDocExportContent;
        // The English title appears twice: in the title element and in the heading.
        QCOMPARE(doc.count(QStringLiteral("Varek Design Report")), 2);
        QVERIFY(doc.contains(QStringLiteral("font-family:'Verdana';")));
        QVERIFY(doc.contains(DocLine(QStringLiteral("Reduction ratio:10"))));
        // No rail caption is given for this series, so the designation keeps both sides of the
        // slash, and 80 is the entered stroke.
        QVERIFY(doc.contains(DocLine(QStringLiteral("Model: NRE80/NRF80-80-D01"))));
        // The English table covers every label and judgement of this report.
        static const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}\\x{ff01}-\\x{ff5e}]"));
        // The pattern matches CJK ideographs and full-width punctuation; on failure the message
        // shows the first such character found.
        QVERIFY2(!doc.contains(chinese), qPrintable(chinese.match(doc).captured()));
    }

    // The Word report judges on its own: body load and motor speed on the printed figures,
    // and only the motion checks raise the error flag.
    void docJudgements_data()
    {
        // The named record field is overwritten after CaculateAllHtml, so each row tests the
        // Word-style report's judgement of that one value.
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("failedLine"); // index of the failing judgement, -1 none
        QTest::addColumn<bool>("errorFlag");
        QTest::addColumn<QString>("text");
        QTest::newRow("body load rounds to 100")
            << "BenTiFuZaiJiSuanJieGuo" << 100.004 << -1 << false << "本体负载使用率：100%";
        // 100.006 prints as 100.01 and fails, while 100.004 prints as 100 and passes, so the limit
        // is checked on the figure at the precision it is printed. A body-load failure leaves the
        // error flag false.
        QTest::newRow("body load rounds to 100.01")
            << "BenTiFuZaiJiSuanJieGuo" << 100.006 << 0 << false
            << "本体负载计算结果：100.01%"
               "，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸";
        QTest::newRow("torque beyond the series")
            << "DianJiXuYaoNiuJu" << 0.5 << 1 << false << "电机需要的扭矩：0.5Nm，所需电机扭矩过大，请尝试减小加速度";
        // 2999.6 prints as 3000 and passes; the next row, 3000.6, prints as 3001 and fails.
        QTest::newRow("speed rounds to 3000") << "ZuiDaZhuanSu" << 2999.6 << -1 << false << "最大转速：3000r/min";
        // A speed failure is a motion check, so it raises the error flag.
        QTest::newRow("speed rounds to 3001")
            << "ZuiDaZhuanSu" << 3000.6 << 2 << true
            << "最大转速：3001r/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程";
        // A speed of zero gets its own message, which points at the parameters rather than at the
        // 3000 r/min limit.
        QTest::newRow("no speed") << "ZuiDaZhuanSu" << 0.0 << 2 << true
                                  << "最大转速：0r/min，参数配置错误，最大速度为小于等于0";
        QTest::newRow("warning time exactly 0.1") << "JiaSuShiJianJingGao" << 0.1 << -1 << false << "加速时间：0.167s";
        QTest::newRow("warning time below 0.1") << "JiaSuShiJianJingGao" << 0.0999 << 3 << true
                                                << "加速时间：0.167s，电机转动加速度过大，请尝试减小加速度或增大导程";
        // A travel equal to the 300 stroke passes and 300.001 fails, so only a travel longer than
        // the stroke fails.
        QTest::newRow("travel equals stroke") << "YiGeXingCheng" << 300.0 << -1 << false << "单行程时间：0.77s";
        QTest::newRow("travel beyond stroke")
            << "YiGeXingCheng" << 300.001 << 4 << true
            << "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程";
    }

    void docJudgements()
    {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(int, failedLine);
        QFETCH(bool, errorFlag);
        QFETCH(QString, text);
        auto record = MakeRecord(Kbf50Path, PassingScrewCase());
        QString message;
        QVERIFY(record->CaculateAllHtml(message));
        QVERIFY(!record->IsCaculateResultError);
        // The map links each column value to a field of this record. at() throws for a name that
        // is not listed, so a misspelled field in the data fails loudly.
        const std::map<QString, double *> fields = {
            {QStringLiteral("BenTiFuZaiJiSuanJieGuo"), &record->BenTiFuZaiJiSuanJieGuo},
            {QStringLiteral("DianJiXuYaoNiuJu"), &record->DianJiXuYaoNiuJu},
            {QStringLiteral("ZuiDaZhuanSu"), &record->ZuiDaZhuanSu},
            {QStringLiteral("JiaSuShiJianJingGao"), &record->JiaSuShiJianJingGao},
            {QStringLiteral("YiGeXingCheng"), &record->YiGeXingCheng}};
        *fields.at(field) = value;
        QVERIFY(record->CaculateAllDoc(message));
        QCOMPARE(record->IsCaculateResultError, errorFlag);

        const QString doc = record->AllDocExportContent;
        // Five judgement lines, indexed as the rows use them: body load 0, torque 1, speed 2,
        // acceleration time 3, single travel 4.
        QStringList expectedIcons(5, QStringLiteral("GoodBitmap"));
        if (failedLine >= 0) {
            expectedIcons[failedLine] = QStringLiteral("ErrorBitmap");
            // A failing line must appear as a red line carrying the row's full text, and a passing
            // one as a plain line.
            QVERIFY(doc.contains(DocRedLine(text)));
        } else {
            QVERIFY(doc.contains(DocLine(text)));
        }
        QCOMPARE(IconSpanIds(doc), expectedIcons);
    }

    // Every catalog path in every language choice gives both documents, with the image
    // parts in the order the icons are first used.
    void everyPathAndLanguage()
    {
        // More than 100 paths shows the catalog actually loaded before the paths are walked.
        QVERIFY(Catalog().Paths().size() > 100);
        for (const char *code : {"cn", "tw", "eg", "ru", "hu", "ua", "rs", "en"}) {
            // The same font is used for every language so that only the tables differ between
            // rounds.
            UseLanguage(QString::fromLatin1(code), QStringLiteral("Verdana"));
            for (const TCatalogPath &path : Catalog().Paths()) {
                const QString where =
                    QString::fromLatin1(code) + QLatin1Char(' ') + path.Captions().join(QLatin1Char('|'));
                TEnteredLoad load = PassingScrewCase();
                // Every path is run with a ratio of 5 in place of the default 1.
                load.Ratio = 5;
                auto record = MakeRecord(path.Captions(), load);
                // NRW60 is mounted vertically, since the side-hanging belt case finds no formula
                // for it (see htmlFailedStageKeepsPreviousReport).
                if (GetNodeCaption(path.B) == QLatin1String("NRW60"))
                    record->InstallPosition = TInstallPosition::Vertical;
                // The record's lead list is comma-separated and the first entry is used, so a list
                // such as "5,10,20" gives 5.
                record->DaoCheng = record->GetDaoCheng().section(QLatin1Char(','), 0, 0).toDouble();

                QString message;
                QVERIFY2(record->CaculateAllHtml(message), qPrintable(where + QStringLiteral(": ") + message));
                QVERIFY2(!record->AllHtmlExportContent.contains(QStringLiteral("@@")), qPrintable(where));
                QVERIFY2(record->CaculateAllDoc(message), qPrintable(where));
                const QString doc = record->AllDocExportContent;
                // removeDuplicates keeps the first occurrence of each identifier, which gives the
                // order in which the icons are first used.
                QStringList firstUse = IconSpanIds(doc);
                firstUse.removeDuplicates();
                QCOMPARE(ImagePartIds(doc), firstUse);
                // One opening boundary plus two for each distinct icon, as in docDocument.
                QCOMPARE(doc.count(Boundary), 1 + 2 * firstUse.size());
                // The saved bytes of every document end with the closing boundary and CRLF.
                QVERIFY2(DocFileBytes(doc).endsWith(Boundary.toLatin1() + "--\r\n"), qPrintable(where));
            }
        }
    }

    // Unlike CaculateAllHtml, CaculateAllDoc only ever raises the flag, so a flag set beforehand
    // survives a report that passes.
    void docErrorFlagIsNeverCleared()
    {
        auto record = MakeRecord(Kbf50Path, PassingScrewCase());
        QString message;
        QVERIFY(record->CaculateAllHtml(message));
        record->IsCaculateResultError = true;
        QVERIFY(record->CaculateAllDoc(message));
        QVERIFY(record->IsCaculateResultError);
    }

    void docFailureKeepsPreviousDocument()
    {
        auto record = MakeRecord(Kbf50Path, PassingScrewCase());
        QString message;
        QVERIFY(record->CaculateAllHtml(message));
        record->AllDocExportContent = QStringLiteral("previous document");
        // A NaN torque makes CaculateAllDoc fail. The language is switched first, so the failure
        // message comes out as "Error", which is the English wording of both calculation errors in
        // quotedRows.
        record->DianJiXuYaoNiuJu = std::numeric_limits<double>::quiet_NaN();
        UseLanguage(QStringLiteral("eg"), QStringLiteral("Verdana"));
        QVERIFY(!record->CaculateAllDoc(message));
        QCOMPARE(message, QStringLiteral("Error"));
        // The earlier document is kept on failure.
        QCOMPARE(record->AllDocExportContent, QStringLiteral("previous document"));
    }

    // --- Saved files --------------------------------------------------------------------

    void docFileBytes_data()
    {
        // Each row gives the in-memory text and the exact bytes DocFileBytes must produce.
        QTest::addColumn<QString>("content");
        QTest::addColumn<QByteArray>("expected");
        // Even empty content gets the byte-order mark, and nothing else.
        QTest::newRow("empty") << "" << QByteArray("\xEF\xBB\xBF");
        // A missing final line break is added, so the last line always ends in CRLF.
        QTest::newRow("last line gets its break") << "a\r\nb"
                                                  << QByteArray("\xEF\xBB\xBF"
                                                                "a\r\nb\r\n");
        QTest::newRow("final break adds no line") << "a\r\n"
                                                  << QByteArray("\xEF\xBB\xBF"
                                                                "a\r\n");
        // Lone CR and lone LF each become CRLF, including a CR at the very end.
        QTest::newRow("lone CR and lone LF") << "a\rb\nc\r"
                                             << QByteArray("\xEF\xBB\xBF"
                                                           "a\r\nb\r\nc\r\n");
        // The breaks LF, LF, CR and CRLF count as four separate breaks, so "a\n\n\r\r\nb" becomes
        // a followed by four CRLF pairs, then b and a final CRLF.
        QTest::newRow("empty lines kept") << "a\n\n\r\r\nb"
                                          << QByteArray("\xEF\xBB\xBF"
                                                        "a\r\n\r\n\r\n\r\nb\r\n");
        // A U+FEFF already leading the content is not written a second time.
        QTest::newRow("one mark only") << QString(QChar(0xFEFF)) + QStringLiteral("a")
                                       << QByteArray("\xEF\xBB\xBF"
                                                     "a\r\n");
        // Text is written as UTF-8, so each CJK character takes three bytes and "±" takes two.
        QTest::newRow("UTF-8 text") << "型号：±"
                                    << QByteArray("\xEF\xBB\xBF"
                                                  "\xE5\x9E\x8B\xE5\x8F\xB7\xEF\xBC\x9A\xC2\xB1\r\n");
    }

    void docFileBytes()
    {
        QFETCH(QString, content);
        QFETCH(QByteArray, expected);
        QCOMPARE(DocFileBytes(content), expected);
    }

    // --- Language tables ----------------------------------------------------------------

    void languageTableKeys_data();
    // These members are defined after the class so that they can use the language-table helpers
    // declared below it.
    void languageTableKeys();
    void quotedRows_data();
    void quotedRows();
    void missingKeyFallsBackToSource();
};

// --- Language tables -----------------------------------------------------------------------

namespace {

// A full-line key of the first group, kept as a named constant because of its length.
const QString RightsNotice = QStringLiteral("Copyright © 2026 Varek 版权所有");
// A key that only the "cn" group lists.
const QString WebAddress = QStringLiteral("www.varek.example");

// Which source texts each table keys, group by group, as the tables are laid out.
struct TKeyGroup
{
    // The table resource names that key every text of the group.
    QStringList Tables;
    // The source texts, exactly as the tables key them.
    QStringList Keys;
};

// A table's expected key set is the union of every group that lists it. For example, "cn" takes
// the first group, its own group and the "Languages" group.
QList<TKeyGroup> KeyGroups()
{
    return {
        {{"cn", "tw", "en", "ru", "hu", "ua", "rs"},
         {"① 选　　型", "(A)传动方式", "(B)型号系列", "(C)型号特征", "(D)出轴方向", "(E)马达方向", "下一步",
          "② 参数配置", "上一步",      "本体负载",    "安装位置",    "Dx：",        "Dy：",        "Dz：",
          "负载位置：", "水平",        "侧挂",        "垂直",        "系统参数",    "导程：",      "加速度：",
          "有效行程：", "质量：",      "电机能力",    "电机驱动",    "最大速度：",  "减速比：",    "③ 计算结果",
          "数据分析图", "导出报告",    "(A)详细报告", "(B)渲染图",   "④ 数据图",    "单程时间图",  RightsNotice}},
        {{"cn"},
         {"传动类型 - 系列 - 大小 - 滑块 - 出轴方向 - 马达",
          "全部计算",
          "本体负载计算",
          "Label",
          "UnitLabel",
          "滑台与滚珠滑块重量：",
          "电机惯量：",
          "减速机惯量：",
          "空载扭矩：",
          "电缸整体摩擦系数：",
          "皮带与皮带轮质量：",
          "1",
          "2",
          "2.2",
          "3",
          "4",
          "5",
          "6",
          "7",
          "8",
          "10",
          "恭喜您！电缸结构承载性OK！",
          "导出",
          "导出2D图",
          "导出3D图",
          "导出全部",
          WebAddress}},
        {{"cn", "en", "tw"}, {"Languages"}},
        {{"tw", "en", "ru", "hu", "ua", "rs"},
         {"传动类型 - 系列 - 大小 - 滑块 - 出轴方向 - 马达方向",
          "丝杆",
          "本体负载使用率：",
          "单轨丝杆型",
          "单轨皮带型",
          "标准导轨",
          "加宽导轨",
          "1P(1个导轨滑块)",
          "2P(2个导轨滑块)",
          "双轨丝杆型",
          "4P(4个导轨滑块)",
          "双轨皮带型",
          "未找到计算公式",
          "选型：",
          "重复定位精度：±",
          "计算错误，请输入正确的参数",
          "皮带",
          "本体负载计算结果：",
          "最大转速：",
          "或增大导程",
          "加速时间：",
          "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比",
          "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度",
          "单行程时间：",
          "有效行程需大于0，小于等于",
          "有效行程需大于0，小于等于3000",
          "有效行程需大于0，小于等于4000",
          "有效行程需大于0，小于等于5000",
          "有效行程需大于0，小于等于600",
          "有效行程需大于0，小于等于1200",
          "有效行程需大于0，小于等于1000",
          "偏心x必须大于等于0",
          "偏心y必须大于等于0",
          "偏心z必须大于等于0",
          "加速度必须大于0",
          "导程必须大于0",
          "最大速度必须大于0",
          "Nm，如果扭矩过大请尝试减小加速度或增大减速比",
          "Nm，如果扭矩过大请尝试减小加速度",
          "计算",
          "未选择",
          "无需输入",
          "请选择安装方向",
          "请输入偏心x值",
          "请输入偏心y值",
          "请输入偏心z值",
          "请输入加速度值",
          "导程数据获取失败",
          "请输入有效行程值",
          "请输入最大速度值",
          "请选择减速比",
          "请输入参数",
          "时间",
          "请输入数字",
          "请选择或者输入数字",
          "设计报告",
          "本体负载计算结果：%s%%，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸",
          "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度或增大减速比",
          "电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度或增大减速比",
          "电机需要的扭矩：%sNm，推荐使用%sW伺服电机，如果扭矩过大请尝试减小加速度",
          "电机需要的扭矩：%sNm，所需电机扭矩过大，请尝试减小加速度",
          "最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程",
          "最大转速：%sr/min，电机转速大于3000r/min，请尝试减小最大速度",
          "最大转速：%sr/min，参数配置错误，最大速度为小于等于0",
          "最大转速：%sr/min",
          "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程",
          "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或降低减速比",
          "加速时间：%ss，电机转动加速度过大，请尝试减小加速度或增大导程",
          "加速时间：%ss，电机转动加速度过大，请尝试减小加速度",
          "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或增大导程",
          "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程",
          "文件保存失败",
          "*****遗漏部分********2015年11月23日 13:38:18",
          "其他",
          "限位传感器",
          "数量：",
          "无",
          "型号：",
          "速度",
          "加速度",
          "(B)预览图",
          "**************2016年5月23日 10:13:07********",
          "倒挂"}},
        {{"en", "tw"}, {"质量必须大于等于0", "请输入质量值"}},
        {{"en", "hu", "rs", "tw", "ua"}, {"时间：%ss  速度：%sm/s  加速度：%sm/s²"}},
        {{"hu", "rs", "ru", "ua"}, {"负载：", "语言", "负载必须大于等于0", "请输入负载值"}},
        {{"ru"}, {"时间：%ss  速度：%sm/s  加速度：%sm/s2"}},
    };
}

// The seven table resources whose keys languageTableKeys checks.
QStringList TableNames()
{
    return {"cn", "tw", "en", "ru", "hu", "ua", "rs"};
}

} // namespace

// Each table must begin with a UTF-8 byte-order mark, except "rs", which must not.
void TestReport::languageTableKeys_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<bool>("byteOrderMark");
    for (const QString &name : TableNames())
        QTest::newRow(qPrintable(name)) << name << (name != QLatin1String("rs"));
}

// The byte-order mark is checked on the raw resource bytes, and the keys on the text that
// LoadResourceText gives.
void TestReport::languageTableKeys()
{
    QFETCH(QString, resource);
    QFETCH(bool, byteOrderMark);
    QCOMPARE(TResourceRegistry::Instance().Bytes(resource).startsWith("\xEF\xBB\xBF"), byteOrderMark);
    const QString text = LoadResourceText(resource);

    QSet<QString> expected;
    for (const TKeyGroup &group : KeyGroups())
        if (group.Tables.contains(resource))
            for (const QString &key : group.Keys)
                expected.insert(key);

    // The table's keys are compared with the expected set in both directions, so a missing key and
    // a key not listed in any group each fail with the texts named.
    const TLanguageTable table(text);
    QSet<QString> keys;
    for (const auto &entry : table.Entries())
        keys.insert(entry.first);
    const QSet<QString> missing = expected - keys;
    const QSet<QString> extra = keys - expected;
    QVERIFY2(missing.isEmpty(),
             qPrintable(QStringLiteral("missing: ") + QStringList(missing.values()).join(QStringLiteral(" | "))));
    QVERIFY2(extra.isEmpty(),
             qPrintable(QStringLiteral("not ours: ") + QStringList(extra.values()).join(QStringLiteral(" | "))));

    // Every entry but the two separator lines is translated into something.
    for (const auto &entry : table.Entries())
        QVERIFY2(entry.second.isEmpty() == entry.first.startsWith(QLatin1Char('*')), qPrintable(entry.first));
}

// Each row chooses a language and checks TranslateText on one key, including keys that fall back
// to their source text.
void TestReport::quotedRows_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    const QList<std::pair<const char *, const char *>> english = {
        {"① 选　　型", "① Model selection"},
        {"② 参数配置", "② Parameter"},
        {"③ 计算结果", "③ Output"},
        {"④ 数据图", "④ Data map"},
        {"(A)传动方式", "(A)Drive method"},
        {"(D)出轴方向", "(D)Drive journal position"},
        {"下一步", "next"},
        {"未选择", "Not selected"},
        {"无需输入", "No need to input"},
        {"单轨丝杆型", "Single rail screw type"},
        {"加宽导轨", "Wide rail"},
        {"1P(1个导轨滑块)", "1P(1 pc slide block)"},
        {"本体负载", "Body load"},
        {"负载位置：", "Loading position:"},
        {"导程：", "Lead:"},
        {"最大速度：", "Maximum speed:"},
        {"限位传感器", "Limit Sensor"},
        {"水平", "Horizontal"},
        {"侧挂", "Lateral"},
        {"垂直", "Vertical"},
        {"倒挂", "UpsideDown"},
        {"上一步", "previous"},
        {"计算", "Calculation"},
        {"请选择安装方向", "Please select the mounting direction"},
        {"请输入参数", "Please input the parameter"},
        {"数据分析图", "Data analysis chart"},
        {"导出报告", "Exported report"},
        {"(A)详细报告", "(A)Detailed report"},
        {"(B)预览图", "(B)Preview"},
        {"单程时间图", "Single way time chart"},
        {"时间：%ss  速度：%sm/s  加速度：%sm/s²", "Time: %ss  Speed: %sm/s  Acceleration: %sm/s²"},
        {"文件保存失败", "File save failed"},
        {"质量必须大于等于0", "mass ≥ 0"},
        {"未找到计算公式", "Error"},
        {"计算错误，请输入正确的参数", "Error"},
        {"选型：", "Module selection: "},
        {"重复定位精度：±", "Repetive accuracy: ±"},
        {"Languages", "Languages"}};
    // The source text also serves as the row name.
    for (const auto &[key, value] : english)
        QTest::newRow(key) << "eg" << QString::fromUtf8(key) << QString::fromUtf8(value);
    // "cn" gives "Languages" its own wording.
    QTest::newRow("cn Languages") << "cn"
                                  << "Languages"
                                  << "语种";
    // "tw" gives its own wording, different from the source, even for this short key.
    QTest::newRow("tw 未选择") << "tw"
                               << "未选择"
                               << "未選擇";
    QTest::newRow("hu (D)出轴方向") << "hu"
                                    << "(D)出轴方向"
                                    << "(D)Kimenő tengely pozíciója";
    QTest::newRow("hu 请选择安装方向") << "hu"
                                       << "请选择安装方向"
                                       << "Kérem válasszon beépítési irányt";
    // In every listed language, both separator keys translate to empty text.
    for (const char *code : {"tw", "eg", "ru", "hu", "ua", "rs"}) {
        QTest::addRow("%s first separator", code) << code << "*****遗漏部分********2015年11月23日 13:38:18"
                                                  << "";
        QTest::addRow("%s second separator", code) << code << "**************2016年5月23日 10:13:07********"
                                                   << "";
        // Series codes are never translated.
        QTest::addRow("%s KBF50", code) << code << "KBF50"
                                        << "KBF50";
    }
    // These four tables have no "Languages" key (that group lists only cn, en and tw), so the
    // source text is returned.
    for (const char *code : {"ru", "hu", "ua", "rs"})
        QTest::addRow("%s keeps Languages", code) << code << "Languages"
                                                  << "Languages";
}

// ActiveTable must be non-null, proving that Choose found a table for the code before any lookup.
void TestReport::quotedRows()
{
    QFETCH(QString, code);
    QFETCH(QString, key);
    QFETCH(QString, value);
    UseLanguage(code, QStringLiteral("Verdana"));
    // A null table would mean the lookups below return source texts for the wrong reason.
    QVERIFY(TLanguageStore::Instance().ActiveTable() != nullptr);
    QCOMPARE(TranslateText(key), value);
}

void TestReport::missingKeyFallsBackToSource()
{
    // The Hungarian table words the mass as a load, so the mass message stays Chinese;
    // the Romanian chart readout is keyed with "m/s2" and misses the program's text.
    UseLanguage(QStringLiteral("hu"), QStringLiteral("Verdana"));
    // The mass message is keyed only by the en and tw groups, so under "hu" the source text comes
    // back unchanged.
    QCOMPARE(TranslateText(QStringLiteral("质量必须大于等于0")), QStringLiteral("质量必须大于等于0"));
    // The acceleration message is keyed by the hu table, so it must come back changed.
    QVERIFY(TranslateText(QStringLiteral("加速度必须大于0")) != QStringLiteral("加速度必须大于0"));
    UseLanguage(QStringLiteral("ru"), QStringLiteral("Verdana"));
    // The "ru" table keys the readout with "m/s2", so the "m/s²" source misses it and
    // FormatMessage fills the three "%s" in order into the untranslated text.
    QCOMPARE(FormatMessage(QStringLiteral("时间：%ss  速度：%sm/s  加速度：%sm/s²"), {"1", "2", "3"}),
             QStringLiteral("时间：1s  速度：2m/s  加速度：3m/s²"));

    // The stroke message of a 1050-mm model has no entry in any table.
    auto record = MakeRecord({"双轨丝杆型", "KBE110", "4P(4个导轨滑块)", "无需输入", "MS"}, PassingScrewCase());
    // A stroke of 2000 breaks this model's 1050 limit. The "ru" table chosen above has no key for
    // the 1050 message, so it comes back untranslated.
    record->YouXiaoXingCheng = 2000;
    QString message;
    QVERIFY(!record->CaculateAllHtml(message));
    QCOMPARE(message, QStringLiteral("有效行程需大于0，小于等于1050"));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so no GUI is needed.
QTEST_GUILESS_MAIN(TestReport)
#include "tst_core_report.moc"

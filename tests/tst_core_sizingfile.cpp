// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The sizing file: what is written reads back to the same sizing for every catalog path,
// every bad file is refused with one message naming its problem and no sizing, and the
// command line's size --from / --save carry a sizing through a file unchanged.

#include "calc/LoadCase.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliApp.h"
#include "common/uDefVar.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

#include "CliRunFixture.h"

namespace {

// The command line that sizes the KBF50 case directly. Its model and figures match Kbf50File: dx,
// dy and dz 0, mass 5, accel 2, lead 10, stroke 300 and speed 500. The override tests edit it with
// With and Without to build the direct equivalent of a file plus options.
const QStringList Kbf50Case{"size",       "--series",   "KBF50",   "--variant", "加宽导轨", "--motor", "MS",
                            "--position", "horizontal", "--dx",    "0",         "--dy",     "0",       "--dz",
                            "0",          "--mass",     "5",       "--accel",   "2",        "--lead",  "10",
                            "--stroke",   "300",        "--speed", "500",       "--lang",   "eg"};

// Every refusal row is built from this reference file. The tests expect it to read without error,
// and its ratio 1 and sensors 0 are the values the command line leaves out.
const char *const Kbf50File = R"({
  "format": "varek-sizing",
  "version": 1,
  "model": {"drive_type": "单轨丝杆型", "series": "KBF50", "variant": "加宽导轨", "exit": "无需输入", "motor": "MS"},
  "load_case": {"position": "horizontal", "dx": 0, "dy": 0, "dz": 0, "mass": 5, "accel": 2, "lead": 10,
                "stroke": 300, "speed": 500, "ratio": 1, "sensors": 0}
})";

// The example file with one field of one section replaced (a null value removes it).
QByteArray Kbf50With(const QString &section, const QString &key, const QJsonValue &value)
{
    // Edits are made on the parsed object, so the result is re-serialized by QJsonDocument with
    // its keys in sorted order and its own indentation. Rows that need the example's exact text
    // edit it with QByteArray::replace instead.
    QJsonObject top = QJsonDocument::fromJson(Kbf50File).object();
    // An empty section name edits a top-level member such as format, version or model.
    if (section.isEmpty()) {
        // A null value means "remove", so this helper cannot set a member to JSON null.
        if (value.isNull())
            top.remove(key);
        else
            top.insert(key, value);
    } else {
        // A missing or non-object section gives an empty object here, and the edit then creates
        // the section with only that one member.
        QJsonObject inner = top.value(section).toObject();
        if (value.isNull())
            inner.remove(key);
        else
            inner.insert(key, value);
        // QJsonObject is a value, so the edited copy has to be put back or the change is lost.
        top.insert(section, inner);
    }
    return QJsonDocument(top).toJson();
}

// Doubles are compared with ==, so every figure must come back bit for bit, except that -0 and 0
// compare equal. The five path levels, the load case, and the lead, ratio and note are all
// compared.
bool SameSizing(const TSizing &a, const TSizing &b)
{
    const TLoadCase &x = a.LoadCase;
    const TLoadCase &y = b.LoadCase;
    return a.Path.A == b.Path.A && a.Path.B == b.Path.B && a.Path.C == b.Path.C && a.Path.D == b.Path.D &&
           a.Path.E == b.Path.E && x.InstallPosition == y.InstallPosition && x.PianXinX == y.PianXinX &&
           x.PianXinY == y.PianXinY && x.PianXinZ == y.PianXinZ && x.ZhiLiang == y.ZhiLiang && x.JiaSuDu == y.JiaSuDu &&
           x.YouXiaoXingCheng == y.YouXiaoXingCheng && x.ZuiDaSuDu == y.ZuiDaSuDu &&
           x.XianWeiChuanGanQi == y.XianWeiChuanGanQi && a.DaoCheng == b.DaoCheng && a.JianSuBi == b.JianSuBi &&
           a.Note == b.Note;
}

// The path is returned even when writing fails. The failure shows as a warning and then in
// whichever check reads the file.
QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// A missing or unreadable file gives empty bytes, so two missing files would compare equal. The
// tests that compare files check the run's exit code first.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Tests the format through TSizingFile and TSizingReader, and the size command's --from and --save
// through RunCli.
class TestSizingFile : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any slot, so every read and run below has the built-in languages and texts
    // set up.
    void initTestCase()
    {
        RegisterBuiltInLanguages();
        InitProcessTexts();
    }

    // --- The file format ------------------------------------------------------------

    void everyPathRoundTripsWithAwkwardNumbers()
    {
        // Every test reads against a default-constructed catalog. The lists of choices quoted in
        // the expected messages are the ones this catalog offers.
        const TCatalog catalog;
        // The index both counts paths and varies the choices between them. For example, index 5
        // gives sensors 5 % 4 = 1, a note (odd index), and the mounting at 5 % n of the n offered.
        int index = 0;
        for (const TCatalogPath &path : catalog.Paths()) {
            // The model is set to the path only to ask which leads it offers.
            TCaculate model;
            ChooseModel(model, path);
            TSizing sizing;
            sizing.Path = path;
            const QList<TInstallPosition> positions = OfferedInstallPositions(path);
            sizing.LoadCase.InstallPosition = positions.at(index % positions.size());
            // 0.1 + 0.2 is 0.30000000000000004, which needs 17 significant digits, so any rounding
            // in the writer fails the comparison.
            sizing.LoadCase.PianXinX = 0.1 + 0.2; // no short decimal text
            // A tiny negative value is written in exponent form and must still parse back exactly.
            sizing.LoadCase.PianXinY = -1e-7;
            sizing.LoadCase.PianXinZ = 1234.5678;
            // One third has no finite decimal, so this tests full round-trip precision.
            sizing.LoadCase.ZhiLiang = 1.0 / 3;
            sizing.LoadCase.JiaSuDu = 2.5;
            sizing.LoadCase.YouXiaoXingCheng = 300.5;
            sizing.LoadCase.ZuiDaSuDu = 0.777; // 777 mm/s, back and forth through mm/s
            // Cycles through 0 to 3, the whole range the reader accepts.
            sizing.LoadCase.XianWeiChuanGanQi = index % 4;
            // The last entry of the model's own list is always one it offers.
            sizing.DaoCheng = model.OfferedLeads().last();
            const QList<double> ratios = OfferedReductionRatios(path);
            sizing.JianSuBi = ratios.at(index % ratios.size());
            // Odd indices get a note with a quote, a backslash, CJK text and a newline, each
            // needing JSON escaping. Even indices check that an empty note reads back equal.
            sizing.Note = index % 2 ? QStringLiteral("axis \"%1\", 龙门 \\ line\nbreak").arg(index) : QString();

            // Both forms must round-trip on their own: the indented file bytes, and the
            // single-line text with a trailing newline.
            for (const QByteArray &bytes :
                 {TSizingFile::Bytes(sizing), TSizingFile::Line(sizing).toUtf8() + QByteArrayLiteral("\n")}) {
                TSizing read;
                QString error;
                QVERIFY2(TSizingFile::Read(bytes, catalog, read, error), qPrintable(error + "\n" + bytes));
                QVERIFY2(SameSizing(read, sizing), bytes.constData());
            }
            ++index;
        }
        // Without this, a catalog with few or no paths would let the loop pass vacuously.
        QVERIFY(index > 100);
    }

    void fileIsReadableAndDocumentedOrder()
    {
        const TCatalog catalog;
        TSizing sizing;
        QString error;
        QVERIFY2(TSizingFile::Read(Kbf50File, catalog, sizing, error), qPrintable(error));
        // The bytes are rewritten from what was read, so the checks below test the writer's
        // layout, not the example text.
        const QString text = QString::fromUtf8(TSizingFile::Bytes(sizing));
        // One member a line, in the documented order, captions in UTF-8 as stored.
        QVERIFY(text.startsWith("{\n  \"format\": \"varek-sizing\",\n  \"version\": 1,\n  \"model\": {\n"
                                "    \"drive_type\": \"单轨丝杆型\",\n    \"series\": \"KBF50\",\n"));
        // Whole numbers are written without a decimal point, for example dx as 0.
        QVERIFY(text.contains("\"load_case\": {\n    \"position\": \"horizontal\",\n    \"dx\": 0,\n"));
        // The file ends with a newline after the closing brace, and ratio and sensors close the
        // load case.
        QVERIFY(text.contains("\"speed\": 500,\n    \"ratio\": 1,\n    \"sensors\": 0\n  }\n}\n"));
        // Mass before accel before lead is the documented order. Sorted keys, as QJsonDocument
        // writes them, would put accel first and mass after lead.
        QVERIFY(text.indexOf("\"mass\"") < text.indexOf("\"accel\""));
        QVERIFY(text.indexOf("\"accel\"") < text.indexOf("\"lead\""));
        // A byte-order mark in front, as some editors write it, is fine.
        QVERIFY(TSizingFile::Read("\xEF\xBB\xBF" + TSizingFile::Bytes(sizing), catalog, sizing, error));
    }

    // Only containment of the message is checked. A row may therefore give just the start of a
    // message, leaving out a position or a full list.
    void badFilesAreRefusedWithTheirProblem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // Whitespace alone counts as an empty file.
        QTest::newRow("empty") << QByteArray("  \n") << "文件为空。";
        QTest::newRow("not JSON") << QByteArray("series=KBF50\n") << "不是 JSON 文本（第 ";
        // The first 60 bytes stop in the middle of the object.
        QTest::newRow("cut short") << QByteArray(Kbf50File).left(60) << "不是 JSON 文本";
        // The text is valid JSON, but the top level is not an object.
        QTest::newRow("an array") << QByteArray("[1, 2]") << "其中没有花括号 { } 中的 JSON 对象";
        QTest::newRow("no format") << Kbf50With("", "format", QJsonValue::Null) << "这不是选型文件：未注明“format”。";
        QTest::newRow("another format") << Kbf50With("", "format", "varek-report")
                                        << "这不是选型文件：其格式为 \"varek-report\"，而不是“varek-sizing”。";
        QTest::newRow("newer version") << Kbf50With("", "version", 2)
                                       << "该选型文件由更新版本的程序写入（文件版本 2）；本程序读取版本 1。";
        // The version must be an integer of 1 or more. Both 0 and 1.5 get this message, with the
        // value echoed.
        QTest::newRow("version 0") << Kbf50With("", "version", 0) << "选型文件的版本应为从 1 起的整数，而不是 0。";
        QTest::newRow("version 1.5") << Kbf50With("", "version", 1.5)
                                     << "选型文件的版本应为从 1 起的整数，而不是 1.5。";
        // The version 1 written as text is refused, and the message quotes it as JSON text.
        QTest::newRow("version text") << Kbf50With("", "version", "1") << "而不是 \"1\"。";
        QTest::newRow("no version") << Kbf50With("", "version", QJsonValue::Null) << "选型文件缺少字段“version”。";
        // An unknown top-level member is refused. The member note is accepted, as a later test
        // shows, so this row differs from it by one letter.
        QTest::newRow("unknown field") << Kbf50With("", "notes", "x") << "选型文件含有不应有的字段“notes”。";
        QTest::newRow("note not text") << Kbf50With("", "note", 5)
                                       << "选型文件的字段“note”应为引号中的文本，而不是 5。";
        QTest::newRow("no model") << Kbf50With("", "model", QJsonValue::Null) << "选型文件缺少字段“model”。";
        QTest::newRow("model not object")
            << Kbf50With("", "model", "KBF50") << "选型文件的字段“model”应为花括号 { } 中的对象，而不是 \"KBF50\"。";
        QTest::newRow("no series") << Kbf50With("model", "series", QJsonValue::Null)
                                   << "选型文件缺少字段“model.series”。";
        QTest::newRow("series a number") << Kbf50With("model", "series", 50)
                                         << "选型文件的字段“model.series”应为引号中的文本，而不是 50。";
        // The message lists every series the catalog offers under the drive type, so a catalog
        // change alters this expected text.
        QTest::newRow("series gone")
            << Kbf50With("model", "series", "KBF55")
            << "产品目录中 单轨丝杆型 下没有型号系列“KBF55”；可选：KBF50, KBF65, KBE100, KBF100。";
        // Only the start of the list is given, so the row does not depend on every drive type.
        QTest::newRow("drive type gone") << Kbf50With("model", "drive_type", "三轨丝杆型")
                                         << "产品目录中没有传动方式“三轨丝杆型”；可选：单轨丝杆型, ";
        QTest::newRow("variant of another series")
            << Kbf50With("model", "variant", "2P(2个导轨滑块)")
            << "产品目录中 单轨丝杆型 / KBF50 下没有型号特征“2P(2个导轨滑块)”；可选：加宽导轨。";
        // An empty exit is refused. The file must name the catalog's own entry, here the only one
        // offered.
        QTest::newRow("placeholder left out")
            << Kbf50With("model", "exit", "")
            << "产品目录中 单轨丝杆型 / KBF50 / 加宽导轨 下没有出轴方向“”；可选：无需输入。";
        // A misspelt member inside a section is reported with its dotted path.
        QTest::newRow("model field misspelt")
            << Kbf50With("model", "moter", "MS") << "选型文件含有不应有的字段“model.moter”。";
        QTest::newRow("load-case field misspelt")
            << Kbf50With("load_case", "weight", 5) << "选型文件含有不应有的字段“load_case.weight”。";
        QTest::newRow("no mass") << Kbf50With("load_case", "mass", QJsonValue::Null)
                                 << "选型文件缺少字段“load_case.mass”。";
        QTest::newRow("mass as text") << Kbf50With("load_case", "mass", "5")
                                      << "选型文件的字段“load_case.mass”应为数字，而不是 \"5\"。";
        QTest::newRow("speed true") << Kbf50With("load_case", "speed", true)
                                    << "选型文件的字段“load_case.speed”应为数字，而不是 true。";
        // The file accepts only the four English mounting words. A caption in Chinese is refused
        // too.
        QTest::newRow("position unknown")
            << Kbf50With("load_case", "position", "diagonal")
            << "安装位置“diagonal”无效；选型文件可用：horizontal, side, vertical, upside。";
        QTest::newRow("position in Chinese") << Kbf50With("load_case", "position", "水平") << "安装位置“水平”无效";
        // 7 is not among the KBF50 leads, 5 and 10.
        QTest::newRow("lead not offered")
            << Kbf50With("load_case", "lead", 7) << "型号系列 KBF50 没有导程 7 mm；可选：5, 10 mm。";
        // This screw drive offers the ratio 1 only.
        QTest::newRow("ratio on a screw drive")
            << Kbf50With("load_case", "ratio", 4) << "型号系列 KBF50 没有减速比 4；可选减速比：1。";
        QTest::newRow("sensors 4") << Kbf50With("load_case", "sensors", 4)
                                   << "限位传感器数量应为 0、1、2 或 3，而不是 4。";
        QTest::newRow("sensors 1.5") << Kbf50With("load_case", "sensors", 1.5) << "而不是 1.5。";
        // Strict JSON: a key once, control characters escaped, numbers a double holds, UTF-8,
        // and a place counted in characters (the captions before it take three bytes each).
        QTest::newRow("number beyond a double")
            << QByteArray(Kbf50File).replace("\"mass\": 5", "\"mass\": 1e309")
            << "选型文件的字段“load_case.mass”中的数字超出范围：数字的大小最多约为 1.8e308";
        // A repeated key is refused rather than letting one of its values win.
        QTest::newRow("a key twice") << QByteArray(Kbf50File).replace("\"mass\": 5", "\"mass\": 5, \"mass\": 500")
                                     << "选型文件两次给出字段“load_case.mass”；每个字段只能给出一次。";
        // The raw byte 0x01 inside the motor caption must be escaped in strict JSON.
        QTest::newRow("raw control character")
            << QByteArray(Kbf50File).replace("\"MS\"", "\"M\x01S\"") << "选型文件第 147 个字符处的文本含有控制字符";
        // A bracket in place of the brace that closes model breaks the syntax at that point.
        QTest::newRow("not JSON after captions")
            << QByteArray(Kbf50File).replace("\"MS\"}", "\"MS\"]") << "不是 JSON 文本（第 149 个字符处出错）。";
        // The byte 0xFF never occurs in UTF-8, so the series caption is not valid text there.
        QTest::newRow("not UTF-8") << QByteArray(Kbf50File).replace("KBF50", "KBF\xff"
                                                                             "50")
                                   << "这不是选型文件：第 96 个字符处不是 UTF-8 文本。";
        // 100000 unclosed objects must end in a depth refusal, not in reading to the end.
        QTest::newRow("nested without end") << QByteArray("{\"a\": ").repeated(100000) << "嵌套过深";
        // A caption echoed by the message stays on one line and short.
        QTest::newRow("hostile caption") << QByteArray(Kbf50File).replace("KBF50",
                                                                          "\\u001b[2J" + QByteArray(100000, 'K'))
                                         << "产品目录中 单轨丝杆型 下没有型号系列“\\u001b[2JKKK";
        // Builds a belt-drive NRW60 file in steps, each a text replace on the indented output.
        // Drive type first, then series, variant, exit and motor become the NRW60 entries.
        QByteArray nrw60 = Kbf50With("model", "drive_type", "单轨皮带型");
        // Serializing again with toJson gives the "key": value spacing that the replaces below
        // depend on.
        nrw60 = QJsonDocument::fromJson(nrw60).toJson().replace("\"KBF50\"", "\"NRW60\"");
        // The exit replace includes its key, so the variant, just set to the same caption, is left
        // alone.
        nrw60.replace("\"加宽导轨\"", "\"无需输入\"").replace("\"exit\": \"无需输入\"", "\"exit\": \"D01\"");
        nrw60.replace("\"motor\": \"MS\"", "\"motor\": \"无需输入\"");
        // NRW60 supports only vertical mounting, so the horizontal of the example is refused.
        QTest::newRow("mounting the series does not take")
            << nrw60 << "型号系列 NRW60 不支持安装位置“horizontal”；支持：vertical。";
        QByteArray nrw60Vertical = nrw60;
        // Vertical mounting and lead 100 are set so that the row after this one is about the ratio
        // rather than the mounting.
        nrw60Vertical.replace("\"horizontal\"", "\"vertical\"").replace("\"lead\": 10", "\"lead\": 100");
        // replace works in place, so a copy is edited.
        QTest::newRow("belt ratio not offered")
            << QByteArray(nrw60Vertical).replace("\"ratio\": 1", "\"ratio\": 2.5")
            << "型号系列 NRW60 没有减速比 2.5；可选减速比：1, 2, 2.2, 3, 4, 5, 6, 7, 8, 9, 10。";
        // One byte over MaxBytes, all spaces, so the size limit applies before any parsing.
        QTest::newRow("too large") << QByteArray(TSizingFile::MaxBytes + 1, ' ')
                                   << "文件过大，不是选型文件（超过 1048576 字节）。";
    }

    void badFilesAreRefusedWithTheirProblem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        const TCatalog catalog;
        TSizing sizing;
        QString error;
        // A good read first fills the sizing, so the refusal can be shown to leave it untouched.
        QVERIFY(TSizingFile::Read(Kbf50File, catalog, sizing, error));
        const TSizing before = sizing;
        QVERIFY(!TSizingFile::Read(bytes, catalog, sizing, error));
        QVERIFY2(error.contains(message), qPrintable(error));
        // A refusal message must be a single short line, also when it echoes text from the file.
        QVERIFY2(!error.contains('\n') && error.size() < 300, qPrintable(error));
        QVERIFY(SameSizing(sizing, before));
        // A reader that has met the model before, as in a batch, refuses it alike, and so
        // it does the second time (the model of the NRW60 rows is then known too).
        TSizingReader reader(catalog);
        // Reading the example first makes the KBF50 model known to the reader, so the bad bytes
        // meet its path for known models.
        QVERIFY(reader.Read(Kbf50File, sizing, error));
        for (int time = 0; time < 2; ++time) {
            QString again;
            QVERIFY(!reader.Read(bytes, sizing, again));
            // Both repeat readings must give exactly the words of the one-shot read.
            QCOMPARE(again, error);
            QVERIFY(SameSizing(sizing, before));
        }
    }

    // Objects a batch meets again and again are read straight from their bytes once their
    // model is known; whatever the spelling, the sizing is the one the first reading makes,
    // and what the first reading refuses is refused again with the same words.
    void knownModelReadsAsTheFirstTime_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        const QByteArray file(Kbf50File);
        QTest::newRow("the example") << file << true;
        // The members are in reverse order, and the lead, speed and sensors differ from the
        // example. A reader that reused the known model's figures would therefore be caught.
        QTest::newRow("on one line, members reordered")
            << QByteArray(R"({"load_case": {"sensors": 2, "ratio": 1, "speed": 512.5, "stroke": 300, "lead": 5, )"
                          R"("accel": 2, "mass": 5, "dz": 0, "dy": 0, "dx": 0, "position": "horizontal"}, )"
                          R"("model": {"motor": "MS", "exit": "无需输入", "variant": "加宽导轨", "series": "KBF50", )"
                          R"("drive_type": "单轨丝杆型"}, "version": 1, "format": "varek-sizing"})")
            << true;
        // The escaped drive-type caption must match the catalog as the plain one does. The note
        // mixes an escaped quote, a newline, a tab, a non-ASCII letter and an escaped slash.
        QTest::newRow("escaped captions and a note")
            << QByteArray(file)
                   .replace("单轨丝杆型", "\\u5355\\u8F68丝杆型")
                   .replace("\"version\": 1,", "\"version\": 1, \"note\": \"axis \\\"3\\\"\\n\\t\\u00e9\\/x\",")
            << true;
        // -0 keeps its sign, 0.0e5 is zero, and the 21-digit mass rounds to 5. 3E2 is 300, and the
        // 20-digit accel exceeds signed 64-bit integers, so it can only be read as a double.
        QTest::newRow("numbers written otherwise") << QByteArray(file)
                                                          .replace("\"dx\": 0", "\"dx\": -0")
                                                          .replace("\"dy\": 0", "\"dy\": 0.0e5")
                                                          .replace("\"mass\": 5", "\"mass\": 5.00000000000000000001")
                                                          .replace("\"stroke\": 300", "\"stroke\": 3E2")
                                                          .replace("\"accel\": 2", "\"accel\": 12345678901234567890")
                                                   << true;
        QTest::newRow("a byte-order mark") << "\xEF\xBB\xBF" + file << true;
        // A repeated key is refused here too, as in the bad-file rows.
        QTest::newRow("a key twice") << QByteArray(file).replace("\"mass\": 5", "\"mass\": 5, \"mass\": 7") << false;
        // A raw tab is a control character that strict JSON forbids inside a string.
        QTest::newRow("a control character in the note")
            << QByteArray(file).replace("\"version\": 1,", "\"version\": 1, \"note\": \"a\tb\",") << false;
        // A lone surrogate is refused in a caption, although a note keeps one, as a later test
        // shows.
        QTest::newRow("a lone surrogate escaped in a caption")
            << QByteArray(file).replace("KBF50", "KBF50\\ud800") << false;
    }
    void knownModelReadsAsTheFirstTime()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        const TCatalog catalog;
        TSizing first;
        QString firstError;
        // The one-shot read sets what the reader that knows the model must match.
        QCOMPARE(TSizingFile::Read(bytes, catalog, first, firstError), accepted);
        TSizingReader reader(catalog);
        TSizing again;
        QString error;
        QVERIFY(reader.Read(Kbf50File, again, error));
        QCOMPARE(reader.Read(bytes, again, error), accepted);
        if (!accepted) {
            QCOMPARE(error, firstError);
            return;
        }
        QVERIFY(SameSizing(again, first));
        // The note is already part of SameSizing. Comparing it here prints both values when they
        // differ.
        QCOMPARE(again.Note, first.Note);
        // == treats -0 and 0 alike, so the sign of dx is compared on its own.
        QCOMPARE(std::signbit(again.LoadCase.PianXinX), std::signbit(first.LoadCase.PianXinX));
    }

    void filesThatAreNoFiles()
    {
        const TCatalog catalog;
        const QTemporaryDir dir;
        TSizing sizing;
        QString error;
        // A missing file gets its own message, not a parse error.
        QVERIFY(!TSizingFile::Load(dir.filePath("missing.vsz"), catalog, sizing, error));
        QCOMPARE(error, QStringLiteral("文件不存在。"));
        // A folder path is refused with a folder message.
        QVERIFY(!TSizingFile::Load(dir.path(), catalog, sizing, error));
        QCOMPARE(error, QStringLiteral("这是文件夹，不是选型文件。"));
        // A device without end is cut off at the size limit instead of being read for ever.
        QVERIFY(!TSizingFile::Load(QStringLiteral("/dev/zero"), catalog, sizing, error));
        QVERIFY2(error.contains("文件过大"), qPrintable(error));
        // A good file loads, so the refusals above are not Load failing for every path.
        QVERIFY(TSizingFile::Load(WriteFile(dir, "ok.vsz", Kbf50File), catalog, sizing, error));
    }

    // What a file says is kept as it says it: a note with a lone surrogate (an escape that
    // is not UTF-8) is written back with the same escape.
    void noteIsKeptAsWritten()
    {
        const TCatalog catalog;
        TSizing sizing;
        QString error;
        QVERIFY2(TSizingFile::Read(QByteArray(Kbf50File).replace("\"version\": 1,",
                                                                 "\"version\": 1, \"note\": \"a\\ud800b\\udc00\","),
                                   catalog, sizing, error),
                 qPrintable(error));
        // 0xD800 is followed by 'b' and 0xDC00 stands last, so neither surrogate forms a pair.
        // Each is kept as a separate UTF-16 unit.
        const QChar note[] = {QChar(u'a'), QChar(0xD800), QChar(u'b'), QChar(0xDC00)};
        QCOMPARE(sizing.Note, QString(note, 4));
        // The writer must put the escapes back, not replacement characters.
        QVERIFY(TSizingFile::Bytes(sizing).contains(R"("note": "a\ud800b\udc00")"));
    }

    // --- size --from and --save -------------------------------------------------------

    void savedFileSizesLikeTheOptions()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath("axis.vsz");
        // The direct run also writes an HTML report, to compare with the one made from the file.
        const TCliRun direct = RunCli(Kbf50Case + QStringList{"--json", "--html", dir.filePath("a.html")});
        QCOMPARE(direct.Code, 0);
        const TCliRun saved = RunCli(Kbf50Case + QStringList{"--json", "--save", file});
        QCOMPARE(saved.Code, 0);
        // --save must not change what the run prints.
        QCOMPARE(saved.Out, direct.Out);

        // The file carries no language, so --lang eg is given again to match the direct run.
        const TCliRun fromFile =
            RunCli({"size", "--from", file, "--json", "--lang", "eg", "--html", dir.filePath("b.html")});
        QCOMPARE(fromFile.Code, 0);
        QCOMPARE(fromFile.Out, direct.Out);
        // The report made from the file must match the direct report byte for byte.
        QCOMPARE(ReadAll(dir.filePath("b.html")), ReadAll(dir.filePath("a.html")));

        // Saving what was read writes the same bytes.
        QCOMPARE(RunCli({"size", "--from", file, "--save", dir.filePath("again.vsz")}).Code, 0);
        // Saving a sizing that was read writes the same bytes again, so repeated saves do not
        // drift.
        QCOMPARE(ReadAll(dir.filePath("again.vsz")), ReadAll(file));
    }

    // A figure is kept as it was entered, in the unit it was entered in, although the record
    // keeps the speed in m/s.
    void speedIsSavedAsEntered()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath("axis.vsz");
        // The same file is overwritten on each pass. Each figure must appear as typed, for example
        // 987.654321, not as a value recomputed from m/s.
        for (const char *speed : {"1013", "333.3", "0.7", "987.654321"}) {
            QCOMPARE(RunCli(With(Kbf50Case, "--speed", speed) + QStringList{"--save", file}).Code, 0);
            const QByteArray saved = ReadAll(file);
            QVERIFY2(saved.contains("\"speed\": " + QByteArray(speed) + ","), saved.constData());
        }
    }

    // Each row pairs options given after --from with the direct command line that should print the
    // same JSON.
    void commandLineOverridesTheFile_data()
    {
        QTest::addColumn<QStringList>("overrides");
        QTest::addColumn<QStringList>("equivalent");
        QTest::newRow("a load-case figure") << QStringList{"--mass", "7.5"} << With(Kbf50Case, "--mass", "7.5");
        QTest::newRow("mounting and sensors") << QStringList{"--position", "side", "--sensors", "2"}
                                              << With(With(Kbf50Case, "--position", "side"), "--sensors", "2");
        // Only the motor changes. Series, variant and the file's lead 10 stay as they are.
        QTest::newRow("motor direction only; series and lead stay")
            << QStringList{"--motor", "ML"} << With(Kbf50Case, "--motor", "ML");
        // The file's lead 10 is kept, since the direct line still passes --lead 10 to KBE100.
        QTest::newRow("another series keeps an offered lead")
            << QStringList{"--series", "KBE100", "--variant", "1P(1个导轨滑块)", "--motor", "MS"}
            << With(With(Kbf50Case, "--series", "KBE100"), "--variant", "1P(1个导轨滑块)");
        // The direct line drops variant, motor and lead for NRE40 and adds the exit D02, so the
        // file's lead 10 gives way to the series' single lead.
        QTest::newRow("another series takes its single lead")
            << QStringList{"--series", "NRE40", "--exit", "D02"}
            << Without(Without(Without(With(Kbf50Case, "--series", "NRE40"), "--variant"), "--motor"), "--lead") +
                   QStringList{"--exit", "D02"};
    }

    void commandLineOverridesTheFile()
    {
        QFETCH(QStringList, overrides);
        QFETCH(QStringList, equivalent);
        const QTemporaryDir dir;
        const QString file = WriteFile(dir, "axis.vsz", Kbf50File);
        const TCliRun expected = RunCli(equivalent + QStringList{"--json"});
        QVERIFY2(expected.Code == 0, qPrintable(expected.Err));
        // Overrides come after --from, so the command line wins over the file.
        const TCliRun run = RunCli(QStringList{"size", "--from", file, "--json", "--lang", "eg"} + overrides);
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
        QCOMPARE(run.Out, expected.Out);
    }

    void badFileOnTheCommandLineIsUsageError()
    {
        const QTemporaryDir dir;
        const QString file = WriteFile(dir, "axis.vsz", Kbf50With("load_case", "lead", 7));
        const QString target = dir.filePath("out.vsz");
        const TCliRun run = RunCli({"size", "--from", file, "--save", target, "--lang", "en"});
        // A bad file is a usage error with exit code 2. Nothing is printed, one error line names
        // --from and the quoted path, and no target is written.
        QCOMPARE(run.Code, 2);
        QVERIFY(run.Out.isEmpty());
        QVERIFY2(run.Err.contains("--from \"" + file + "\": 型号系列 KBF50 没有导程 7 mm"), qPrintable(run.Err));
        QCOMPARE(run.Err.count('\n'), 1);
        QVERIFY(!QFile::exists(target));
        // Giving the lead on the command line does not mend a broken file.
        QCOMPARE(RunCli({"size", "--from", file, "--lead", "10"}).Code, 2);
    }

    void refusedCalculationSavesNothing()
    {
        const QTemporaryDir dir;
        const QString target = dir.filePath("out.vsz");
        // Stroke 5000 makes the calculation refuse with exit code 1, and --save then must not
        // create the file.
        const TCliRun run = RunCli(With(Kbf50Case, "--stroke", "5000") + QStringList{"--save", target});
        QCOMPARE(run.Code, 1);
        QVERIFY(!QFile::exists(target));
    }
};

// QTEST_GUILESS_MAIN runs the slots without a GUI application. The moc include that follows is
// needed because the Q_OBJECT class is declared in this .cpp.
QTEST_GUILESS_MAIN(TestSizingFile)
#include "tst_core_sizingfile.moc"

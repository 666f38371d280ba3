// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Keeping and sharing a sizing in the desktop program: a sizing file opened, saved, named
// on the command line or dropped lands on the result page as if entered by hand and gives
// the command line's report; a bad file changes nothing; the PDF holds the report and the
// chart on A4; printing; the chart as SVG and PNG.

#include "app/uMain.h"
#include "app/uSizingActions.h"
#include "app/uStepTabWidget.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliApp.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uResultFrame.h"
#include "pages/uSizingDocument.h"
#include "pages/uTypeFrame.h"
#include "pages/uUserDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "CliRunFixture.h"
#include "SmallDiskFixture.h"

#include <sys/stat.h>

namespace {

// Indexes of the window's step pages as TabControl counts them, compared with currentIndex().
enum TPage { SelectionPage = 0, ParameterPage = 1, ResultPage = 2 };

// This English locale is passed to each TMainForm, so the window's messages, titles and report are
// in English, matching the command-line runs given --lang eg.
const QLocale English(QLocale::English, QLocale::UnitedStates);

// File dialogs return Answer, information messages are appended to *Messages, and the save-changes
// question records the file name and returns ChangesAnswer. Messages must be set before any
// message arrives; TWindow sets it in its constructor.
class TScriptedDialogs : public TUserDialogs
{
public:
    QString Answer;
    QStringList *Messages = nullptr;
    // Cancel is the default, so in a test that sets no other answer, opening another file or
    // closing with unsaved changes is refused.
    TChangesAnswer ChangesAnswer = TChangesAnswer::Cancel;
    QStringList AskedAboutChanges; // the file names asked about
    QString Suggested;             // the name the last save dialog offered
    // The request's suggested name is kept, so a test can check which file the save dialog
    // offered.
    QString AskSaveFileName(QWidget *, const TSaveFileRequest &request) override
    {
        Suggested = request.SuggestedName;
        return Answer;
    }
    // The same Answer serves the open and save dialogs, so one path can be saved by one window and
    // opened by another.
    QString AskOpenFileName(QWidget *, const QString &) override { return Answer; }
    void ShowInformation(QWidget *, const QString &text) override { Messages->append(text); }
    TChangesAnswer AskSaveChanges(QWidget *, const QString &fileName) override
    {
        AskedAboutChanges << fileName;
        return ChangesAnswer;
    }
};

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    // An unreadable or missing file gives an empty array, and a comparison with expected content
    // then fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    // A short or failed write only warns. The path is returned anyway, and the test then fails on
    // what it reads.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(file.fileName()));
    return file.fileName();
}

// The text of a PDF as pdftotext reads it, and its pages' size in points.
QString PdfText(const QString &path)
{
    QProcess process;
    // "-layout" keeps the page layout, and "-" sends the text to standard output. pdftotext ends
    // each page with a form feed, which pdfCarriesTheSheetWhenAsked relies on.
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // The wait is bounded at 60 s. If the tool cannot run, the output and so the text are empty.
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QStringList PdfPageSizes(const QString &path)
{
    QProcess process;
    // "-f 1 -l 99" makes pdfinfo print one "Page N size:" line for each page from 1 to 99 instead
    // of one size line for the first page.
    process.start(QStringLiteral("pdfinfo"),
                  {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("99"), path});
    process.waitForFinished(60000);
    QStringList sizes;
    // A line such as "Page    1 size: 595.28 x 841.89 pts (A4)" gives "595.28 x 841.89": the text
    // after "size:" and before "pts", with spaces trimmed.
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("Page")) && line.contains(QStringLiteral("size:")))
            sizes << line.section(QStringLiteral("size:"), 1).section(QStringLiteral("pts"), 0, 0).simplified();
    return sizes;
}

// A main window in English with scripted dialogs, its step pages built.
struct TWindow
{
    // Members are built in order, so the form exists before dialogs is handed to it. The raw
    // dialogs pointer is passed on as a unique_ptr, so the form owns it, and tests keep the
    // pointer only to set answers.
    TMainForm form;
    QStringList messages;
    TScriptedDialogs *dialogs = new TScriptedDialogs;

    // The arguments reach TMainForm like a program's command line;
    // fileOnTheCommandLineAndDroppedFile passes a file this way.
    explicit TWindow(const QStringList &arguments = {QStringLiteral("prog")})
        : form(English, arguments)
    {
        dialogs->Messages = &messages;
        // The scripted dialogs are installed before the pages are built and before any action
        // runs, so no real dialog can open during a test.
        form.SizingActions()->SetUserDialogs(std::unique_ptr<TUserDialogs>(dialogs));
        form.BuildStepPages();
    }
    TSizingActions &Actions() { return *form.SizingActions(); }
};

// The example of the command line, sized on the parameter page by hand.
void EnterKbf50ByHand(TMainForm &form)
{
    // The clicks go in column order, and each stops at the first shown, enabled tile with that
    // caption. The placeholder level is not clicked, since the page chooses it.
    for (const QString &caption :
         {QStringLiteral("单轨丝杆型"), QStringLiteral("KBF50"), QStringLiteral("加宽导轨"), QStringLiteral("MS")})
        for (TItemFrame *tile : form.TypeFrame->ItemFrames())
            if (!tile->isHidden() && tile->isEnabled() && tile->Caption() == caption) {
                tile->FrameClick();
                break;
            }
    // Moving to the parameter page makes its edits hold the sizing typed below.
    form.TypeFrameNextStepButtonClick();
    TConfigFrame *config = form.ConfigFrame;
    config->InstallPositionComboBox->setCurrentIndex(1); // side
    config->PianXinXLabelEditFrame->Edit->setText(QStringLiteral("0"));
    config->PianXinYLabelEditFrame->Edit->setText(QStringLiteral("12.5"));
    config->PianXinZLabelEditFrame->Edit->setText(QStringLiteral("30"));
    config->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("4.2"));
    config->JiaSuDuComboEdit->setEditText(QStringLiteral("3"));
    config->DaochengComboBox->setCurrentIndex(1); // 10
    config->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("350"));
    config->ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("400"));
    // Index 2 matches "--sensors 2" in Kbf50SizeOptions, which commandLineToFileToDesktop reads
    // back as currentIndex() 2.
    config->XianWeiChuanGanQiComboBox->setCurrentIndex(2);
    // Calculating leaves the window on the result page.
    form.ConfigFrameCaculateAllButtonClick();
}

// The same sizing that EnterKbf50ByHand enters, given as options of the "size" command with
// English output. Tests append "--save", "--html", "--json" or "--pdf" to it.
const QStringList Kbf50SizeOptions{"size",    "--series", "KBF50",     "--motor", "MS",     "--position", "side",
                                   "--dx",    "0",        "--dy",      "12.5",    "--dz",   "30",         "--mass",
                                   "4.2",     "--accel",  "3",         "--lead",  "10",     "--stroke",   "350",
                                   "--speed", "400",      "--sensors", "2",       "--lang", "eg"};

// What a window shows of its sizing: compared before and after a refused file.
QStringList VisibleState(TWindow &window)
{
    TMainForm &form = window.form;
    TConfigFrame *config = form.ConfigFrame;
    const TCaculate &record = form.Caculate();
    // Both the record's values and the texts of the parameter page are captured, so a refused file
    // must leave the calculation and the shown inputs as they were.
    QStringList state{form.windowTitle(),
                      QString::number(form.TabControl->currentIndex()),
                      form.TypeFrame->TypeLabel->text(),
                      record.AllHtmlExportContent,
                      GetNodeCaption(record.ECheckedNode),
                      QString::number(record.ZhiLiang),
                      QString::number(record.DaoCheng)};
    for (TLabelEditFrame *row : {config->PianXinXLabelEditFrame, config->ZhiLiangLabelEditFrame,
                                 config->YouXiaoXingChengLabelEditFrame, config->ZuiDaSuDuLabelEditFrame})
        state << row->Edit->text();
    state << config->JiaSuDuComboEdit->currentText() << config->InstallPositionComboBox->currentText();
    return state;
}

// Waits for an asynchronous PDF or print job of the report view's engine.
bool WaitFor(const bool &finished)
{
    // The event loop keeps running while the wait polls for up to 60 s. finished is read by
    // reference on each poll, because only the job's callback sets it.
    return QTest::qWaitFor([&finished] { return finished; }, 60000);
}

} // namespace

// Each test builds its own TWindow and temporary directory. Files made by the command-line program
// through RunCli are opened in the window, and files the window saves are given back to the
// command line.
class TestSizingFileDesktop : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitProcessTexts();
        TLanguageStore::Instance().Reset();
    }

    // --- Round trips --------------------------------------------------------------

    void desktopToFileToCommandLine()
    {
        TWindow window;
        EnterKbf50ByHand(window.form);
        // The calculation has moved the window to the result page, the state the save is made
        // from.
        QCOMPARE(window.form.TabControl->currentIndex(), int(ResultPage));

        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("axis 3.vsz"));
        // A successful save puts the file name, space included, at the start of the window title.
        QVERIFY(window.Actions().SaveTo(file));
        QVERIFY2(window.form.windowTitle().startsWith(QStringLiteral("axis 3.vsz - Varek ZirovedozozIzozov")),
                 qPrintable(window.form.windowTitle()));

        // The command line sizes the saved file to the same report, and the same as by options.
        const QString html = dir.filePath(QStringLiteral("a.html"));
        const TCliRun run = RunCli({"size", "--from", file, "--lang", "eg", "--html", html});
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
        // The command line's HTML for the saved file must equal, text for text, the report the
        // window built.
        QCOMPARE(QString::fromUtf8(ReadAll(html)), window.form.Caculate().AllHtmlExportContent);
        // The JSON sized from the file must equal the JSON sized from the same options, so saving
        // loses no input.
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--json"}).Out,
                 RunCli({"size", "--from", file, "--lang", "eg", "--json"}).Out);
    }

    void commandLineToFileToDesktop()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("axis.vsz"));
        const QString html = dir.filePath(QStringLiteral("a.html"));
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--save", file, "--html", html}).Code, 0);

        TWindow window;
        // The file opens without any message onto the result page, with the report that the
        // command line wrote when it saved the file.
        QVERIFY(window.Actions().Open(file));
        TMainForm &form = window.form;
        QVERIFY2(window.messages.isEmpty(), qPrintable(window.messages.join('\n')));
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(form.Caculate().AllHtmlExportContent, QString::fromUtf8(ReadAll(html)));
        // The pages show the sizing as the user would have entered it.
        QCOMPARE(form.TypeFrame->TypeLabel->text().count(QStringLiteral("Not selected")), 0);
        // The parameter page shows the figures as typed, such as "12.5" and lead "10", not
        // reformatted values.
        QCOMPARE(form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("4.2"));
        QCOMPARE(form.ConfigFrame->PianXinYLabelEditFrame->Edit->text(), QStringLiteral("12.5"));
        QCOMPARE(form.ConfigFrame->DaochengComboBox->currentText(), QStringLiteral("10"));
        QCOMPARE(form.ConfigFrame->XianWeiChuanGanQiComboBox->currentIndex(), 2);
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("axis.vsz - ")));
        // Saved again, the file is the same byte for byte.
        QVERIFY(window.Actions().SaveTo(dir.filePath(QStringLiteral("again.vsz"))));
        // Saving again gives the same bytes the command line wrote, so the window and the command
        // line write a file the same way.
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("again.vsz"))), ReadAll(file));
    }

    void everyKindOfPathOpens_data()
    {
        QTest::addColumn<QStringList>("options");
        // Each row adds model options to the load case shared below. The rows cover a belt exit on
        // level D with a ratio, a KDE exit with a ratio, NRW60 with no position given, and a screw
        // variant with its motor and lead.
        QTest::newRow("belt, exit on level D, ratio")
            << QStringList{"--series", "NRE60/NRF60", "--exit", "D02", "--ratio", "2.2", "--position", "upside"};
        QTest::newRow("KDE, exit on the motor level")
            << QStringList{"--series", "KDE110", "--exit", "D03", "--position", "horizontal", "--ratio", "4"};
        QTest::newRow("NRW60, vertical only") << QStringList{"--series", "NRW60", "--exit", "D02"};
        QTest::newRow("screw, variant chosen")
            << QStringList{"--series", "KBE135", "--variant", "2P(2个导轨滑块)", "--motor",
                           "MD",       "--lead", "20",        "--position",      "horizontal"};
    }

    void everyKindOfPathOpens()
    {
        QFETCH(QStringList, options);
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("axis.vsz"));
        const QString html = dir.filePath(QStringLiteral("a.html"));
        // One run both saves the file and writes its HTML report. The window must then open the
        // file to that same report.
        const TCliRun run = RunCli(QStringList{"size",   "--dx",   "0",       "--dy",   "0",        "--dz",   "20",
                                               "--mass", "3",      "--accel", "2",      "--stroke", "400",    "--speed",
                                               "300",    "--lang", "eg",      "--save", file,       "--html", html} +
                                   options);
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
        TWindow window;
        QVERIFY(window.Actions().Open(file));
        QCOMPARE(window.form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(window.form.Caculate().AllHtmlExportContent, QString::fromUtf8(ReadAll(html)));
    }

    // --- Bad files ----------------------------------------------------------------

    void badFileChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("message");
        // A valid file that each row changes in one place. The raw string keeps its quotes, so
        // replace() can match exact text such as "\"lead\": 5".
        const QByteArray good = R"({"format": "varek-sizing", "version": 1,
            "model": {"drive_type": "单轨丝杆型", "series": "KBF50", "variant": "加宽导轨", "exit": "无需输入",
                      "motor": "ML"},
            "load_case": {"position": "horizontal", "dx": 0, "dy": 0, "dz": 0, "mass": 9, "accel": 2, "lead": 5,
                          "stroke": 200, "speed": 100, "ratio": 1, "sensors": 0}})";
        // The messages in the window's language (English here), from the translation files.
        QTest::newRow("not JSON") << QByteArray("<html>") << "it is not JSON text";
        // QByteArray(good) makes a copy first, because replace() changes its array in place and
        // good is const and must stay whole for the next rows.
        QTest::newRow("newer version") << QByteArray(good).replace("\"version\": 1", "\"version\": 3")
                                       << "newer version of the program (file version 3)";
        QTest::newRow("series gone") << QByteArray(good).replace("KBF50", "KBF55") << "no series \"KBF55\"";
        // Removing "\"mass\": 9, " together with its comma and space keeps the JSON valid, so the
        // error is the missing field and not a parse error.
        QTest::newRow("mass missing") << QByteArray(good).replace("\"mass\": 9, ", "")
                                      << "lacks the field \"load_case.mass\"";
        // Lead 16 is not among this series' leads, so the message names it in mm.
        QTest::newRow("lead not offered")
            << QByteArray(good).replace("\"lead\": 5", "\"lead\": 16") << "does not offer the lead 16 mm";
        // The command line takes a negative offset; the parameter page cannot.
        QTest::newRow("a figure the page cannot take")
            << QByteArray(good).replace("\"dx\": 0", "\"dx\": -5") << "The value -5 of \"dx\" cannot be entered";
    }

    void badFileChangesNothing()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, message);
        TWindow window;
        // The window is sized first, so a refused file has a calculated state it must leave
        // untouched.
        EnterKbf50ByHand(window.form);
        const QStringList before = VisibleState(window);
        const QTemporaryDir dir;
        // Open returns false and raises exactly one message. The message starts with the file's
        // base name and a line break, then gives the reason from the row.
        QVERIFY(!window.Actions().Open(WriteFile(dir, QStringLiteral("bad.vsz"), bytes)));
        QCOMPARE(window.messages.size(), 1);
        QVERIFY2(window.messages.first().startsWith(QStringLiteral("Cannot open the sizing file \"bad.vsz\":\n")),
                 qPrintable(window.messages.first()));
        QVERIFY2(window.messages.first().contains(message), qPrintable(window.messages.first()));
        QCOMPARE(VisibleState(window), before);
    }

    // A FIFO or a device is never read: its end might never come, and the window with it.
    void onlyRegularFilesOpen()
    {
        TWindow window;
        const QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("axis.vsz"));
        // mkfifo makes a named pipe, read/write for the owner only. A read from it would block
        // until a writer came, so Open has to refuse it by its type before reading.
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // /dev/zero never ends, so it is refused with the same message.
        for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
            // Messages are cleared for each path, so each refusal is counted alone.
            window.messages.clear();
            QVERIFY(!window.Actions().Open(path));
            QCOMPARE(window.messages.size(), 1);
            QVERIFY2(window.messages.first().contains(QStringLiteral("only regular files can be opened")),
                     qPrintable(window.messages.first()));
        }
    }

    // --- Ways in ------------------------------------------------------------------

    void fileOnTheCommandLineAndDroppedFile()
    {
        const QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("axis.vsz"));
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--save", file}).Code, 0);

        // The file follows "-ani" in the arguments. The result page is waited for with QTRY, since
        // the open may happen after the constructor returns.
        TWindow started({QStringLiteral("prog"), QStringLiteral("-ani"), file});
        QTRY_COMPARE(started.form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(started.form.windowTitle().startsWith(QStringLiteral("axis.vsz - ")));

        TWindow dropped;
        dropped.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dropped.form));
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        // The drop goes to the selection page inside the window. As in a real drag, the drag enter
        // must be accepted before the drop is sent.
        QWidget *target = dropped.form.TypeFrame;
        QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &drop);
        // A dropped file and a file named at start give the same report.
        QTRY_COMPARE(dropped.form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(dropped.form.Caculate().AllHtmlExportContent, started.form.Caculate().AllHtmlExportContent);
    }

    void openAndSaveByKeyboard()
    {
        TWindow window;
        window.form.show();
        // Shortcuts reach only the active window, so the test waits for activation, not just for
        // exposure.
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        EnterKbf50ByHand(window.form);
        const QTemporaryDir dir;
        window.dialogs->Answer = dir.filePath(QStringLiteral("keys.vsz"));
        // Save runs the save action, and the scripted dialog answers with the path, so the file
        // must exist afterwards.
        QTest::keySequence(&window.form, QKeySequence::Save);
        QVERIFY(QFile::exists(window.dialogs->Answer));

        TWindow other;
        other.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&other.form));
        other.dialogs->Answer = window.dialogs->Answer;
        // A second window opens the same path through its Open shortcut and must reach the same
        // report.
        QTest::keySequence(&other.form, QKeySequence::Open);
        QCOMPARE(other.form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(other.form.Caculate().AllHtmlExportContent, window.form.Caculate().AllHtmlExportContent);
    }

    // --- The sizing document: what the window shows is what it saves ---------------

    // Opened after one that sized, a file the calculation refuses is still what the window
    // shows: the caption and Ctrl+S name it, and saving writes its own values.
    void refusedFileAfterAGoodOneSavesItsOwnValues()
    {
        const QTemporaryDir dir;
        const QString good = dir.filePath(QStringLiteral("good.vsz"));
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--save", good}).Code, 0);
        // The stroke 350 becomes 5000. The file still reads, but the calculation refuses it.
        const QByteArray refusedBytes = ReadAll(good).replace("\"stroke\": 350", "\"stroke\": 5000");
        const QString refused = WriteFile(dir, QStringLiteral("refused.vsz"), refusedBytes);

        TWindow window;
        QVERIFY(window.Actions().Open(good));
        QVERIFY(window.Actions().Open(refused));
        // No message is raised: a file that the calculation refuses still opens, onto the
        // parameter page, with its 5000 in the edit.
        QVERIFY2(window.messages.isEmpty(), qPrintable(window.messages.join('\n')));
        QCOMPARE(window.form.TabControl->currentIndex(), int(ParameterPage));
        QCOMPARE(window.form.ConfigFrame->YouXiaoXingChengLabelEditFrame->Edit->text(), QStringLiteral("5000"));
        QVERIFY2(window.form.windowTitle().startsWith(QStringLiteral("refused.vsz - ")),
                 qPrintable(window.form.windowTitle()));
        window.dialogs->Answer = dir.filePath(QStringLiteral("saved.vsz"));
        // The save dialog offers the refused file's path, and the bytes written are the refused
        // file's own, not the good file's opened before.
        QVERIFY(window.Actions().AskAndSave());
        QCOMPARE(window.dialogs->Suggested, refused);
        QCOMPARE(ReadAll(window.dialogs->Answer), refusedBytes);
    }

    // A file as a person may write it (another layout, a note, no line break at the end):
    // opened and saved at once, it is written back byte for byte.
    void openedAndSavedIsByteIdentical()
    {
        // A compact layout, a "note" field, 9.0 for the mass and no final newline. Getting exactly
        // these bytes back shows that an unchanged document is written as it was read.
        const QByteArray handWritten =
            "{\"format\":\"varek-sizing\",\"version\":1,\"note\":\"axis 3\",\n"
            "\"model\":{\"drive_type\":\"单轨丝杆型\",\"series\":\"KBF50\",\"variant\":\"加宽导轨\","
            "\"exit\":\"无需输入\",\"motor\":\"ML\"},\n"
            "\"load_case\":{\"position\":\"horizontal\",\"dx\":0,\"dy\":0,\"dz\":0,\"mass\":9.0,\"accel\":2,"
            "\"lead\":5,\"stroke\":200,\"speed\":100,\"ratio\":1,\"sensors\":0}}";
        const QTemporaryDir dir;
        TWindow window;
        QVERIFY(window.Actions().Open(WriteFile(dir, QStringLiteral("hand.vsz"), handWritten)));
        // A document is not modified just by opening.
        QVERIFY(!window.form.SizingDocument().IsModified());
        QVERIFY(window.Actions().SaveTo(dir.filePath(QStringLiteral("again.vsz"))));
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("again.vsz"))), handWritten);
        // Changed and changed back, it is the same sizing again.
        QLineEdit *mass = window.form.ConfigFrame->ZhiLiangLabelEditFrame->Edit;
        // Modification is judged by value: setting the mass back to 9 clears it, since 9 equals
        // the file's 9.0, even though the edit changed twice.
        mass->setText(QStringLiteral("10"));
        QVERIFY(window.form.SizingDocument().IsModified());
        mass->setText(QStringLiteral("9"));
        QVERIFY(!window.form.SizingDocument().IsModified());
    }

    // A screw drive has no reduction ratio: opened after a belt drive with ratio 4 and saved
    // changed, the file says ratio 1, as the command line sizes it.
    void screwAfterBeltSavesRatioOne()
    {
        const QTemporaryDir dir;
        const QString belt = dir.filePath(QStringLiteral("belt.vsz"));
        const QString screw = dir.filePath(QStringLiteral("screw.vsz"));
        const QStringList beltOptions{"size",       "--series", "NRE60/NRF60", "--exit",  "D02",  "--ratio",  "4",
                                      "--position", "upside",   "--dx",        "0",       "--dy", "0",        "--dz",
                                      "20",         "--mass",   "3",           "--accel", "2",    "--stroke", "400",
                                      "--speed",    "300",      "--save",      belt};
        QCOMPARE(RunCli(beltOptions).Code, 0);
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--save", screw}).Code, 0);

        TWindow window;
        // Discard answers any save-changes question the second Open raises.
        window.dialogs->ChangesAnswer = TUserDialogs::TChangesAnswer::Discard;
        QVERIFY(window.Actions().Open(belt));
        // The belt file brings its ratio of 4 into the record; the screw file then sets it to 1.
        QCOMPARE(window.form.Caculate().JianSuBi, 4.0);
        QVERIFY(window.Actions().Open(screw));
        QCOMPARE(window.form.Caculate().JianSuBi, 1.0);
        // Changing the mass makes the document modified before it is saved.
        window.form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("5"));
        const QString saved = dir.filePath(QStringLiteral("saved.vsz"));
        QVERIFY(window.Actions().SaveTo(saved));
        const QByteArray bytes = ReadAll(saved);
        // The written file holds ratio 1 and mass 5 in the "key": value layout the command line
        // writes.
        QVERIFY2(bytes.contains("\"ratio\": 1,") && bytes.contains("\"mass\": 5,"), bytes.constData());
        // The command line accepts the saved file and sizes it with exit code 0.
        const TCliRun run = RunCli({"size", "--from", saved, "--json"});
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
    }

    // The caption marks unsaved changes of the open file; opening another file or closing
    // the window with them asks to save, discard or cancel. A sizing that never touched a
    // file closes without a question.
    void changesAreMarkedAndOfferedToBeSaved()
    {
        const QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("first.vsz"));
        const QString second = dir.filePath(QStringLiteral("second.vsz"));
        QCOMPARE(RunCli(Kbf50SizeOptions + QStringList{"--save", first}).Code, 0);
        QStringList lighter = Kbf50SizeOptions;
        // indexOf("--mass") + 1 is the value after the flag, so "4.2" becomes "3" for the second
        // file.
        lighter[lighter.indexOf(QStringLiteral("--mass")) + 1] = QStringLiteral("3");
        QCOMPARE(RunCli(lighter + QStringList{"--save", second}).Code, 0);

        TWindow window;
        TMainForm &form = window.form;
        QVERIFY(window.Actions().Open(first));
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("first.vsz - ")));
        form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("6"));
        // After the edit the title carries "*" right after the file name.
        QVERIFY2(form.windowTitle().startsWith(QStringLiteral("first.vsz* - ")), qPrintable(form.windowTitle()));

        // Cancel: nothing changes.
        QVERIFY(!window.Actions().Open(second));
        // With the default Cancel answer Open returns false. It asked once, naming the file by its
        // base name, and the edit and the title stay as they were.
        QCOMPARE(window.dialogs->AskedAboutChanges, QStringList{"first.vsz"});
        QCOMPARE(form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("6"));
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("first.vsz* - ")));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Closing asks again under Cancel and is refused, so the window stays visible.
        QVERIFY(!form.close());
        QVERIFY(form.isVisible());

        // Save: the change goes into the file, and then the other one opens.
        window.dialogs->ChangesAnswer = TUserDialogs::TChangesAnswer::Save;
        // Save writes to dialogs->Answer, here the first file's own path. The mass 6 goes into it,
        // and then the second file opens with its mass of 3.
        window.dialogs->Answer = first;
        QVERIFY(window.Actions().Open(second));
        QVERIFY(ReadAll(first).contains("\"mass\": 6,"));
        QVERIFY(form.windowTitle().startsWith(QStringLiteral("second.vsz - ")));
        QCOMPARE(form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("3"));

        // Discard: closes.
        form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("7"));
        window.dialogs->ChangesAnswer = TUserDialogs::TChangesAnswer::Discard;
        // Discard lets the window close without writing. That makes four questions: the cancelled
        // open, the refused close, the open that saved, and this close.
        QVERIFY(form.close());
        QCOMPARE(window.dialogs->AskedAboutChanges.size(), 4);
        QVERIFY(!ReadAll(second).contains("\"mass\": 7,"));

        TWindow untitled;
        // A sizing entered by hand and changed, but never saved or opened, closes with no
        // question.
        EnterKbf50ByHand(untitled.form);
        untitled.form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("6"));
        untitled.form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&untitled.form));
        QVERIFY(untitled.form.close());
        QVERIFY(untitled.dialogs->AskedAboutChanges.isEmpty());
    }

    // Before any calculation Ctrl+S and Ctrl+P say why they do nothing, in the message line
    // of the page shown.
    void saveAndPrintBeforeACalculationSayWhy()
    {
        TWindow window;
        TMainForm &form = window.form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QTemporaryDir dir;
        window.dialogs->Answer = dir.filePath(QStringLiteral("never.vsz"));
        // The designation line serves as the selection page's message line. Ctrl+S and then Ctrl+P
        // each replace it with a different notice, and after NoticeMs the designation comes back.
        const QString designation = form.TypeFrame->TypeLabel->text();

        QTest::keySequence(&form, QKeySequence::Save);
        const QString noModel = form.TypeFrame->TypeLabel->text();
        QVERIFY(noModel != designation && !noModel.isEmpty());
        QTest::keySequence(&form, QKeySequence::Print);
        QVERIFY(form.TypeFrame->TypeLabel->text() != noModel);
        QVERIFY(form.TypeFrame->TypeLabel->text() != designation);
        // The extra 2000 ms leaves room for timer delays beyond NoticeMs.
        QTRY_COMPARE_WITH_TIMEOUT(form.TypeFrame->TypeLabel->text(), designation, TTypeFrame::NoticeMs + 2000);

        // A model chosen, no mounting yet: the parameter page's own message.
        for (const QString &caption :
             {QStringLiteral("单轨丝杆型"), QStringLiteral("KBF50"), QStringLiteral("加宽导轨"), QStringLiteral("MS")})
            for (TItemFrame *tile : form.TypeFrame->ItemFrames())
                if (!tile->isHidden() && tile->isEnabled() && tile->Caption() == caption) {
                    // The same clicks as in EnterKbf50ByHand, but the test stops on the parameter
                    // page with no mounting chosen.
                    tile->FrameClick();
                    break;
                }
        form.TypeFrameNextStepButtonClick();
        QTest::keySequence(&form, QKeySequence::Save);
        // On the parameter page the reason appears in its TopLabel instead, as the translated text
        // the page uses for a missing mounting.
        QCOMPARE(form.ConfigFrame->TopLabel->text(), TranslateText(QStringLiteral("请选择安装方向")));
        // No file is written and no message dialog is raised.
        QVERIFY(!QFile::exists(window.dialogs->Answer));
        QVERIFY(window.messages.isEmpty());
    }

    // --- PDF, print, the chart as a picture ---------------------------------------

    void pdfHoldsTheReportAndTheChartOnA4()
    {
        TWindow window;
        EnterKbf50ByHand(window.form);
        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        bool finished = false;
        bool written = false;
        // The export finishes asynchronously and reports through the callback. The callback sets
        // finished last, so WaitFor sees ok already stored in written.
        window.Actions().ExportPdfTo(pdf, [&](bool ok) {
            written = ok;
            finished = true;
        });
        QVERIFY(WaitFor(finished));
        QVERIFY2(written, qPrintable(window.messages.join('\n')));

        const QString text = PdfText(pdf);
        // The checked strings come from the report and from the chart's axis titles.
        for (const QString &line :
             {QStringLiteral("KBF50-L10-350-MS-P2"), QStringLiteral("Body load usage"),
              QStringLiteral("Single stroke time"), QStringLiteral("Speed(m/s)"), QStringLiteral("Time(s)")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));
        QVERIFY(text.contains(QStringLiteral("(m/s²)")));
        const QStringList sizes = PdfPageSizes(pdf);
        QVERIFY2(sizes.size() >= 2, qPrintable(sizes.join('|'))); // the chart on a page of its own
        for (const QString &size : sizes) {                       // A4: 595.28 × 841.89 points
            const QStringList sides = size.split(QStringLiteral(" x "));
            // Each page must be within 1 point of A4 portrait, width first.
            QVERIFY2(sides.size() == 2 && qAbs(sides[0].toDouble() - 595.28) < 1 &&
                         qAbs(sides[1].toDouble() - 841.89) < 1,
                     qPrintable(size));
        }

        // The command line's --pdf makes the same document.
        const QString file = dir.filePath(QStringLiteral("axis.vsz"));
        // The file saved from the window goes to the command line, whose PDF must extract to the
        // same text.
        QVERIFY(window.Actions().SaveTo(file));
        const QString fromCli = dir.filePath(QStringLiteral("cli.pdf"));
        const TCliRun run = RunCli({"size", "--from", file, "--lang", "eg", "--pdf", fromCli});
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
        QCOMPARE(PdfText(fromCli), text);
    }

    // Asked for, the calculation sheet follows the report and the chart as the last pages;
    // the pages before it stay as they are. The command line's --pdf --explain makes the same.
    void pdfCarriesTheSheetWhenAsked()
    {
        TWindow window;
        EnterKbf50ByHand(window.form);
        const QTemporaryDir dir;
        // The lambda returns the path once the callback has run, or an empty string after the 60 s
        // wait.
        auto exportPdf = [&](const QString &name) {
            const QString pdf = dir.filePath(name);
            bool finished = false;
            window.Actions().ExportPdfTo(pdf, [&](bool) { finished = true; });
            return WaitFor(finished) ? pdf : QString();
        };
        QVERIFY(!window.Actions().SheetInDocument); // not unless asked
        const QString plain = exportPdf(QStringLiteral("plain.pdf"));
        window.Actions().SheetInDocument = true;
        const QString explained = exportPdf(QStringLiteral("explained.pdf"));
        QVERIFY(!plain.isEmpty() && !explained.isEmpty());

        const QString plainText = PdfText(plain);
        const QString text = PdfText(explained);
        // The sheet's figure is missing from the plain PDF, so the sheet is left out unless asked
        // for.
        QVERIFY(!plainText.contains(QStringLiteral("6.2831852")));
        // pdftotext ends each page with a form feed, so the text before the plain PDF's last form
        // feed covers all its pages. The explained text must begin with exactly that, which keeps
        // the report and chart pages unchanged with the sheet after them.
        QVERIFY2(text.startsWith(plainText.left(plainText.lastIndexOf(QLatin1Char('\f')))), qPrintable(text));
        for (const QString &line : {QStringLiteral("Calculation"), QStringLiteral("Body-load table, row 1"),
                                    QStringLiteral("6.2831852"), QStringLiteral("Motor series table: KBF50")})
            QVERIFY2(text.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + text));
        // The sheet adds at least one page.
        QVERIFY(PdfPageSizes(explained).size() > PdfPageSizes(plain).size());

        const QString file = dir.filePath(QStringLiteral("axis.vsz"));
        QVERIFY(window.Actions().SaveTo(file));
        const QString fromCli = dir.filePath(QStringLiteral("cli.pdf"));
        const TCliRun run = RunCli({"size", "--from", file, "--lang", "eg", "--pdf", fromCli, "--explain"});
        QVERIFY2(run.Code == 0, qPrintable(run.Err));
        QCOMPARE(PdfText(fromCli), text);
    }

    void failingSizingHasTheReportAloneOnPaperToo()
    {
        TWindow window;
        EnterKbf50ByHand(window.form);
        // A mass of 200 makes the calculation fail, and it is recalculated from the parameter
        // page.
        window.form.ConfigFrame->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("200"));
        window.form.ShowStep(ParameterPage);
        window.form.ConfigFrameCaculateAllButtonClick();
        QVERIFY(window.form.Caculate().IsCaculateResultError);

        const QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        bool finished = false;
        window.Actions().ExportPdfTo(pdf, [&](bool) { finished = true; });
        QVERIFY(WaitFor(finished));
        const QString text = PdfText(pdf);
        // The failing report still names the model, but no chart follows, so the "Speed(m/s)" axis
        // title is missing.
        QVERIFY2(text.contains(QStringLiteral("KBF50-L10-350-MS-P2")), qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("Speed(m/s)")));

        // Printing takes the same pages.
        QPrinter printer(QPrinter::HighResolution);
        // The printer writes a PDF file, so its pages can be counted and read like the export.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        finished = false;
        bool printed = false;
        window.Actions().PrintTo(&printer, [&](bool ok) {
            printed = ok;
            finished = true;
        });
        QVERIFY(WaitFor(finished));
        QVERIFY(printed);
        // Printing gives the same number of pages as the export.
        QCOMPARE(PdfPageSizes(printer.outputFileName()).size(), PdfPageSizes(pdf).size());
        // Printed to a PDF file, the text stays text, as in the PDF export.
        QCOMPARE(PdfText(printer.outputFileName()), text);
    }

    // On a full disk every save says so, as the report export does, and the old file stays whole.
    void failedSaveSaysSoAndKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("what");
        QTest::newRow("sizing file") << "vsz";
        QTest::newRow("PDF") << "pdf";
        QTest::newRow("chart") << "png";
    }

    void failedSaveSaysSoAndKeepsTheOldFile()
    {
        QFETCH(QString, what);
        TSmallDisk disk;
        // SkipReason() returns a non-empty text when the small disk cannot be set up, and the test
        // is skipped then.
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        TWindow window;
        EnterKbf50ByHand(window.form);
        const QString title = window.form.windowTitle();
        const QString path = disk.OldFilePath();
        // Each row fails its own kind of save on the full disk; the PDF export reports through its
        // callback, and the others through their return value.
        if (what == QLatin1String("vsz")) {
            QVERIFY(!window.Actions().SaveTo(path));
        } else if (what == QLatin1String("pdf")) {
            bool finished = false;
            bool written = true;
            window.Actions().ExportPdfTo(path, [&](bool ok) {
                written = ok;
                finished = true;
            });
            QVERIFY(WaitFor(finished));
            QVERIFY(!written);
        } else {
            // The chart page is shown before the chart is saved, as in chartAsSvgAndPng.
            window.form.ResultFrameDataGraphsButtonClick();
            QVERIFY(!window.Actions().SaveChartTo(path));
        }
        // Exactly one message follows, the translated save-failed text, whichever kind of save
        // failed.
        QCOMPARE(window.messages, QStringList{TranslateText(QStringLiteral("文件保存失败"))});
        // The old file keeps its bytes, and no partial file stays beside it: the directory still
        // holds only "old report".
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("old report")});
        QCOMPARE(window.form.windowTitle(), title); // the caption names no file that was not written
    }

    // Each page shown takes the keyboard focus: Ctrl+C on the chart page copies the chart
    // without a click into it first.
    void shownPageHasTheFocus()
    {
        TWindow window;
        window.form.show();
        QVERIFY(QTest::qWaitForWindowActive(&window.form));
        EnterKbf50ByHand(window.form);
        QWidget *focus = QApplication::focusWidget();
        // After the calculation the focus is on the result page or one of its children.
        QVERIFY(focus == window.form.ResultFrame || window.form.ResultFrame->isAncestorOf(focus));
        window.form.ResultFrameDataGraphsButtonClick();
        QApplication::clipboard()->clear();
        // Copy goes to whatever has focus after the chart page is shown, with no click in between.
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Copy);
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
    }

    void chartAsSvgAndPng()
    {
        TWindow window;
        EnterKbf50ByHand(window.form);
        window.form.ResultFrameDataGraphsButtonClick();
        const QTemporaryDir dir;
        QVERIFY(window.Actions().SaveChartTo(dir.filePath(QStringLiteral("chart.svg"))));
        QVERIFY(window.Actions().SaveChartTo(dir.filePath(QStringLiteral("chart.png"))));

        QDomDocument svg;
        QString error;
        // The SVG must parse as XML with an svg root, carry the axis title, and draw the curve as
        // a path or a polyline.
        QVERIFY2(svg.setContent(ReadAll(dir.filePath(QStringLiteral("chart.svg"))), &error), qPrintable(error));
        QCOMPARE(svg.documentElement().tagName(), QStringLiteral("svg"));
        const QString svgText = QString::fromUtf8(ReadAll(dir.filePath(QStringLiteral("chart.svg"))));
        QVERIFY(svgText.contains(QStringLiteral("Speed(m/s)")));
        QVERIFY(svgText.contains(QStringLiteral("<path")) || svgText.contains(QStringLiteral("<polyline")));
        // A font the drawing names that is not installed comes with the face drawn in its
        // place ("Microsoft YaHei", "Verdana" are stand-ins here).
        const QRegularExpression family(QStringLiteral("font-family=\"([^\"]*)\""));
        int families = 0;
        // families is counted in the loop's increment, so it counts every font-family attribute.
        // Each value must either list fallbacks (it holds a comma) or name a family installed
        // here, one that QFontInfo resolves to the same name.
        for (auto it = family.globalMatch(svgText); it.hasNext(); ++families) {
            const QString named = it.next().captured(1);
            QVERIFY2(named.contains(QLatin1Char(',')) || QFontInfo(QFont(named)).family() == named, qPrintable(named));
        }
        // At least one font-family must be present, so the loop above checked something.
        QVERIFY(families > 0);

        const QImage png(dir.filePath(QStringLiteral("chart.png")));
        QVERIFY(!png.isNull());
        QVERIFY(png.width() >= 800);
        // PNG files start with the bytes 0x89 "PNG", so the content is PNG and not only the name.
        QVERIFY(ReadAll(dir.filePath(QStringLiteral("chart.png"))).startsWith("\x89PNG"));
        // Another picture name gets the format it names.
        QVERIFY(window.Actions().SaveChartTo(dir.filePath(QStringLiteral("chart.JPG"))));
        // The ".JPG" suffix picks JPEG even in capitals, and JPEG data starts with FF D8.
        QVERIFY(ReadAll(dir.filePath(QStringLiteral("chart.JPG"))).startsWith("\xFF\xD8"));

        // CopyChart puts the chart on the clipboard both as an image and as SVG text under
        // "image/svg+xml".
        window.form.DataGraphsFrame->CopyChart();
        const QMimeData *copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied && copied->hasImage());
        QVERIFY(copied->data(QStringLiteral("image/svg+xml")).contains("<svg"));
    }
};

QTEST_MAIN(TestSizingFileDesktop)
#include "tst_ui_sizingfile.moc"

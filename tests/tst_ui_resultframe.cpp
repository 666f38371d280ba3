// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The result page: the report view made on first use, the rendering, the button bar,
// the language re-run and the export of the Word report.

#include "app/uInterfaceTranslators.h"
#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "pages/uCalculationSheetWindow.h"
#include "pages/uPictureBox.h"
#include "pages/uQtUserDialogs.h"
#include "pages/uReportViewLoader.h"
#include "pages/uResultFrame.h"
#include "report/ReportFiles.h"

#include "SmallDiskFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <cmath>

namespace {
// Answers the page's dialogs from a script and remembers what it was asked.
class TScriptedDialogs : public TUserDialogs
{
public:
    // AskSaveFileName hands this back unchanged, so setting it to a path makes the page save there
    // without any real dialog.
    QString Answer; // the file chosen; empty cancels
    // Set by TPage before the page can ask; AskSaveFileName appends to it without a check, so it
    // must point at a live list.
    QList<TSaveFileRequest> *Requests = nullptr;
    QStringList *Messages = nullptr;

    // Each request is recorded before answering, so a test can count the asks (one per export
    // click) and read the suggested name, filter and suffix the page passed.
    QString AskSaveFileName(QWidget *, const TSaveFileRequest &request) override
    {
        Requests->append(request);
        return Answer;
    }
    // Messages are only collected, never shown, so a test can compare the exact text the page
    // would have displayed.
    void ShowInformation(QWidget *, const QString &text) override { Messages->append(text); }
};

// A record that holds a complete, passing calculation of KBF50 加宽导轨 MS.
struct TCalculated
{
    // Supplies the paths ChooseModel picks from; kept as a member beside the record that was
    // chosen from it.
    TCatalog catalog;
    TCaculate record;

    TCalculated()
    {
        // The first catalog path whose B node is captioned KBF50 and whose E node is captioned MS
        // is chosen; later matches are ignored.
        for (const TCatalogPath &path : catalog.Paths()) {
            if (GetNodeCaption(path.B) != QStringLiteral("KBF50") || GetNodeCaption(path.E) != QStringLiteral("MS"))
                continue;
            ChooseModel(record, path);
            break;
        }
        // The sample inputs. ZuiDaSuDu is stored as the typed speed divided by 1000 (the
        // operating-window test compares them that way), so 0.1 here stands for 100 typed.
        record.InstallPosition = TInstallPosition::Horizontal;
        record.PianXinZ = 10;
        record.ZhiLiang = 5;
        record.JiaSuDu = 2;
        record.DaoCheng = 10;
        record.YouXiaoXingCheng = 300;
        record.JianSuBi = 1;
        record.ZuiDaSuDu = 0.1;
        QString error;
        // Every test builds on this sample, so a sample that does not calculate stops the whole
        // run at once instead of failing each test in turn.
        if (!record.CaculateAllHtml(error))
            qFatal("the sample load case must calculate: %s", qPrintable(error));
    }
};

// The page with scripted dialogs.
struct TPage
{
    // Declared before page, so the record exists when page takes it and outlives page on
    // destruction.
    TCalculated calculated;
    TResultFrame page{calculated.record};
    QList<TSaveFileRequest> requests;
    QStringList messages;
    // Not owning: the dialogs object is moved into the page, and this pointer stays valid only
    // while page lives.
    TScriptedDialogs *dialogs = nullptr;

    TPage()
    {
        // The list pointers are filled in before ownership moves, because after the move only the
        // raw pointer is left to reach the object.
        auto scripted = std::make_unique<TScriptedDialogs>();
        scripted->Requests = &requests;
        scripted->Messages = &messages;
        dialogs = scripted.get();
        page.SetUserDialogs(std::move(scripted));
    }
};

// Returns a marker text rather than failing, so callers that look for words inside a QTRY loop
// simply see no match and try again.
QString PageHtml(QWidget *reportView)
{
    auto *view = qobject_cast<QWebEngineView *>(reportView);
    if (!view)
        return QStringLiteral("(no web view)");
    QString html;
    bool done = false;
    // toHtml answers asynchronously; the callback stores the text and raises done, and qWaitFor
    // keeps the event loop running for up to 20 s until it does.
    view->page()->toHtml([&](const QString &text) {
        html = text;
        done = true;
    });
    if (!QTest::qWaitFor([&done] { return done; }, 20000))
        return QStringLiteral("(no answer from the view)");
    return html;
}

QStringList FilesIn(const QString &folder)
{
    // Hidden and system entries are listed too, so any file left behind by a save, even one
    // starting with a dot, shows up in the comparison.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}
} // namespace

class TestResultFrame : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests: the process texts are set up and the language goes back to the
    // source text.
    void initTestCase()
    {
        InitProcessTexts();
        TLanguageStore::Instance().Reset();
    }

    void reportViewIsMadeOnFirstUse()
    {
        TPage p;
        // The web view does not exist until a report is first loaded; hiding the report alone must
        // not create it.
        QVERIFY(p.page.WebBrowser == nullptr);
        QVERIFY(p.page.findChildren<QWebEngineView *>().isEmpty());
        p.page.SetReportVisible(false);
        QVERIFY(p.page.WebBrowser == nullptr);

        p.page.resize(1000, 600);
        p.page.show();
        // Loading the first report is what creates the view, as a child of the page.
        p.page.LoadReport(p.calculated.record.AllHtmlExportContent);
        QVERIFY(qobject_cast<QWebEngineView *>(p.page.WebBrowser) != nullptr);
        QVERIFY(!p.page.WebBrowser->isVisible()); // hidden while the page is switched to
        p.page.SetReportVisible(true);
        QVERIFY(p.page.WebBrowser->isVisible());
        QVERIFY(p.page.WebBrowser->width() > 0);
        // The web engine renders asynchronously, so the page text is polled for up to 20 s.
        QTRY_VERIFY_WITH_TIMEOUT(PageHtml(p.page.WebBrowser).contains(QStringLiteral("KBF50")), 20000);

        // A second report reuses the view.
        QWidget *view = p.page.WebBrowser;
        p.page.LoadReport(QStringLiteral("<p>second</p>"));
        // Same pointer as before: a second report goes into the existing view rather than a new
        // one.
        QCOMPARE(p.page.WebBrowser, view);
        QTRY_VERIFY_WITH_TIMEOUT(PageHtml(view).contains(QStringLiteral("second")), 20000);
    }

    void translateSelfReloadsTheReportInTheNewLanguage()
    {
        TPage p;
        p.page.show();
        p.page.LoadReport(p.calculated.record.AllHtmlExportContent);
        QTRY_VERIFY_WITH_TIMEOUT(PageHtml(p.page.WebBrowser).contains(QStringLiteral("设计报告")), 20000);

        // English resource texts are registered under the code eg and chosen; TranslateText is
        // called only afterwards so it yields the translated heading.
        TLanguageStore::Instance().Register(QStringLiteral("eg"), LoadResourceText(QStringLiteral("en")));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        const QString english = TranslateText(QStringLiteral("设计报告"));
        p.page.TranslateSelf();
        // TranslateSelf re-runs the calculation, so the stored report itself now carries the new
        // language, not only the view.
        QVERIFY(p.calculated.record.AllHtmlExportContent.contains(english));
        QTRY_VERIFY_WITH_TIMEOUT(PageHtml(p.page.WebBrowser).contains(english), 20000);

        // A re-run that fails leaves the view as it was and says nothing.
        p.calculated.record.ZhiLiang = -1;
        // Back to the source language, so a re-run that succeeded would visibly change the view;
        // the English still shown proves the failed re-run was not loaded.
        TLanguageStore::Instance().Reset();
        p.page.TranslateSelf();
        // Gives the view time to reload if it were going to, before checking that it did not.
        QTest::qWait(200);
        QVERIFY(PageHtml(p.page.WebBrowser).contains(english));
        QVERIFY(p.messages.isEmpty());
    }

    // 计算过程 opens the sheet of the sizing shown, grouped by check, the failing check marked
    // in red; it is copied as text, and it follows a new sizing and the language switch.
    void calculationSheetWindow()
    {
        TPage p;
        p.page.show();
        QVERIFY(p.page.CalculationSheetWindow() == nullptr);
        QCOMPARE(p.page.CalculationButton->text(), QStringLiteral("计算过程"));
        p.page.CalculationButton->click();
        TCalculationSheetWindow *window = p.page.CalculationSheetWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("计算过程"));
        QTreeWidget *view = window->SheetView;
        // The sample sheet has five check groups, the body load first.
        QCOMPARE(view->topLevelItemCount(), 5);
        QVERIFY(view->topLevelItem(0)->text(0).contains(QStringLiteral("本体负载")));
        // The rows are the sheet's lines, the table rows named above them.
        const TSheetGroup &body = window->Sheet().Groups.first();
        // Each group's children are its table source rows followed by its calculation lines.
        QCOMPARE(view->topLevelItem(0)->childCount(), body.Sources.size() + body.Lines.size());
        // The last line of the first group is the result line labelled R, whose fifth column holds
        // its number.
        QTreeWidgetItem *usage = view->topLevelItem(0)->child(view->topLevelItem(0)->childCount() - 1);
        QCOMPARE(usage->text(0), QStringLiteral("R"));
        double shown = 0;
        QVERIFY(ReadNumber(usage->text(4), &shown));
        // The shown number is rounded text, so it is compared with a relative tolerance of 5e-6;
        // for a result of 1000 that allows 0.005 either way.
        QVERIFY(std::fabs(shown - p.calculated.record.BenTiFuZaiJiSuanJieGuo) <=
                5e-6 * p.calculated.record.BenTiFuZaiJiSuanJieGuo);
        QVERIFY(view->topLevelItem(0)->child(0)->text(0).startsWith(QStringLiteral("本体负载表第 1 行")));
        // With the passing sample every one of the five groups is headed by the pass mark.
        for (int group = 0; group < 5; ++group)
            QVERIFY(view->topLevelItem(group)->text(0).startsWith(QStringLiteral("✓")));

        window->CopyButton->click();
        // The clipboard gets exactly the sheet's own text form, not the tree's cells.
        QCOMPARE(QApplication::clipboard()->text(), window->Sheet().Text());

        // A sizing whose torque no motor of KBF50 covers: that check is marked, in red.
        p.calculated.record.ZhiLiang = 60;
        p.calculated.record.JiaSuDu = 20;
        p.calculated.record.ZuiDaSuDu = 0.5;
        QString error;
        // The new sizing must still calculate; it only fails a check, which is what the window has
        // to mark.
        QVERIFY(p.calculated.record.CaculateAllHtml(error));
        // Loading the new report is what the open window follows; view is the same tree widget,
        // now refilled.
        p.page.LoadReport(p.calculated.record.AllHtmlExportContent);
        QTreeWidgetItem *torque = nullptr;
        // The torque group is found by its heading rather than by position; if several matched,
        // the last one would be kept.
        for (int group = 0; group < 5; ++group)
            if (view->topLevelItem(group)->text(0).contains(QStringLiteral("电机扭矩")))
                torque = view->topLevelItem(group);
        QVERIFY(torque);
        QVERIFY(torque->text(0).startsWith(QStringLiteral("✗")));
        QCOMPARE(torque->foreground(0).color(), QColor(0xD0, 0x20, 0x20));

        // The language switch: the window's words and the sheet's in the new language.
        TLanguageStore::Instance().Register(QStringLiteral("eg"), LoadResourceText(QStringLiteral("en")));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        // Widget texts come from the interface translators, the sheet's words from the language
        // store, so both are switched before TranslateSelf.
        QVERIFY(InterfaceTranslators::Choose(QStringLiteral("eg")));
        p.page.TranslateSelf();
        QCOMPARE(window->windowTitle(), QStringLiteral("Calculation"));
        QCOMPARE(window->CopyButton->text(), QStringLiteral("Copy as text"));
        QVERIFY(view->topLevelItem(0)->text(0).contains(QStringLiteral("Body load")));
        QVERIFY(view->topLevelItem(0)->child(0)->text(0).startsWith(QStringLiteral("Body-load table, row 1")));
        // Both language sources are restored so the tests that follow start in the source
        // language.
        InterfaceTranslators::Choose(QStringLiteral("en"));
        TLanguageStore::Instance().Reset();
    }

    // The browser is a plugin: a path that is missing or holds no plugin is passed over,
    // and the reason for each is kept for the message.
    void reportViewPluginIsLoadedFromTheFirstPathThatHoldsIt()
    {
        QTemporaryDir dir;
        const QString missing = dir.filePath(QStringLiteral("missing.so"));
        const QString notAPlugin = dir.filePath(QStringLiteral("text.so"));
        QFile file(notAPlugin);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a library");
        file.close();

        QString error;
        // Both paths fail, so no factory is returned and the error names each path with its
        // reason.
        QVERIFY(LoadReportViewFactory({missing, notAPlugin}, error) == nullptr);
        QVERIFY(error.contains(missing));
        QVERIFY(error.contains(notAPlugin));

        // The default search finds the real plugin, leaving no load error behind.
        QVERIFY(ReportViewFactory() != nullptr);
        QVERIFY(ReportViewLoadError().isEmpty());
    }

    void translateSelfBeforeAnyCalculationMakesNoView()
    {
        TCaculate empty;
        TResultFrame page(empty);
        // With nothing calculated there is no report to load, so translating must not create the
        // view either.
        page.TranslateSelf();
        QVERIFY(page.WebBrowser == nullptr);
    }

    void renderingIsHiddenUntilShown()
    {
        TPage p;
        p.page.show();
        QVERIFY(!p.page.ThDImage->isVisible());
        // The picture only appears once a rendering is asked for; the name is compared without
        // case.
        p.page.ShowRendering(p.calculated.record.PXPath);
        QVERIFY(p.page.ThDImage->isVisible());
        QCOMPARE(p.page.ThDImage->PictureName().toLower(), p.calculated.record.PXPath.toLower());
        // A product without a picture gets the placeholder, not a stale rendering.
        p.page.ShowRendering(QStringLiteral("no-such-rendering"));
        // An unknown name falls back to the placeholder picture instead of keeping the previous
        // one.
        QCOMPARE(p.page.ThDImage->PictureName().toLower(), QStringLiteral("imgisgone"));
    }

    void chartButtonIsRightmostWhenShown()
    {
        TPage p;
        p.page.resize(1000, 600);
        p.page.show();
        p.page.SetDataGraphsButtonShown(true);
        QTRY_VERIFY(p.page.DataGraphsButton->isVisible());
        // Right of the export button and flush with the top bar's right edge, which is at width
        // minus one.
        QVERIFY(p.page.DataGraphsButton->x() > p.page.ExportReportButton->x());
        QCOMPARE(p.page.DataGraphsButton->geometry().right(), p.page.TopLayout->width() - 1);

        p.page.SetDataGraphsButtonShown(false);
        // The bar reflows after the change, so the export button taking the right edge is polled.
        QTRY_COMPARE(p.page.ExportReportButton->geometry().right(), p.page.TopLayout->width() - 1);
        QVERIFY(!p.page.DataGraphsButton->isVisible());
    }

    void halvesAndLanguageWidths()
    {
        TCaculate record;
        TResultFrame page(record);
        // An odd width checks the rounding of the halves: 1001 pixels give the first half 500.
        page.resize(1001, 600);
        page.show();
        QTRY_COMPARE(page.ResultRectangleA->width(), 500);
        // The language index chosen sets fixed button widths; index 0 brings back the default
        // widths.
        page.ApplyLanguageLayout(4); // Magyar
        QCOMPARE(page.ExportReportButton->width(), 280);
        QCOMPARE(page.DataGraphsButton->width(), 240);
        page.ApplyLanguageLayout(3); // România
        QCOMPARE(page.DataGraphsButton->width(), 280);
        page.ApplyLanguageLayout(0);
        QCOMPARE(page.ExportReportButton->width(), 100);
        QCOMPARE(page.DataGraphsButton->width(), 114);
    }

    void suggestedFileName()
    {
        const QDateTime at(QDate(2018, 5, 4), QTime(15, 30, 12));
        // The time stamp is the date as yyyy-MM-dd and the time as HHmmss with leading zeros, as
        // 7:05:09 becoming 070509 shows.
        QCOMPARE(TResultFrame::SuggestedReportFileName(at),
                 QStringLiteral("Varek ZirovedozozIzozov Design Report 2018-05-04 153012"));
        QCOMPARE(TResultFrame::SuggestedReportFileName(QDateTime(QDate(2021, 11, 30), QTime(7, 5, 9))),
                 QStringLiteral("Varek ZirovedozozIzozov Design Report 2021-11-30 070509"));
    }

    void exportWritesTheWordReport()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        TPage p;
        const QString target = folder.filePath(QStringLiteral("report.doc"));
        p.dialogs->Answer = target;
        // Cleared so the test shows the export builds the Word content itself.
        p.calculated.record.AllDocExportContent.clear();

        p.page.ExportReportButton->click();

        QCOMPARE(p.requests.size(), 1);
        const TSaveFileRequest &request = p.requests.first();
        QVERIFY(request.SuggestedName.startsWith(QStringLiteral("Varek ZirovedozozIzozov Design Report ")));
        // The suggested name ends in the current date and time, so only its form can be checked.
        QVERIFY(QRegularExpression(QStringLiteral(" \\d{4}-\\d\\d-\\d\\d \\d{6}$"))
                    .match(request.SuggestedName)
                    .hasMatch());
        QCOMPARE(request.NameFilter, QStringLiteral("Word(*.doc)"));
        QCOMPARE(request.DefaultSuffix, QStringLiteral("doc"));
        QVERIFY(p.messages.isEmpty());

        const QString &content = p.calculated.record.AllDocExportContent;
        QVERIFY(content.startsWith(QStringLiteral("MIME-version: 1.0")));
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The file holds exactly the bytes DocFileBytes makes from the content: a UTF-8 byte order
        // mark first and a CR LF at the end.
        QCOMPARE(bytes, DocFileBytes(content));
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(bytes.endsWith("\r\n"));
        // Equal counts of LF, CR and CR LF mean every line break is CR LF, with no bare LF or CR.
        QCOMPARE(bytes.count("\n"), bytes.count("\r\n"));
        QCOMPARE(bytes.count("\r"), bytes.count("\r\n"));
        // Only the report is in the folder, so nothing temporary was left beside it.
        QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("report.doc")});
    }

    void exportReplacesAnExistingFileWhole()
    {
        QTemporaryDir folder;
        const QString target = folder.filePath(QStringLiteral("old.doc"));
        {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            // Because the old file is longer, any tail left from it would break the comparison
            // below, proving the file was replaced whole.
            old.write(QByteArray(200000, 'x')); // longer than the report
        }
        TPage p;
        p.dialogs->Answer = target;
        p.page.ExportReportButtonClick();
        QFile file(target);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), DocFileBytes(p.calculated.record.AllDocExportContent));
        // Still one file with the same name, so the replacement left no other file.
        QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("old.doc")});
    }

    void cancellingWritesNothing()
    {
        QTemporaryDir folder;
        TPage p;
        // An empty answer is the cancel; the page writes nothing and shows no message.
        p.dialogs->Answer.clear();
        p.page.ExportReportButtonClick();
        QCOMPARE(p.requests.size(), 1);
        QVERIFY(p.messages.isEmpty());
        QVERIFY(FilesIn(folder.path()).isEmpty());
        // The Word report was rebuilt all the same.
        QVERIFY(!p.calculated.record.AllDocExportContent.isEmpty());
    }

    void failedSaveSaysSoAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("language");
        // An empty code means no language is chosen, so the message is expected in the source
        // text.
        QTest::newRow("Simplified Chinese source") << "";
        QTest::newRow("English") << "eg";
    }

    void failedSaveSaysSoAndLeavesNothing()
    {
        QFETCH(QString, language);
        TLanguageStore::Instance().Reset();
        if (!language.isEmpty()) {
            TLanguageStore::Instance().Register(language, LoadResourceText(QStringLiteral("en")));
            TLanguageStore::Instance().Choose(language);
        }
        // The expected message is taken while the language is still chosen, since the store is
        // reset right after the export.
        const QString expected = TranslateText(QStringLiteral("文件保存失败"));

        // Tests run as root, so a folder without write permission would still be written;
        // a "folder" that is a plain file cannot be written by anyone.
        QTemporaryDir folder;
        const QString blocker = folder.filePath(QStringLiteral("not-a-folder"));
        {
            QFile file(blocker);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("plain file");
        }
        TPage p;
        // A path below a plain file cannot be created by any user, so the save must fail.
        p.dialogs->Answer = blocker + QStringLiteral("/report.doc");
        p.page.ExportReportButtonClick();
        TLanguageStore::Instance().Reset();

        QCOMPARE(p.messages, QStringList{expected});
        // The failure leaves no new file in the folder, and the blocker keeps its bytes.
        QCOMPARE(FilesIn(folder.path()), QStringList{QStringLiteral("not-a-folder")});
        QFile file(blocker);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("plain file"));
    }

    // As root on a 64 KiB tmpfs: the save fails, says so, and the old file stays whole.
    void fullDiskSaysSoAndKeepsTheOldFile()
    {
        TSmallDisk disk;
        // A non-empty reason means the small disk could not be set up here, so the test is skipped
        // rather than failed.
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        TPage p;
        p.dialogs->Answer = disk.OldFilePath();
        p.page.ExportReportButtonClick();
        QCOMPARE(p.messages, QStringList{TranslateText(QStringLiteral("文件保存失败"))});
        // The old report's bytes are unchanged and no other name appears on the disk.
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("old report")});
    }

    void reportThatCannotBeBuiltOpensNoDialog()
    {
        TPage p;
        // A NaN ZhiLiang makes the report build fail, so the page shows the calculation error and
        // never asks for a file name.
        p.calculated.record.ZhiLiang = std::nan("");
        p.page.ExportReportButtonClick();
        QVERIFY(p.requests.isEmpty());
        QCOMPARE(p.messages, QStringList{QStringLiteral("计算错误，请输入正确的参数")});
    }

    // The toolkit's own dialog: a name typed without extension gets ".doc", and an
    // existing file is only chosen after the user confirms.
    void saveDialogAddsTheExtensionAndConfirmsOverwriting()
    {
        QTemporaryDir folder;
        TQtUserDialogs dialogs;
        // The request's suggested name, filter and suffix are what the dialog is checked for
        // below.
        const TSaveFileRequest request{QStringLiteral("Suggested"), QStringLiteral("Word(*.doc)"),
                                       QStringLiteral("doc")};

        auto typeNameAndAccept = [&](const QString &name) {
            // The dialog is modal, so the call blocks; this timer fires inside its event loop.
            // name is captured by value because the lambda runs after this helper has returned.
            QTimer::singleShot(0, [&folder, name] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->nameFilters(), QStringList{QStringLiteral("Word(*.doc)")});
                QCOMPARE(dialog->defaultSuffix(), QStringLiteral("doc"));
                dialog->setDirectory(folder.path());
                // The name field is found by its object name in the toolkit's own widget dialog;
                // QVERIFY fails if it is not there.
                auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(nameEdit);
                QCOMPARE(nameEdit->text(), QStringLiteral("Suggested"));
                nameEdit->setText(name);
                QTest::keyClick(nameEdit, Qt::Key_Return);
            });
        };

        typeNameAndAccept(QStringLiteral("typed"));
        // Typed without extension, the name comes back with the default suffix doc added.
        QCOMPARE(dialogs.AskSaveFileName(nullptr, request), folder.filePath(QStringLiteral("typed.doc")));

        // An empty file with that name makes the next accept ask about replacing it.
        QFile existing(folder.filePath(QStringLiteral("typed.doc")));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.close();
        bool asked = false;
        // Scheduled before the blocking call below, so the typing and the answer to the replace
        // question both run inside the dialog's loop.
        QTimer::singleShot(0, [&] {
            typeNameAndAccept(QStringLiteral("typed"));
            // After the dialog accepts, it asks whether to replace the file: say no, then cancel.
            QTimer::singleShot(200, [&] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                    asked = true;
                    // No is pressed if the box has that button, otherwise the box is rejected;
                    // either way the file is not chosen.
                    box->button(QMessageBox::No) ? box->button(QMessageBox::No)->click() : box->reject();
                }
                // The file dialog stays open after the refusal, so it is cancelled, which makes
                // the call return an empty string.
                QTimer::singleShot(100, [] {
                    if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget()))
                        dialog->reject();
                });
            });
        });
        QCOMPARE(dialogs.AskSaveFileName(nullptr, request), QString());
        // asked shows the replace question really appeared, not merely that the dialog was
        // cancelled.
        QVERIFY(asked);
    }
};

// Creates the application object and runs every private slot as a test, with the data rows driving
// the failed-save test twice.
QTEST_MAIN(TestResultFrame)
#include "tst_ui_resultframe.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The main window: switches, size, caption, step tabs, the web address and the
// language switch over the whole window.

#include "LanguageFixture.h"

#include "app/uMain.h"
#include "app/uStepTabBar.h"
#include "app/uStepTabWidget.h"
#include "app/uTextStyles.h"
#include "calc/uCaculate.h"
#include "pages/uCommon.h"
#include "pages/uConfigFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uPictureBox.h"
#include "pages/uQtUserDialogs.h"
#include "pages/uTypeFrame.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {
const QLocale ChineseLocale(QLocale::Chinese, QLocale::China);

// Every caption the language switch may touch, keyed by where it sits.
QMap<QString, QString> CaptionsOf(QWidget *root)
{
    // Keys join class name, object name and a running count of every child visited, so unnamed
    // widgets of one class stay apart; comparing two maps therefore relies on the widget tree
    // having the same children in the same order on both calls.
    QMap<QString, QString> out;
    int n = 0;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        // The counter goes up for every widget, including those that add no entry, so a key does
        // not shift when a caption appears or disappears elsewhere in the tree.
        const QString at = QStringLiteral("%1#%2#%3").arg(w->metaObject()->className(), w->objectName()).arg(n++);
        if (auto *label = qobject_cast<QLabel *>(w))
            out.insert(at, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out.insert(at, button->text());
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            out.insert(at, group->title());
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out.insert(at + QString::number(i), tabs->tabText(i));
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                out.insert(at + QString::number(i), combo->itemText(i));
    }
    return out;
}

QLabel *DTitleLabel(const TMainForm &form)
{
    // Index 3 of the type page's title labels is the one the language tests follow for text, pixel
    // size and family.
    return form.TypeFrame->TitleLabels[3];
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any test slot.
    void initTestCase() { InstallFontSubstitutes(); }
    // The language store is a single shared instance, so it is reset before every test; otherwise
    // a language chosen in one test would carry into the next.
    void init() { TLanguageStore::Instance().Reset(); }

    void switches_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        // Together the rows require matching to be case-insensitive and on a whole argument in any
        // position; a double dash, a missing dash or a longer argument such as "-debugger" do not
        // count.
        QTest::newRow("exact") << QStringList{"prog", "-d2d"} << "-d2d" << true;
        QTest::newRow("upper case") << QStringList{"prog", "-D2D"} << "-d2d" << true;
        QTest::newRow("mixed case, any position") << QStringList{"prog", "x", "-AnI", "y"} << "-ani" << true;
        QTest::newRow("double dash") << QStringList{"prog", "--debug"} << "-debug" << false;
        QTest::newRow("no dash") << QStringList{"prog", "d2d"} << "-d2d" << false;
        QTest::newRow("part of an argument") << QStringList{"prog", "-debugger"} << "-debug" << false;
        QTest::newRow("none") << QStringList{"prog"} << "-ani" << false;
    }

    void switches()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, name);
        QTEST(HasCommandLineSwitch(arguments, name), "found");
    }

    void softwareCanvasUnlessD2d()
    {
        // Both variables are cleared first so the checks see only what SelectCanvas itself sets.
        qunsetenv("QT_XCB_GL_INTEGRATION");
        qputenv("QT_QUICK_BACKEND", "rhi"); // a choice made in the environment stays
        SelectCanvas(false);
        QVERIFY(!HardwareCanvas());
        // Without the switch the GL integration is forced to "none", while the already set Quick
        // backend is left alone.
        QCOMPARE(qgetenv("QT_XCB_GL_INTEGRATION"), QByteArray("none"));
        QCOMPARE(qgetenv("QT_QUICK_BACKEND"), QByteArray("rhi"));
        // Cleared again so the hardware case starts from an empty environment and can show that it
        // sets neither variable.
        qunsetenv("QT_XCB_GL_INTEGRATION");
        qunsetenv("QT_QUICK_BACKEND");
        SelectCanvas(true);
        QVERIFY(HardwareCanvas());
        QVERIFY(qgetenv("QT_XCB_GL_INTEGRATION").isEmpty());
        QVERIFY(qgetenv("QT_QUICK_BACKEND").isEmpty());
        // The hardware flag is global state; it is put back to software for the tests that follow.
        SetHardwareCanvas(false);
    }

    void scaleFontToScreen_data()
    {
        QTest::addColumn<double>("size");
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("scaled");
        // The expected values match size × 96 / dpi rounded to the nearest whole pixel: 14.6 at 96
        // gives 15, 16 × 96 / 120 = 12.8 gives 13, and 18 × 96 / 144 = 12.
        QTest::newRow("96 keeps 14") << 14.0 << 96.0 << 14;
        QTest::newRow("96 rounds 14.6") << 14.6 << 96.0 << 15;
        QTest::newRow("120: 14 -> 11") << 14.0 << 120.0 << 11;
        QTest::newRow("120: 16 -> 13") << 16.0 << 120.0 << 13;
        QTest::newRow("144: 18 -> 12") << 18.0 << 144.0 << 12;
    }

    void scaleFontToScreen()
    {
        QFETCH(double, size);
        QFETCH(double, dpi);
        QTEST(ScaleFontToScreen(size, dpi), "scaled");
    }

    void normalizeScalesOwnSizesOnce()
    {
        QWidget root;
        QFont parentFont = root.font();
        parentFont.setPixelSize(18);
        root.setFont(parentFont);
        auto *label = new QLabel(QStringLiteral("x"), &root);
        QFont bold = label->font();
        // Setting a font of its own makes the label hold 18 px explicitly, so a pass that scaled
        // both the parent and the inherited size would shrink it twice.
        bold.setBold(true); // inherits 18 from its parent but has a font of its own
        label->setFont(bold);
        NormalizeTextStyles(&root, 144);
        QCOMPARE(root.font().pixelSize(), 12);
        // 12 is 18 × 96 / 144 applied once; scaling the label again would give 8.
        QCOMPARE(label->font().pixelSize(), 12);
        // Normalizing also moves every font to the interface family.
        QCOMPARE(label->font().family(), InterfaceFontName);
        NormalizeTextStyles(&root, 96); // back to the plain size for the other tests
    }

    // 1280 × 800 centred where the screen has room; on a smaller screen as large as its work
    // area, wholly inside it; never below 800 × 680.
    void startGeometryFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QRect>("expected");
        // A roomy work area centres the window: (1920 − 1280) / 2 = 320 and (1080 − 800) / 2 =
        // 140.
        QTest::newRow("1920 x 1080") << QRect(0, 0, 1920, 1080) << QRect(320, 140, 1280, 800);
        QTest::newRow("1280 x 800") << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800);
        QTest::newRow("1024 x 768") << QRect(0, 0, 1024, 768) << QRect(0, 0, 1024, 768);
        // The work area starts at y = 24, so the window sits at that top edge; x is (1366 − 1280)
        // / 2 = 43 and the height is cut to the 744 available.
        QTest::newRow("1366 x 768, panel on top") << QRect(0, 24, 1366, 744) << QRect(43, 24, 1280, 744);
        // A negative origin is kept, so the window lands on the screen whose work area was passed.
        QTest::newRow("screen left of the first") << QRect(-1024, 0, 1024, 768) << QRect(-1024, 0, 1024, 768);
        // The minimum wins over the work area, and the window stays at the area's origin.
        QTest::newRow("below the minimum") << QRect(0, 0, 640, 480) << QRect(0, 0, 800, 680);
    }

    void startGeometryFitsTheScreen()
    {
        QFETCH(QRect, workArea);
        QFETCH(QRect, expected);
        QCOMPARE(TMainForm::StartOuterGeometry(workArea), expected);
    }

    void windowSizeCaptionAndStart()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // Compared on the outer frame, because StartOuterGeometry describes the window including
        // its decorations.
        QCOMPARE(form.frameGeometry(), TMainForm::StartOuterGeometry(form.screen()->availableGeometry()));
        QCOMPARE(form.windowTitle(), QStringLiteral("Varek ZirovedozozIzozov V4.1.2"));
        QCOMPARE(form.TabControl->currentIndex(), 0);
        QCOMPARE(form.TabControl->count(), 4);
        // Animation stays off without the "-ani" switch.
        QVERIFY(!form.EnableAnimation());
        // The step headers share the full width.
        QTabBar *bar = form.TabControl->tabBar();
        QCOMPARE(bar->width(), form.TabControl->width());
        // The last step header reaches to within 4 px of the bar's right edge, so the tabs are
        // stretched over the whole width, not packed to the left.
        QVERIFY(bar->tabRect(3).right() >= bar->width() - 4);

        form.resize(300, 200);
        // A request below the minimum is raised to 800 × 680, measured on the outer frame.
        QCOMPARE(form.frameGeometry().size(), QSize(800, 680));
        form.resize(900, 700);
        // A request above the minimum is kept as asked.
        QCOMPARE(form.size(), QSize(900, 700));
    }

    // The keyboard focus sits on the page, not on the banner's language list, where the
    // arrow keys would switch the language.
    void focusBelongsToThePage()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QWidget *focus = QApplication::focusWidget();
        // The focus may sit on the type page itself or on any widget inside it.
        QVERIFY(focus == form.TypeFrame || form.TypeFrame->isAncestorOf(focus));
        const int language = form.LangComboBox->currentIndex();
        // If the language list held the focus, these two keys would move its index, and the
        // comparison below would catch it.
        QTest::keyClick(focus, Qt::Key_Down);
        QTest::keyClick(focus, Qt::Key_Up);
        QCOMPARE(form.LangComboBox->currentIndex(), language);
    }

    void tabHeadersIgnoreMouseAndKeys()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTabBar *bar = form.TabControl->tabBar();
        // The click goes through the window handle at the third header's centre mapped into window
        // coordinates, so it passes the normal event route, not a direct call on the tab bar.
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, bar->mapTo(&form, bar->tabRect(2).center()));
        QCOMPARE(form.TabControl->currentIndex(), 0);
        // Ctrl+Tab and Ctrl+PageDown are the keys a Qt tab widget normally uses to step to the
        // next tab; both must leave the first page current.
        QTest::keyClick(form.TabControl, Qt::Key_Tab, Qt::ControlModifier);
        QTest::keyClick(form.TabControl, Qt::Key_PageDown, Qt::ControlModifier);
        QCOMPARE(form.TabControl->currentIndex(), 0);
    }

    void webAddressOpensQrCodeDoesNothing()
    {
        TMainForm form(ChineseLocale, {"prog"});
        QList<QUrl> opened;
        // The recorder replaces the real opener before any click, so nothing is launched and each
        // requested address is kept for the comparison; returning true reports success.
        form.SetUrlOpener([&opened](const QUrl &url) {
            opened.append(url);
            return true;
        });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QTest::mouseClick(form.QRcodeImage, Qt::LeftButton);
        // A click on the QR code image must request no address at all.
        QVERIFY(opened.isEmpty());
        QTest::mouseClick(form.WebSitLabel, Qt::LeftButton);
        QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("http://www.varek.example"))});
    }

    void pageChangesSlideOnlyWithAni_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("slides");
        QTest::newRow("no switch") << QStringList{"prog"} << false;
        QTest::newRow("-ani") << QStringList{"prog", "-ani"} << true;
        QTest::newRow("-ANI") << QStringList{"prog", "-ANI"} << true;
    }

    void pageChangesSlideOnlyWithAni()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, slides);
        TMainForm form(ChineseLocale, arguments);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.EnableAnimation(), slides);
        // The index changes at once, even while the pages are still sliding.
        form.NextTabAction->trigger();
        QCOMPARE(form.TabControl->currentIndex(), 1);
        // A slide is running right after the trigger only when "-ani" was given.
        QCOMPARE(form.IsSliding(), slides);
        QTRY_VERIFY(!form.IsSliding());
        // After the slide the parameter page stands where the type page stood, so the animation
        // ends in place.
        QCOMPARE(form.ConfigFrame->pos(), form.TypeFrame->pos());
        form.PreviousTabAction->trigger();
        QCOMPARE(form.TabControl->currentIndex(), 0);
    }

    // Every drop-down list of the first parameter page pops up with alternating rows,
    // plain lists and the editable acceleration list alike.
    void everyListShowsAlternatingRows()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // The three captions choose a series, a model and a variant in turn, each click revealing
        // the next row of tiles.
        for (const char *caption : {"单轨皮带型", "NRE60/NRF60", "D01"}) {
            bool clicked = false;
            for (TItemFrame *tile : form.TypeFrame->ItemFrames())
                if (!clicked && !tile->isHidden() && tile->isEnabled() &&
                    tile->Caption() == QString::fromUtf8(caption)) {
                    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
                    clicked = true;
                }
            QVERIFY2(clicked, caption);
        }
        QTest::mouseClick(form.TypeFrame->NextStepButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 1);
        QStringList plain;
        for (QComboBox *combo : form.ConfigFrame->findChildren<QComboBox *>()) {
            // Hidden lists and lists of fewer than four entries are skipped, because two rows that
            // differ from the current one are needed.
            if (!combo->isVisibleTo(&form) || combo->count() < 4)
                continue;
            combo->showPopup();
            QAbstractItemView *view = combo->view();
            QTRY_VERIFY(view->isVisible());
            // Two neighbouring rows, neither of them the current one.
            const int first = combo->currentIndex() == 0 || combo->currentIndex() == 1 ? 2 : 0;
            QVERIFY(first + 1 < combo->count());
            const QImage image = view->viewport()->grab().toImage();
            const auto background = [&](int row) {
                const QRect rect = view->visualRect(view->model()->index(row, 0));
                // The pixel is read 2 px inside the row's right edge at its vertical centre, away
                // from the item text.
                return image.pixelColor(rect.right() - 2, rect.center().y());
            };
            // Equal colours mean the list draws no alternating rows; its name is collected so the
            // failure message names every such list at once.
            if (background(first) == background(first + 1))
                plain << combo->objectName();
            combo->hidePopup();
        }
        QVERIFY2(plain.isEmpty(), qPrintable(plain.join(QStringLiteral(", "))));
    }

    void nextStepFillsTheRecordAndShowsParameters()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        TTypeFrame *page = form.TypeFrame;
        // Returns after the first match, so one call clicks at most one tile.
        auto click = [page](const QString &caption) {
            for (TItemFrame *tile : page->ItemFrames())
                if (!tile->isHidden() && tile->isEnabled() && tile->Caption() == caption) {
                    QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
                    return true;
                }
            return false;
        };
        QVERIFY(click(QStringLiteral("单轨丝杆型")));
        QVERIFY(click(QStringLiteral("KBF50")));
        QVERIFY(click(QStringLiteral("加宽导轨")));
        QVERIFY(click(QStringLiteral("MS")));
        QVERIFY(page->NextStepButton->isVisible());
        QTest::mouseClick(page->NextStepButton, Qt::LeftButton);
        // Next step copies the chosen path into the calculation record before the parameter page
        // appears.
        QCOMPARE(form.Caculate().PXPath, QStringLiteral("20x"));
        QCOMPARE(GetNodeCaption(form.Caculate().BCheckedNode), QStringLiteral("KBF50"));
        QCOMPARE(form.TabControl->currentIndex(), 1);
        QTest::mouseClick(form.ConfigFrame->PreSetupButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 0);
        // The path survives the visit.
        QCOMPARE(GetNodeCaption(page->CheckedNode(4)), QStringLiteral("MS"));
    }

    void startLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("family");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << 0 << "cn"
                               << "Microsoft YaHei";
        // The locale picks both the list index and the interface family.
        QTest::newRow("zh_TW") << QLocale(QLocale::Chinese, QLocale::Taiwan) << 1 << "tw"
                               << "Microsoft JhengHei";
        // Japanese and German both fall back to index 2 with code "eg" and Verdana.
        QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << 2 << "eg"
                               << "Verdana";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << 2 << "eg"
                               << "Verdana";
    }

    void startLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, family);
        // As in a fresh process: the toolkit's own default family until the window sets its own.
        QApplication::setFont(QFont(QStringLiteral("Sans Serif")));
        TMainForm form(locale, {"prog"});
        // Every control is in the start language's family as soon as the window is built,
        // without waiting for a queued font change to reach it.
        for (QWidget *w : form.findChildren<QWidget *>())
            QVERIFY2(w->font().family() == family,
                     qPrintable(QStringLiteral("%1 %2: %3")
                                    .arg(w->metaObject()->className(), w->objectName(), w->font().family())));
        QTEST(form.LangComboBox->currentIndex(), "index");
        QTEST(TLanguageStore::Instance().CurrentCode(), "code");
        // The list holds seven languages whatever the start locale; the texts at 3 and 6 are fixed
        // names, not translated.
        QCOMPARE(form.LangComboBox->count(), 7);
        QCOMPARE(form.LangComboBox->itemText(3), QStringLiteral("România"));
        QCOMPARE(form.LangComboBox->itemText(6), QStringLiteral("Srpski"));
        QVERIFY(!form.LangLabel->isHidden());
    }

    void toolkitDialogsSpeakTheLanguage_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("saveAs");
        QTest::newRow("cn") << 0 << "是(&Y)"
                            << "另存为";
        QTest::newRow("tw") << 1 << "是(&Y)"
                            << "另存新檔";
        QTest::newRow("eg") << 2 << "&Yes"
                            << "Save As";
        // Rows 3 and 6 expect texts that come from the program's own translations rather than the
        // toolkit's.
        QTest::newRow("ru, the program's own") << 3 << "&Da"
                                               << "Salvare ca";
        QTest::newRow("hu") << 4 << "&Igen"
                            << "Mentés másként";
        QTest::newRow("ua") << 5 << "Т&ак"
                            << "Зберегти як";
        QTest::newRow("rs, the program's own") << 6 << "&Da"
                                               << "Sačuvaj kao";
    }

    // The save dialog, the overwrite question and the message boxes follow the selector.
    void toolkitDialogsSpeakTheLanguage()
    {
        QFETCH(int, index);
        QFETCH(QString, yes);
        QFETCH(QString, saveAs);
        TMainForm form(QLocale(QLocale::English, QLocale::UnitedStates), {"prog"});
        form.LangComboBox->setCurrentIndex(index);
        // Changing the selector must already have loaded the toolkit's translation for its
        // standard buttons.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QString title;
        // A zero timer fires inside the modal dialog's event loop; it reads the title and rejects
        // the dialog, so AskSaveFileName returns and the test goes on.
        QTimer::singleShot(0, [&title] {
            if (auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget())) {
                title = dialog->windowTitle();
                dialog->reject();
            }
        });
        TQtUserDialogs().AskSaveFileName(&form,
                                         {QStringLiteral("r"), QStringLiteral("Word(*.doc)"), QStringLiteral("doc")});
        // Stays empty if no file dialog was the active modal widget when the timer fired.
        QCOMPARE(title, saveAs);
        // Leaves the selector on index 2 at the end of every row.
        form.LangComboBox->setCurrentIndex(2);
    }

    void languageSwitchAndBack()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        EnsureTestLanguages();
        // Part of the way down a path, so tile captions and the designation line change too.
        TTypeFrame *page = form.TypeFrame;
        for (TItemFrame *tile : page->ItemFrames())
            if (tile->Caption() == QStringLiteral("单轨丝杆型")) {
                // Called directly, without a mouse event, just to put a series on the path.
                tile->FrameClick();
                break;
            }
        const QMap<QString, QString> chinese = CaptionsOf(&form);
        // Each comparison goes through ScaleFontToScreen, so it holds whatever the screen's dpi
        // is.
        QCOMPARE(DTitleLabel(form)->font().pixelSize(), ScaleFontToScreen(16));

        form.LangComboBox->setCurrentIndex(4); // Magyar
        QCOMPARE(InterfaceFontName, QStringLiteral("Verdana"));
        QCOMPARE(DTitleLabel(form)->text(), QStringLiteral("(D)Kimenő tengely pozíciója"));
        // The same title label is drawn smaller in Magyar than in Chinese, 12 against 16 before
        // scaling.
        QCOMPARE(DTitleLabel(form)->font().pixelSize(), ScaleFontToScreen(12));
        QCOMPARE(DTitleLabel(form)->font().family(), QStringLiteral("Verdana"));
        QCOMPARE(form.TabControl->tabText(0), QStringLiteral("① Típusválasztás"));
        // The type line starts with the series caption, translated and in square brackets.
        QVERIFY(page->TypeLabel->text().startsWith(QLatin1Char('[') + TranslateText(QStringLiteral("单轨丝杆型")) +
                                                   QLatin1Char(']')));
        QVERIFY(CaptionsOf(&form) != chinese);

        // Going straight from Magyar to English must replace every text, leaving no Magyar behind.
        form.LangComboBox->setCurrentIndex(2); // English, straight from Magyar
        QCOMPARE(DTitleLabel(form)->text(), QStringLiteral("(D)Drive journal position"));
        QCOMPARE(form.LangLabel->text(), QStringLiteral("Languages"));

        form.LangComboBox->setCurrentIndex(0);
        QCOMPARE(InterfaceFontName, QStringLiteral("Microsoft YaHei"));
        QCOMPARE(DTitleLabel(form)->font().pixelSize(), ScaleFontToScreen(16));
        const QMap<QString, QString> back = CaptionsOf(&form);
        // Every caption recorded before the switches must come back exactly, compared key by key.
        for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
            if (it.key().contains(QStringLiteral("#TypeLabel#")))
                continue; // rebuilt by the page, series slot by the general rule
            QCOMPARE(back.value(it.key()), it.value());
        }
        // Back in Chinese the type line shows the series followed by four unselected slots.
        QCOMPARE(page->TypeLabel->text(), QStringLiteral("[单轨丝杆型] - [未选择] - [未选择] - [未选择] - [未选择]"));
    }

    void editsKeepTheirTexts()
    {
        TMainForm form(ChineseLocale, {"prog"});
        // The step pages are built without showing the window, so the parameter page exists for
        // the widgets below.
        form.BuildStepPages();
        EnsureTestLanguages();
        auto *edit = new QLineEdit(QStringLiteral("未选择"), form.ConfigFrame);
        edit->setPlaceholderText(QStringLiteral("请输入数字"));
        auto *kept = new QLabel(QStringLiteral("未选择"), form.ConfigFrame);
        // The property opts this label out of translation, so it keeps its Chinese text.
        kept->setProperty("varekKeepText", true);
        // A plain label with the same text is there for contrast: only it is translated.
        auto *shown = new QLabel(QStringLiteral("未选择"), form.ConfigFrame);
        form.LangComboBox->setCurrentIndex(2);
        QCOMPARE(edit->text(), QStringLiteral("未选择"));
        QCOMPARE(edit->placeholderText(), QStringLiteral("请输入数字"));
        QCOMPARE(kept->text(), QStringLiteral("未选择"));
        QCOMPARE(shown->text(), QStringLiteral("Not selected"));
    }
};

// Builds the QApplication and runs the private slots in their declared order, with init before
// each one.
QTEST_MAIN(TestMainWindow)
#include "tst_ui_mainwindow.moc"

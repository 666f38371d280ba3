// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// A sizing as a user goes through it in the main window: choose a model, enter the load
// case with the keyboard, calculate, read the result, look at the chart, go back, change
// the load case, switch the language.

#include "app/uMain.h"
#include "app/uStepTabWidget.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uPictureBox.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEngineView>
#include <QtTest>

namespace {
enum TPage { SelectionPage = 0, ParameterPage = 1, ResultPage = 2, ChartPage = 3 };

bool ClickTile(TTypeFrame *page, const QString &caption)
{
    for (TItemFrame *tile : page->ItemFrames())
        if (!tile->isHidden() && tile->isEnabled() && tile->Caption() == caption) {
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
            return true;
        }
    return false;
}

// Types into the field that has the focus and presses Enter, as a user would.
void TypeAndEnter(const QString &text)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClicks(focus, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
}

// KBF50 加宽导轨 MS with a load case that passes, up to the click on "计算".
void EnterKbf50LoadCase(TMainForm &form)
{
    for (const char *caption : {"单轨丝杆型", "KBF50", "加宽导轨", "MS"})
        QVERIFY(ClickTile(form.TypeFrame, QString::fromUtf8(caption)));
    QTest::mouseClick(form.TypeFrame->NextStepButton, Qt::LeftButton);
    TConfigFrame *config = form.ConfigFrame;
    config->InstallPositionComboBox->setCurrentIndex(0);
    for (TLabelEditFrame *row : {config->PianXinXLabelEditFrame, config->PianXinYLabelEditFrame,
                                 config->PianXinZLabelEditFrame, config->ZhiLiangLabelEditFrame})
        row->Edit->setText(QStringLiteral("1"));
    config->JiaSuDuComboEdit->setEditText(QStringLiteral("2"));
    config->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
    config->ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("200"));
}

void Calculate(TMainForm &form)
{
    QTest::mouseClick(form.ConfigFrame->CaculateAllButton, Qt::LeftButton);
}
} // namespace

class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { InitProcessTexts(); }

    void sizingBackAndForth_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Simplified Chinese") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }

    void sizingBackAndForth()
    {
        QFETCH(QLocale, locale);
        TLanguageStore::Instance().Reset();
        TMainForm form(locale, {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY(form.ConfigFrame); // built by the shown window after its first frame
        TCaculate &record = form.Caculate();
        TConfigFrame *config = form.ConfigFrame;
        TResultFrame *result = form.ResultFrame;
        QVERIFY(result->WebBrowser == nullptr); // not made at start-up

        // Model selection (tiles are known by their catalog captions).
        QVERIFY(ClickTile(form.TypeFrame, QStringLiteral("单轨丝杆型")));
        QVERIFY(ClickTile(form.TypeFrame, QStringLiteral("KBF50")));
        QVERIFY(ClickTile(form.TypeFrame, QStringLiteral("加宽导轨")));
        QVERIFY(ClickTile(form.TypeFrame, QStringLiteral("MS")));
        QTest::mouseClick(form.TypeFrame->NextStepButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));

        // Nothing entered yet: the first check speaks, the page stays.
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));
        QCOMPARE(config->TopLabel->text(), TranslateText(QStringLiteral("请选择安装方向")));

        // The load case, from field to field with Enter.
        config->InstallPositionComboBox->setCurrentIndex(0);
        QTest::mouseClick(config->PianXinXLabelEditFrame->Edit, Qt::LeftButton);
        for (const char *value : {"0", "0", "10", "5", "2", "300", "500"})
            TypeAndEnter(QString::fromLatin1(value));
        QVERIFY(config->ZuiDaSuDuLabelEditFrame->Edit->hasFocus());
        config->DaochengComboBox->setCurrentIndex(1); // 10 mm

        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(record.CaculateAllHtmlResult);
        QVERIFY(!record.IsCaculateResultError);
        QCOMPARE(record.ZuiDaSuDu, 0.5);
        QVERIFY(result->WebBrowser && result->WebBrowser->isVisible());
        QVERIFY(result->ExportReportButton->isVisible());
        QVERIFY(result->DataGraphsButton->isVisible());
        QVERIFY(result->DataGraphsButton->x() > result->ExportReportButton->x());
        QVERIFY(result->ThDImage->isVisible());
        QCOMPARE(result->ThDImage->PictureName().toLower(), QStringLiteral("20x"));
        QCOMPARE(config->TopLabel->text(), TranslateText(QStringLiteral("请输入参数")));
        const QString passingReport = record.AllHtmlExportContent;

        // To the chart and back: the same report, shown again.
        QTest::mouseClick(result->DataGraphsButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), int(ChartPage));
        QTest::mouseClick(form.DataGraphsFrame->PreSetupButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(result->WebBrowser->isVisible());
        QCOMPARE(record.AllHtmlExportContent, passingReport);

        // Back to the parameters: every input is as it was.
        QTest::mouseClick(result->PreSetupButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));
        QCOMPARE(config->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("5"));
        QCOMPARE(config->JiaSuDuComboEdit->currentText(), QStringLiteral("2"));
        QCOMPARE(config->DaochengComboBox->currentText(), QStringLiteral("10"));
        QCOMPARE(config->ZuiDaSuDuLabelEditFrame->Edit->text(), QStringLiteral("500"));
        QCOMPARE(config->InstallPositionComboBox->currentIndex(), 0);

        // A mass the guide cannot carry: the report with its red advice, no chart.
        config->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("80"));
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(record.IsCaculateResultError);
        QVERIFY(!result->DataGraphsButton->isVisible());
        QVERIFY(result->ExportReportButton->isVisible());
        QVERIFY(record.AllHtmlExportContent != passingReport);
        const QString failingReport = record.AllHtmlExportContent;

        // An empty mass keeps the user on the parameters and leaves the result page alone.
        QTest::mouseClick(result->PreSetupButton, Qt::LeftButton);
        config->ZhiLiangLabelEditFrame->Edit->clear();
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));
        QCOMPARE(config->TopLabel->text(), TranslateText(QStringLiteral("请输入质量值")));
        QVERIFY(config->ZhiLiangLabelEditFrame->Edit->hasFocus());
        QCOMPARE(record.AllHtmlExportContent, failingReport);
        QVERIFY(result->DataGraphsButton->isHidden());

        // A passing load case brings the chart button back.
        QTest::keyClicks(config->ZhiLiangLabelEditFrame->Edit, QStringLiteral("5"));
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(result->DataGraphsButton->isVisible());
    }

    // The program brings the report view up after its start; the first report goes into
    // that view, and nothing of it shows before.
    void firstReportUsesTheViewPreparedAfterStart()
    {
        TLanguageStore::Instance().Reset();
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.PrepareReportViewAfterStart();
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTRY_VERIFY_WITH_TIMEOUT(form.ResultFrame && form.ResultFrame->WebBrowser, 20000);
        auto *prepared = qobject_cast<QWebEngineView *>(form.ResultFrame->WebBrowser);
        QVERIFY(prepared);
        QVERIFY(!prepared->isVisible());
        QCOMPARE(form.TabControl->currentIndex(), int(SelectionPage));

        EnterKbf50LoadCase(form);
        if (QTest::currentTestFailed())
            return;
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(form.ResultFrame->WebBrowser, prepared);
        QCOMPARE(form.ResultFrame->findChildren<QWebEngineView *>().size(), 1);
        QVERIFY(prepared->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(prepared->title(), QStringLiteral("Report"), 20000);
    }

    void languageSwitchRebuildsTheReport()
    {
        TLanguageStore::Instance().Reset();
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        EnterKbf50LoadCase(form);
        if (QTest::currentTestFailed())
            return;
        Calculate(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(form.Caculate().AllHtmlExportContent.contains(QStringLiteral("设计报告")));

        form.LangComboBox->setCurrentIndex(2); // English
        const QString english = TranslateText(QStringLiteral("设计报告"));
        QVERIFY(english != QStringLiteral("设计报告"));
        QVERIFY(form.Caculate().AllHtmlExportContent.contains(english));
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(form.ResultFrame->ThDImage->isVisible());
        TLanguageStore::Instance().Reset();
    }
};

QTEST_MAIN(TestNavigation)
#include "tst_ui_navigation.moc"

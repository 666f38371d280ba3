// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Finding a drive by its load case in the desktop program: the window's answer is the
// command line's, it sorts and filters, a chosen row lands on the result page exactly as
// the same case entered by hand, it follows the language, and the result page shows the
// margins of what it sized.

#include "app/uMain.h"
#include "app/uStepTabWidget.h"
#include "calc/Margins.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uFindDriveWindow.h"
#include "pages/uFoundConfigurationModel.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uMarginsBox.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QtTest>

#include "CliRunFixture.h"

namespace {

enum TPage { SelectionPage = 0, ParameterPage = 1, ResultPage = 2 };

// The load case of the recommend example: 20 kg, 50 mm above the carriage, 5 m/s²,
// 800 mm at 1000 mm/s, horizontal.
const QStringList LoadCaseTexts{"0", "0", "50", "20", "5", "800", "1000"};
const QStringList RecommendArguments{"recommend", "--position", "horizontal", "--dx",  "0",       "--dy",   "0",
                                     "--dz",      "50",         "--mass",     "20",    "--accel", "5",      "--stroke",
                                     "800",       "--speed",    "1000",       "--all", "--json",  "--lang", "en"};

// Types the load case into the window field by field, each committed with Enter.
void EnterLoadCase(TFindDriveWindow *window, const QStringList &texts, int position = 0)
{
    window->InstallPositionComboBox->setCurrentIndex(position);
    const QList<TLabelEditFrame *> rows{window->PianXinXLabelEditFrame, window->PianXinYLabelEditFrame,
                                        window->PianXinZLabelEditFrame, window->ZhiLiangLabelEditFrame,
                                        window->JiaSuDuLabelEditFrame,  window->YouXiaoXingChengLabelEditFrame,
                                        window->ZuiDaSuDuLabelEditFrame};
    for (int i = 0; i < rows.size(); ++i) {
        rows[i]->Edit->setFocus();
        rows[i]->Edit->selectAll();
        QTest::keyClicks(rows[i]->Edit, texts[i]);
        QTest::keyClick(rows[i]->Edit, Qt::Key_Return);
    }
}

// Designation, lead and ratio of every row the view shows.
QSet<QString> ShownRows(const TFindDriveWindow *window)
{
    QSet<QString> rows;
    const QAbstractItemModel *view = window->ResultView->model();
    for (int i = 0; i < view->rowCount(); ++i) {
        const QModelIndex source = window->Filter->mapToSource(view->index(i, 0));
        const TSizedConfiguration &c = window->Model->Row(source.row()).Configuration;
        rows.insert(view->index(i, TFoundConfigurationModel::Designation).data().toString() + QLatin1Char('/') +
                    QString::number(c.DaoCheng) + QLatin1Char('/') + QString::number(c.JianSuBi));
    }
    return rows;
}

} // namespace

class TestFindDrive : public QObject
{
    Q_OBJECT

private:
    TCatalog FCatalog;

private slots:
    void initTestCase()
    {
        InitProcessTexts();
        RegisterBuiltInLanguages();
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
    }

    // The passing rows are those recommend --all lists for the same load case.
    void samePassingSetAsRecommend()
    {
        TFindDriveWindow window(FCatalog);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!window.CountLabel->text().isEmpty()); // says what to enter
        QCOMPARE(window.ResultView->model()->rowCount(), 0);
        EnterLoadCase(&window, LoadCaseTexts);

        QSet<QString> expected;
        const QJsonObject answer = ParseJson(RunCli(RecommendArguments).Out);
        for (const QJsonValue &value : answer.value("rows").toArray()) {
            const QJsonObject row = value.toObject();
            if (row.value("pass").toBool())
                expected.insert(row.value("designation").toString() + QLatin1Char('/') +
                                QString::number(row.value("lead_mm").toDouble()) + QLatin1Char('/') +
                                QString::number(row.value("ratio").toDouble()));
        }
        QVERIFY(expected.size() > 10);
        QCOMPARE(ShownRows(&window), expected);
        QVERIFY(window.CountLabel->text().contains(QString::number(answer.value("passing").toInt())));
        QVERIFY(window.CountLabel->text().contains(QString::number(answer.value("evaluated").toInt())));

        // A commit that changes a figure changes the answer at once.
        window.ZhiLiangLabelEditFrame->Edit->setFocus();
        window.ZhiLiangLabelEditFrame->Edit->selectAll();
        QTest::keyClicks(window.ZhiLiangLabelEditFrame->Edit, QStringLiteral("2000"));
        QTest::keyClick(window.ZhiLiangLabelEditFrame->Edit, Qt::Key_Tab);
        QCOMPARE(window.ResultView->model()->rowCount(), 0);
        QVERIFY2(
            window.CountLabel->text().contains(TFoundConfigurationModel::CheckName(TJudgement::TKind::MotorTorque)) ||
                window.CountLabel->text().contains(TFoundConfigurationModel::CheckName(TJudgement::TKind::BodyLoad)),
            qPrintable(window.CountLabel->text()));
    }

    void sortingAndFiltering()
    {
        TFindDriveWindow window(FCatalog);
        EnterLoadCase(&window, LoadCaseTexts);
        const QAbstractItemModel *view = window.ResultView->model();
        const int passing = view->rowCount();

        // One drive type at a time: its rows only, and together all of them.
        int together = 0;
        for (int type = 1; type < window.DriveTypeComboBox->count(); ++type) {
            window.DriveTypeComboBox->setCurrentIndex(type);
            const QString driveType = window.DriveTypeComboBox->currentText();
            for (int i = 0; i < view->rowCount(); ++i)
                QCOMPARE(view->index(i, TFoundConfigurationModel::DriveType).data().toString(), driveType);
            QVERIFY(view->rowCount() < passing);
            together += view->rowCount();
        }
        QCOMPARE(together, passing);
        window.DriveTypeComboBox->setCurrentIndex(0);
        QCOMPARE(view->rowCount(), passing);

        // Failing configurations with the checks that fail, in a column of their own.
        const int columns = view->columnCount();
        QTest::keyClick(window.ShowFailingCheckBox, Qt::Key_Space);
        QVERIFY(window.ShowFailingCheckBox->isChecked());
        QVERIFY(view->rowCount() > passing);
        QCOMPARE(view->columnCount(), columns + 1);
        const QModelIndex last = view->index(view->rowCount() - 1, columns);
        QVERIFY(!last.data().toString().isEmpty());

        // The heaviest load first when sorted by mass margin; back to best first.
        window.SortComboBox->setCurrentIndex(window.SortComboBox->count() - 1);
        double previous = std::numeric_limits<double>::infinity();
        for (int i = 0; i < view->rowCount(); ++i) {
            const double value =
                view->index(i, TFoundConfigurationModel::MassMax).data(TFoundConfigurationModel::SortRole).toDouble();
            QVERIFY(value <= previous);
            previous = value;
        }
        window.SortComboBox->setCurrentIndex(0);
        QVERIFY(view->index(0, 0).data(TFoundConfigurationModel::PassedRole).toBool());
        QCOMPARE(view->index(0, 0).data().toString(),
                 window.Model->index(0, TFoundConfigurationModel::Designation).data().toString());
    }

    // Ctrl+F, the load case, Enter on a row: the result page shows the report of the same
    // case entered by hand, and the parameter page holds what was typed.
    void chosenRowLandsAsByHand()
    {
        TLanguageStore::Instance().Reset();
        TMainForm found(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        found.show();
        QVERIFY(QTest::qWaitForWindowActive(&found));
        QTest::keyClick(&found, Qt::Key_F, Qt::ControlModifier);
        TFindDriveWindow *window = found.FindDriveWindow();
        QVERIFY(window && window->isVisible());
        EnterLoadCase(window, LoadCaseTexts);
        // The third row: a belt drive with its ratio, not simply the first.
        window->ResultView->setFocus();
        window->ResultView->setCurrentIndex(window->ResultView->model()->index(2, 0));
        TFindDriveWindow::TChoice choice;
        QVERIFY(window->ChoiceAt(2, choice));
        QTest::keyClick(window->ResultView, Qt::Key_Return);
        QVERIFY(!window->isVisible());
        QCOMPARE(found.TabControl->currentIndex(), int(ResultPage));
        QVERIFY(found.Caculate().CaculateAllHtmlResult);
        QCOMPARE(found.TypeFrame->CheckedNode(4), choice.Path.E);
        QCOMPARE(found.ConfigFrame->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("20"));
        QCOMPARE(found.ConfigFrame->JianSuBiComboBox->currentText().toDouble(), choice.JianSuBi);
        QVERIFY(found.ResultFrame->MarginsBox->isVisible());
        QVERIFY(found.ResultFrame->MarginsBox->Margins().Passing);

        // The same by hand in a second window.
        TLanguageStore::Instance().Reset();
        TMainForm byHand(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        byHand.show();
        QVERIFY(QTest::qWaitForWindowActive(&byHand));
        TTypeFrame *page = byHand.TypeFrame;
        for (const TCatalogNode &node : {choice.Path.A, choice.Path.B, choice.Path.C, choice.Path.D, choice.Path.E}) {
            if (GetNodeCaption(node) == NoInputCaption)
                continue;
            TItemFrame *tile = nullptr;
            for (TItemFrame *candidate : page->ItemFrames())
                if (!candidate->isHidden() && candidate->Caption() == GetNodeCaption(node) &&
                    candidate->GroupName() == node.tagName())
                    tile = candidate;
            QVERIFY(tile);
            QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
        }
        QTest::mouseClick(page->NextStepButton, Qt::LeftButton);
        TConfigFrame *config = byHand.ConfigFrame;
        config->InstallPositionComboBox->setCurrentIndex(0);
        const QList<QWidget *> fields{config->PianXinXLabelEditFrame->Edit,
                                      config->PianXinYLabelEditFrame->Edit,
                                      config->PianXinZLabelEditFrame->Edit,
                                      config->ZhiLiangLabelEditFrame->Edit,
                                      config->JiaSuDuComboEdit,
                                      config->YouXiaoXingChengLabelEditFrame->Edit,
                                      config->ZuiDaSuDuLabelEditFrame->Edit};
        for (int i = 0; i < fields.size(); ++i) {
            fields[i]->setFocus();
            QTest::keyClicks(QApplication::focusWidget(), LoadCaseTexts[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        if (!config->JianSuBiLayout->isHidden())
            config->JianSuBiComboBox->setCurrentText(QString::number(choice.JianSuBi));
        if (!config->DaoChengLayout->isHidden())
            config->DaochengComboBox->setCurrentText(QString::number(choice.DaoCheng));
        QTest::mouseClick(config->CaculateAllButton, Qt::LeftButton);
        QCOMPARE(byHand.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(found.Caculate().AllHtmlExportContent, byHand.Caculate().AllHtmlExportContent);
        QCOMPARE(found.ResultFrame->MarginsBox->MassLabel->text(), byHand.ResultFrame->MarginsBox->MassLabel->text());
    }

    // Switching the language while the window is open rewords it and keeps its answer.
    // The search opens on any page with the load case the parameter page holds, and
    // closing it changes nothing there; a row taken changes the model, lead and ratio and
    // keeps the load case.
    void searchLeavesTheParameterPageAlone()
    {
        TLanguageStore::Instance().Reset();
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        for (const char *caption : {"单轨丝杆型", "KBF50", "加宽导轨", "MS"})
            for (TItemFrame *tile : form.TypeFrame->ItemFrames())
                if (!tile->isHidden() && tile->isEnabled() && tile->Caption() == QString::fromUtf8(caption)) {
                    tile->FrameClick();
                    break;
                }
        form.TypeFrameNextStepButtonClick();
        TConfigFrame *config = form.ConfigFrame;
        config->InstallPositionComboBox->setCurrentIndex(0);
        const QList<TLabelEditFrame *> rows{config->PianXinXLabelEditFrame, config->PianXinYLabelEditFrame,
                                            config->PianXinZLabelEditFrame, config->ZhiLiangLabelEditFrame};
        for (TLabelEditFrame *row : rows)
            row->Edit->setText(QStringLiteral("2.5"));
        config->JiaSuDuComboEdit->setEditText(QStringLiteral("2"));
        config->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
        config->ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("400"));
        config->XianWeiChuanGanQiComboBox->setCurrentIndex(2);
        const TSizingInputs before = config->Inputs();
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));

        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        TFindDriveWindow *window = form.FindDriveWindow();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->Entry(), before.Entry);
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(!window->isVisible());
        QCOMPARE(form.TabControl->currentIndex(), int(ParameterPage));
        QVERIFY(config->Inputs() == before);
        form.ConfigFrameCaculateAllButtonClick();
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));

        // From the result page: a row taken keeps the load case.
        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(window->isVisible());
        QCOMPARE(window->Entry(), before.Entry);
        TFindDriveWindow::TChoice choice;
        QVERIFY(window->ChoiceAt(1, choice));
        window->ResultView->setFocus();
        window->ResultView->setCurrentIndex(window->ResultView->model()->index(1, 0));
        QTest::keyClick(window->ResultView, Qt::Key_Return);
        QCOMPARE(form.TypeFrame->CheckedNode(4), choice.Path.E);
        QCOMPARE(config->Inputs().Entry, before.Entry);
    }

    void languageSwitchWithTheWindowOpen()
    {
        TLanguageStore::Instance().Reset();
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::mouseClick(form.TypeFrame->FindDriveButton, Qt::LeftButton);
        TFindDriveWindow *window = form.FindDriveWindow();
        QVERIFY(window && window->isVisible());
        EnterLoadCase(window, LoadCaseTexts);
        const int rows = window->ResultView->model()->rowCount();
        const QString chineseCaption = window->ZhiLiangLabelEditFrame->CaptionLabel->text();
        const QString chineseDriveType = window->ResultView->model()->index(0, 1).data().toString();

        form.LangComboBox->setCurrentIndex(2); // English
        QVERIFY(window->isVisible());
        QCOMPARE(window->ResultView->model()->rowCount(), rows);
        QCOMPARE(window->ZhiLiangLabelEditFrame->CaptionLabel->text(), TranslateText(QStringLiteral("质量：")));
        QVERIFY(window->ZhiLiangLabelEditFrame->CaptionLabel->text() != chineseCaption);
        QVERIFY(window->ResultView->model()->index(0, 1).data().toString() != chineseDriveType);
        QCOMPARE(window->ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("20"));
        // In every language the window is reworded, still fits a small screen, and every
        // caption and switch shows whole once the new texts are laid out.
        for (int language = 0; language < form.LangComboBox->count(); ++language) {
            form.LangComboBox->setCurrentIndex(language);
            QCoreApplication::processEvents();
            const QString code = form.LangComboBox->currentText();
            QVERIFY2(window->minimumSizeHint().width() <= window->width(), qPrintable(code));
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->isVisible() && !label->wordWrap())
                    QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()),
                             qPrintable(code + QLatin1Char(' ') + label->text()));
            QVERIFY2(window->ShowFailingCheckBox->width() >= window->ShowFailingCheckBox->sizeHint().width(),
                     qPrintable(code + QLatin1Char(' ') + window->ShowFailingCheckBox->text()));
            QCOMPARE(window->ResultView->model()->rowCount(), rows);
        }
    }

    // The result page's margins are the core's, worded in the language shown.
    void marginsBoxOnTheResultPage()
    {
        TLanguageStore::Instance().Reset();
        TMainForm form(QLocale(QLocale::English, QLocale::UnitedStates), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        TFindDriveWindow *window = form.FindDriveWindow();
        EnterLoadCase(window, LoadCaseTexts);
        // A double-click lands as Enter does: the first click, then the double-click event,
        // as the system delivers them.
        const QRect firstRow = window->ResultView->visualRect(window->ResultView->model()->index(0, 0));
        QTest::mouseClick(window->ResultView->viewport(), Qt::LeftButton, {}, firstRow.center());
        QTest::mouseDClick(window->ResultView->viewport(), Qt::LeftButton, {}, firstRow.center());
        QVERIFY(!window->isVisible());
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        const TMargins expected = FindMargins(form.Caculate());
        const TMarginsBox *box = form.ResultFrame->MarginsBox;
        QVERIFY(box->MassLabel->text().startsWith(TranslateText(QStringLiteral("质量："))));
        QVERIFY2(box->MassLabel->text().contains(MarginIntervalText(*expected.Mass, DecimalSeparator())),
                 qPrintable(box->MassLabel->text()));
        QVERIFY(
            box->AccelerationLabel->text().contains(MarginIntervalText(*expected.Acceleration, DecimalSeparator())));
        form.LangComboBox->setCurrentIndex(0);
        QVERIFY(box->MassLabel->text().startsWith(TranslateText(QStringLiteral("质量："))));
        QVERIFY(box->isVisible());
    }
};

QTEST_MAIN(TestFindDrive)
#include "tst_ui_find_drive.moc"

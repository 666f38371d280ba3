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
#include "pages/uGridTableView.h"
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
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

#include "CliRunFixture.h"

namespace {

enum TPage { SelectionPage = 0, ParameterPage = 1, ResultPage = 2 };

// The load case of the recommend example: 20 kg, 50 mm above the carriage, 5 m/s²,
// 800 mm at 1000 mm/s, horizontal.
const QStringList LoadCaseTexts{"0", "0", "50", "20", "5", "800", "1000"};
const QStringList LoadCaseArguments{"--position", "horizontal", "--dx",     "0",   "--dy",   "0",      "--dz", "50",
                                    "--mass",     "20",         "--stroke", "800", "--json", "--lang", "en"};
const QStringList MoveArguments{"--accel", "5", "--speed", "1000"};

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

// A row as designation, lead and ratio: the designation alone does not name them.
QString RowName(const QString &designation, double lead, double ratio)
{
    return designation + QLatin1Char('/') + QString::number(lead) + QLatin1Char('/') + QString::number(ratio);
}

// The rows the view shows, top down.
QStringList ShownRows(const TFindDriveWindow *window)
{
    QStringList rows;
    const QAbstractItemModel *view = window->ResultView->model();
    for (int i = 0; i < view->rowCount(); ++i) {
        const QModelIndex source = window->Filter->mapToSource(view->index(i, 0));
        const TSizedConfiguration &c = window->Model->Row(source.row()).Configuration;
        rows << RowName(view->index(i, TFoundConfigurationModel::Designation).data().toString(), c.DaoCheng,
                        c.JianSuBi);
    }
    return rows;
}

// What recommend lists, top down, with each row's model and whether it passes.
struct TListedRow
{
    QString Name;
    QString Model;
    bool Passed;
};

QList<TListedRow> Recommended(const QStringList &arguments)
{
    QList<TListedRow> rows;
    const QJsonObject answer = ParseJson(RunCli(QStringList{"recommend"} + LoadCaseArguments + arguments).Out);
    for (const QJsonValue &value : answer.value("rows").toArray()) {
        const QJsonObject row = value.toObject();
        rows.append({RowName(row.value("designation").toString(), row.value("lead_mm").toDouble(),
                             row.value("ratio").toDouble()),
                     row.value("drive_type").toString() + QLatin1Char('/') + row.value("series").toString() +
                         QLatin1Char('/') + row.value("variant").toString(),
                     row.value("pass").toBool()});
    }
    return rows;
}

// Nothing to scroll sideways, and the designations and figures whole with their headers:
// only the describing columns may be shortened, their texts whole in a tooltip.
void CheckColumnsFit(const TFindDriveWindow *window, const QString &when)
{
    QCoreApplication::processEvents();
    const QTableView *view = window->ResultView;
    QVERIFY2(view->model()->rowCount() > 0, qPrintable(when));
    QVERIFY2(view->horizontalScrollBar()->maximum() == 0, qPrintable(when));
    const QHeaderView *header = view->horizontalHeader();
    QVERIFY2(header->length() <= view->viewport()->width(), qPrintable(when));
    for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column) {
        if (header->isSectionHidden(column))
            continue;
        const QString where = when + QStringLiteral(", column ") +
                              view->model()->headerData(column, Qt::Horizontal).toString().replace('\n', ' ');
        if (TFoundConfigurationModel::IsDescribing(column)) {
            const QModelIndex cell = view->model()->index(0, column);
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), cell.data().toString());
            continue;
        }
        QVERIFY2(header->sectionSize(column) >= static_cast<const QAbstractItemView *>(view)->sizeHintForColumn(column),
                 qPrintable(where));
        // The ranked column has room for the header's arrow too.
        if (column == header->sortIndicatorSection())
            QVERIFY2(header->sectionSize(column) >= header->sectionSizeHint(column), qPrintable(where));
        else
            QVERIFY2(
                header->sectionSize(column) >=
                    header->fontMetrics().size(0, view->model()->headerData(column, Qt::Horizontal).toString()).width(),
                qPrintable(where));
    }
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

    // The window ranks as recommend does, key by key: each model once by default, every
    // lead and ratio when asked, and the failing configurations after the passing ones.
    // Ranked by the fastest moves, recommend needs no acceleration and speed: the window
    // finds each configuration's fastest within the drive's own limits and lists what
    // carries the move entered.
    void rankingIsRecommends_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("everyLead");
        QTest::addColumn<bool>("failing");
        for (const char *key : {"power", "time", "usage", "margin", "fastest"}) {
            QTest::addRow("%s, each model", key) << QString::fromLatin1(key) << false << false;
            QTest::addRow("%s, every lead", key) << QString::fromLatin1(key) << true << false;
            QTest::addRow("%s, each model, failing too", key) << QString::fromLatin1(key) << false << true;
            QTest::addRow("%s, all", key) << QString::fromLatin1(key) << true << true;
        }
    }

    void rankingIsRecommends()
    {
        QFETCH(QString, key);
        QFETCH(bool, everyLead);
        QFETCH(bool, failing);
        TFindDriveWindow window(FCatalog);
        EnterLoadCase(&window, LoadCaseTexts);
        window.EveryLeadCheckBox->setChecked(everyLead);
        window.ShowFailingCheckBox->setChecked(failing);
        const QStringList keys{"power", "time", "usage", "margin", "fastest"};
        window.SortComboBox->setCurrentIndex(static_cast<int>(keys.indexOf(key)));

        const bool fastest = key == QLatin1String("fastest");
        const QList<TListedRow> ranked =
            Recommended(QStringList{"--sort", key, "--all"} + (fastest ? QStringList{} : MoveArguments));
        QSet<QString> passing;
        for (const TListedRow &row : Recommended(QStringList{"--all"} + MoveArguments))
            if (row.Passed)
                passing.insert(row.Name);
        QStringList expected;
        QSet<QString> models;
        for (const TListedRow &row : ranked) {
            if (!failing && !passing.contains(row.Name))
                continue;
            if (!everyLead && models.contains(row.Model))
                continue;
            models.insert(row.Model);
            expected << row.Name;
        }
        QVERIFY(expected.size() > 20);
        QCOMPARE(ShownRows(&window), expected);
        QCOMPARE(window.ResultView->isColumnHidden(TFoundConfigurationModel::FailedChecks), !failing);
        if (!everyLead && !failing && !fastest) {
            QStringList byDefault;
            for (const TListedRow &row : Recommended(QStringList{"--sort", key} + MoveArguments))
                byDefault << row.Name;
            QCOMPARE(ShownRows(&window), byDefault);
        }
    }

    // The status line counts the drive type shown and names the paths the mounting skips
    // (the NRW60 belt drive does not lie flat).
    void statusLineCountsWhatIsShown()
    {
        TFindDriveWindow window(FCatalog);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QVERIFY(!window.CountLabel->text().isEmpty()); // says what to enter
        QCOMPARE(window.ResultView->model()->rowCount(), 0);
        EnterLoadCase(&window, LoadCaseTexts);
        const QJsonObject answer = ParseJson(RunCli(QStringList{"recommend"} + LoadCaseArguments + MoveArguments).Out);
        const int evaluated = answer.value("evaluated").toInt();
        const int passing = answer.value("passing").toInt();
        QCOMPARE(answer.value("skipped_paths").toInt(), 2);
        const QString skipped = QStringLiteral(" 另有 2 条路径未计算：其系列不能按“水平”安装。");
        QCOMPARE(window.CountLabel->text(), QStringLiteral("%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。")
                                                    .arg(evaluated)
                                                    .arg(passing)
                                                    .arg(window.ResultView->model()->rowCount()) +
                                                skipped);

        const QRegularExpression counts(
            QStringLiteral("^(\\d+) 个配置中有 (\\d+) 个能承载此负载，表中显示 (\\d+) 行。"));
        int evaluatedTogether = 0;
        int passingTogether = 0;
        for (int type = 1; type < window.DriveTypeComboBox->count(); ++type) {
            window.DriveTypeComboBox->setCurrentIndex(type);
            const QString text = window.CountLabel->text();
            const QRegularExpressionMatch match = counts.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(text));
            evaluatedTogether += match.captured(1).toInt();
            passingTogether += match.captured(2).toInt();
            QCOMPARE(match.captured(3).toInt(), window.ResultView->model()->rowCount());
            QCOMPARE(text.endsWith(skipped), window.DriveTypeComboBox->currentText() == QStringLiteral("单轨皮带型"));
            for (int i = 0; i < window.ResultView->model()->rowCount(); ++i)
                QCOMPARE(window.ResultView->model()->index(i, TFoundConfigurationModel::DriveType).data().toString(),
                         window.DriveTypeComboBox->currentText());
        }
        QCOMPARE(evaluatedTogether, evaluated);
        QCOMPARE(passingTogether, passing);

        // A commit that changes a figure changes the answer at once.
        window.DriveTypeComboBox->setCurrentIndex(0);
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

    // A click on a ranked column's header ranks by it and the chooser says so; a column
    // that ranks nothing leaves the ranking and its arrow as they were.
    void headerClickChoosesTheRanking()
    {
        TFindDriveWindow window(FCatalog);
        window.resize(1260, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EnterLoadCase(&window, LoadCaseTexts);
        QHeaderView *header = window.ResultView->horizontalHeader();
        auto click = [header](int column) {
            const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                                header->height() / 2);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
        };
        QCOMPARE(header->sortIndicatorSection(), int(TFoundConfigurationModel::Power));
        const QStringList byPower = ShownRows(&window);

        using C = TFoundConfigurationModel;
        using K = TRecommender::TSortKey;
        struct TClick
        {
            int Column;
            int Chosen; // the chooser's item
            K Key;
            int Arrow; // the column the header's arrow stands on
            Qt::SortOrder Order;
        };
        const TClick clicks[] = {
            {C::StrokeTime, 1, K::Time, C::StrokeTime, Qt::AscendingOrder},
            {C::Designation, 1, K::Time, C::StrokeTime, Qt::AscendingOrder},
            {C::StrokeTime, 1, K::Time, C::StrokeTime, Qt::AscendingOrder}, // one direction
            {C::MassMax, 3, K::Margin, C::MassMax, Qt::DescendingOrder},
            {C::Torque, 3, K::Margin, C::MassMax, Qt::DescendingOrder},
            {C::Fastest, 4, K::Fastest, C::Fastest, Qt::AscendingOrder},
            {C::Usage, 2, K::Usage, C::Usage, Qt::AscendingOrder},
            {C::Power, 0, K::Power, C::Power, Qt::AscendingOrder},
        };
        for (const TClick &c : clicks) {
            click(c.Column);
            QCOMPARE(window.SortComboBox->currentIndex(), c.Chosen);
            QCOMPARE(window.SortKey(), c.Key);
            QCOMPARE(header->sortIndicatorSection(), c.Arrow);
            QCOMPARE(header->sortIndicatorOrder(), c.Order);
            if (c.Key == K::Usage || c.Key == K::Fastest)
                QVERIFY(ShownRows(&window) != byPower);
        }
        QCOMPARE(ShownRows(&window), byPower);

        // The row stood on stays current through a new ranking, wherever it lands.
        window.EveryLeadCheckBox->setChecked(true);
        window.ResultView->setCurrentIndex(window.ResultView->model()->index(5, 0));
        const QString stoodOn = ShownRows(&window).at(5);
        click(C::Fastest);
        QVERIFY(window.ResultView->currentIndex().row() != 5);
        QCOMPARE(ShownRows(&window).at(window.ResultView->currentIndex().row()), stoodOn);
    }

    // At the size the window opens at on a 1280 × 800 screen the columns fit after every
    // change of what is shown, the drive type switched back included.
    void columnsFitAfterEveryChange()
    {
        TFindDriveWindow window(FCatalog);
        window.resize(1260, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EnterLoadCase(&window, LoadCaseTexts);
        CheckColumnsFit(&window, QStringLiteral("entered"));
        for (int type : {2, 0, 3, 0, 4}) {
            window.DriveTypeComboBox->setCurrentIndex(type);
            CheckColumnsFit(&window, QStringLiteral("drive type %1").arg(type));
        }
        window.EveryLeadCheckBox->setChecked(true);
        CheckColumnsFit(&window, QStringLiteral("every lead"));
        window.ShowFailingCheckBox->setChecked(true);
        CheckColumnsFit(&window, QStringLiteral("failing too"));
        window.DriveTypeComboBox->setCurrentIndex(0);
        window.SortComboBox->setCurrentIndex(4);
        CheckColumnsFit(&window, QStringLiteral("fastest first"));
        window.resize(1000, 600);
        CheckColumnsFit(&window, QStringLiteral("narrower"));
    }

    // KBF50 with a 10 mm lead carrying 5 kg: over 300 mm the motor speed bounds the move,
    // 5 m/s² up to 500 mm/s, 0.3 m / 0.5 m/s plus one ramp of 0.1 s; over 30 mm the ramps
    // bound it, v = √(a·S) and a triangle of 2 √(S / a) = 0.1549 s. At 500 kg the guide
    // carries no move at all.
    void fastestColumn_data()
    {
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("move");
        QTest::newRow("motor speed") << "5"
                                     << "300"
                                     << "0.7"
                                     << "加速度 5 m/s²，最大速度 500 mm/s";
        QTest::newRow("stroke") << "5"
                                << "30"
                                << "0.155"
                                << "加速度 5 m/s²，最大速度 387.29 mm/s";
        QTest::newRow("nothing passes") << "500"
                                        << "300"
                                        << "–" << NoPassingMoveMessage();
    }

    void fastestColumn()
    {
        QFETCH(QString, mass);
        QFETCH(QString, stroke);
        QFETCH(QString, time);
        QFETCH(QString, move);
        TFindDriveWindow window(FCatalog);
        window.EveryLeadCheckBox->setChecked(true);
        window.ShowFailingCheckBox->setChecked(true);
        EnterLoadCase(&window, {"0", "0", "0", mass, "1", stroke, "100"});
        const QAbstractItemModel *view = window.ResultView->model();
        int found = 0;
        for (int i = 0; i < view->rowCount(); ++i) {
            if (!view->index(i, TFoundConfigurationModel::Designation).data().toString().startsWith("KBF50-L10-"))
                continue;
            const QModelIndex cell = view->index(i, TFoundConfigurationModel::Fastest);
            QCOMPARE(cell.data().toString(), time);
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), move);
            ++found;
        }
        QCOMPARE(found, 1); // KBF50 has one variant; its motor directions share a row
        // The header says which move it is.
        QVERIFY(
            !view->headerData(TFoundConfigurationModel::Fastest, Qt::Horizontal, Qt::ToolTipRole).toString().isEmpty());
    }

    // The columns' names and units, as the window shows them in Chinese; the figure columns
    // come from the reverse sizing's column table, which the command line reads too.
    void columnNamesAndUnits()
    {
        const QStringList expected{"型号",     "传动方式",     "型号特征",    "出轴/马达方向", "导程 mm",
                                   "减速比",   "使用率 %",     "扭矩 N·m",    "电机 W",        "转速 r/min",
                                   "单行程 s", "最快单行程 s", "最大质量 kg", "未通过的校核"};
        QStringList shown;
        for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column)
            shown << (TFoundConfigurationModel::ColumnName(column) + QLatin1Char(' ') +
                      TFoundConfigurationModel::ColumnUnit(column))
                         .trimmed();
        QCOMPARE(shown, expected);
    }

    // Every field of the load case and of the filters is named by its caption, in the
    // language shown.
    void fieldsNamedByTheirCaptions()
    {
        TFindDriveWindow window(FCatalog);
        auto check = [&window] {
            const QList<std::pair<QWidget *, QString>> fields{
                {window.InstallPositionComboBox, TranslateText(QStringLiteral("负载位置："))},
                {window.PianXinXLabelEditFrame->Edit, TranslateText(QStringLiteral("Dx："))},
                {window.ZhiLiangLabelEditFrame->Edit, TranslateText(QStringLiteral("质量："))},
                {window.JiaSuDuLabelEditFrame->Edit, TranslateText(QStringLiteral("加速度："))},
                {window.ZuiDaSuDuLabelEditFrame->Edit, TranslateText(QStringLiteral("最大速度："))},
                {window.DriveTypeComboBox, TFindDriveWindow::tr("传动方式：")},
                {window.SortComboBox, TFindDriveWindow::tr("排序：")}};
            for (const auto &[field, caption] : fields) {
                QString name = caption;
                while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
                    name.chop(1);
                QCOMPARE(field->accessibleName(), name.trimmed());
            }
            for (QWidget *field : window.findChildren<QWidget *>())
                if (qobject_cast<QLineEdit *>(field) || qobject_cast<QComboBox *>(field))
                    QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
            QCOMPARE(window.EveryLeadCheckBox->accessibleName(), QString()); // a check box is named by its text
            QVERIFY(!window.EveryLeadCheckBox->text().isEmpty());
        };
        check();
        QCOMPARE(window.ZhiLiangLabelEditFrame->Edit->accessibleName(), QStringLiteral("质量"));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        window.TranslateSelf();
        check();
        QCOMPARE(window.ZhiLiangLabelEditFrame->Edit->accessibleName(), QStringLiteral("Mass"));
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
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
        window->resize(1260, 660); // as it opens on a 1280 × 800 screen
        EnterLoadCase(window, LoadCaseTexts);
        // The widest table: every lead and ratio, with the failed checks.
        window->EveryLeadCheckBox->setChecked(true);
        window->ShowFailingCheckBox->setChecked(true);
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
            for (const QCheckBox *box : {window->EveryLeadCheckBox, window->ShowFailingCheckBox})
                QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(code + QLatin1Char(' ') + box->text()));
            QCOMPARE(window->ResultView->model()->rowCount(), rows);
            CheckColumnsFit(window, code);
        }
    }

    // A language switch rewords the answer in place: the rows are not made again (the
    // catalog is not sized again for it), and every cell, tooltip, header and the count line
    // read as a window opened in that language shows them.
    void languageSwitchRewordsWithoutSizingAgain()
    {
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
        TFindDriveWindow window(FCatalog);
        window.resize(1260, 660);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EnterLoadCase(&window, LoadCaseTexts);
        // Rows that fail a check and rows the calculation refuses (the 800 mm stroke is too
        // long for some series) are worded too.
        window.EveryLeadCheckBox->setChecked(true);
        window.ShowFailingCheckBox->setChecked(true);
        window.ResultView->setCurrentIndex(window.ResultView->model()->index(3, 0));
        const QStringList before = ShownRows(&window);
        const QAbstractItemModel *view = window.ResultView->model();
        int refused = 0;
        for (int i = 0; i < window.Model->rowCount(); ++i)
            refused += window.Model->Row(i).Configuration.Sized ? 0 : 1;
        QVERIFY(refused > 0);
        const QString chineseDriveType = view->index(0, TFoundConfigurationModel::DriveType).data().toString();

        QSignalSpy resets(window.Model, &QAbstractItemModel::modelReset);
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        window.TranslateSelf();
        QCOMPARE(resets.count(), 0);
        QCOMPARE(ShownRows(&window), before);
        QCOMPARE(window.ResultView->currentIndex().row(), 3);
        QVERIFY(view->index(0, TFoundConfigurationModel::DriveType).data().toString() != chineseDriveType);

        TFindDriveWindow fresh(FCatalog);
        fresh.resize(1260, 660);
        fresh.show();
        QVERIFY(QTest::qWaitForWindowExposed(&fresh));
        EnterLoadCase(&fresh, LoadCaseTexts);
        fresh.EveryLeadCheckBox->setChecked(true);
        fresh.ShowFailingCheckBox->setChecked(true);
        const QAbstractItemModel *freshView = fresh.ResultView->model();
        QCOMPARE(view->rowCount(), freshView->rowCount());
        for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column) {
            QCOMPARE(view->headerData(column, Qt::Horizontal), freshView->headerData(column, Qt::Horizontal));
            for (int row = 0; row < view->rowCount(); ++row)
                for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole)})
                    QCOMPARE(view->index(row, column).data(role), freshView->index(row, column).data(role));
        }
        QCOMPARE(window.CountLabel->text(), fresh.CountLabel->text());
        CheckColumnsFit(&window, QStringLiteral("switched to English"));
        // The columns as wide as in the window opened in English: none keeps a width measured
        // on its Chinese texts.
        for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column)
            QCOMPARE(window.ResultView->columnWidth(column), fresh.ResultView->columnWidth(column));
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
    }

    // The table's cells and grid look exactly as the style and the toolkit draw them,
    // shortened texts included (the narrowest window shortens the describing columns), on a
    // selected row too, and after a scroll that repaints only part of the table.
    void cellsDrawnAsTheStyleDrawsThem_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("scrolled");
        QTest::newRow("Chinese") << QStringLiteral("cn") << QSize(1260, 660) << false;
        QTest::newRow("Chinese, narrowest") << QStringLiteral("cn") << QSize(800, 680) << false;
        QTest::newRow("English, narrowest") << QStringLiteral("eg") << QSize(800, 680) << false;
        QTest::newRow("Hungarian") << QStringLiteral("hu") << QSize(1260, 660) << false;
        QTest::newRow("Russian, focused and scrolled") << QStringLiteral("ru") << QSize(1260, 660) << true;
    }

    void cellsDrawnAsTheStyleDrawsThem()
    {
        QFETCH(QString, language);
        QFETCH(QSize, size);
        QFETCH(bool, scrolled);
        TLanguageStore::Instance().Choose(language);
        TFindDriveWindow window(FCatalog);
        window.resize(size);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        EnterLoadCase(&window, LoadCaseTexts);
        window.EveryLeadCheckBox->setChecked(true);
        window.ShowFailingCheckBox->setChecked(true);
        window.ResultView->setCurrentIndex(window.ResultView->model()->index(2, 0));
        QCoreApplication::processEvents();
        QVERIFY(window.ResultView->model()->rowCount() > 10);
        if (scrolled) {
            // The table reached with the keyboard: its current cell shows the focus frame.
            window.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window));
            window.ResultView->setFocus(Qt::TabFocusReason);
            window.ResultView->verticalScrollBar()->setValue(1);
            QCoreApplication::processEvents();
            QVERIFY(window.ResultView->hasFocus());
        }
        QWidget *cells = window.ResultView->viewport();
        // A repaint of parts of the table, cut across rows and columns: the grid lines end
        // where the parts end.
        const QRegion parts = QRegion(37, 25, 300, 60) + QRegion(cells->width() / 2, 90, 200, 41);
        const auto drawParts = [&] {
            QImage image(cells->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            cells->render(&image, QPoint(), parts);
            return image;
        };
        const QImage drawn = cells->grab().toImage();
        const QImage drawnParts = drawParts();
        auto *view = qobject_cast<TGridTableView *>(window.ResultView);
        QVERIFY(view);
        view->SetFilledGrid(false);
        window.ResultView->setItemDelegate(new QStyledItemDelegate(window.ResultView));
        const QImage byStyle = cells->grab().toImage();
        QCOMPARE(drawn.size(), byStyle.size());
        QVERIFY(drawn == byStyle);
        QVERIFY(drawnParts == drawParts());
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
    }

    // A load case that lacks a field says so in the language switched to.
    void languageSwitchRewordsWhatIsMissing()
    {
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
        TFindDriveWindow window(FCatalog);
        const QString chinese = window.CountLabel->text();
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        window.TranslateSelf();
        const TFindDriveWindow fresh(FCatalog);
        QCOMPARE(window.CountLabel->text(), fresh.CountLabel->text());
        QVERIFY(window.CountLabel->text() != chinese);
        TLanguageStore::Instance().Choose(QStringLiteral("cn"));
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

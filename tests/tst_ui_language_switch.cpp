// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The whole interface follows the language selector: a sizing taken to the chart, then
// every language of the selector and back to Simplified Chinese.

#include "app/uMain.h"
#include "app/uStepTabBar.h"
#include "app/uStepTabWidget.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uFitLabel.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uMouseReceiveLayer.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QAbstractButton>
#include <QChartView>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTabBar>
#include <QValueAxis>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

namespace {
const QLocale ChineseLocale(QLocale::Chinese, QLocale::China);
const QLocale EnglishLocale(QLocale::English, QLocale::UnitedStates);
const QString ReadoutFormat = QStringLiteral("时间：%ss  速度：%sm/s  加速度：%sm/s²");

// The selector's languages in its order, with the font each brings.
struct TChoice
{
    const char *code;
    const char *font;
};
constexpr TChoice Choices[] = {{"cn", "Microsoft YaHei"}, {"tw", "Microsoft JhengHei"},
                               {"eg", "Verdana"},         {"ru", "Verdana"},
                               {"hu", "Verdana"},         {"ua", "Verdana"},
                               {"rs", "Verdana"}};

// One shown text of the window: where it sits and what it says.
struct TCaption
{
    QWidget *owner = nullptr;
    QString text;
    bool translatable = true; // edits, prompts and editable lists keep their texts
};

// Every text the window shows, keyed by its place in the widget tree.
QMap<QString, TCaption> CaptionsOf(QWidget *root)
{
    QMap<QString, TCaption> out;
    int n = 0;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        const QString at = QStringLiteral("%1 %2 #%3").arg(w->metaObject()->className(), w->objectName()).arg(n++);
        if (auto *label = qobject_cast<QLabel *>(w))
            out.insert(at, {w, label->text()});
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            out.insert(at, {w, button->text()});
        else if (auto *group = qobject_cast<QGroupBox *>(w))
            out.insert(at, {w, group->title()});
        else if (auto *tabs = qobject_cast<QTabBar *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                out.insert(at + QStringLiteral(" tab%1").arg(i), {w, tabs->tabText(i)});
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            for (int i = 0; i < combo->count(); ++i)
                out.insert(at + QStringLiteral(" item%1").arg(i), {w, combo->itemText(i), !combo->isEditable()});
        else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
            out.insert(at + QStringLiteral(" text"), {w, edit->text(), false});
            out.insert(at + QStringLiteral(" prompt"), {w, edit->placeholderText(), false});
        }
    }
    return out;
}

QStringList ChartTexts(const TDataGraphsFrame *page)
{
    return {page->SpeedSeries->name(),    page->AcceleratedSpeedSeries->name(), page->LeftAxis->titleText(),
            page->RightAxis->titleText(), page->BottomAxis->titleText(),        page->ValueLabel->text()};
}

// Widths and font sizes that depend on the language, by selector index (0..6). The
// acceleration is a list one may type into, captioned by JiaSuDuCaptionLabel alone.
QList<int> LanguageLayoutOf(const TMainForm &form)
{
    const TConfigFrame *config = form.ConfigFrame;
    return {form.ResultFrame->ExportReportButton->width(),
            form.ResultFrame->DataGraphsButton->width(),
            form.TypeFrame->TypeLabel->font().pixelSize(),
            form.TypeFrame->TitleLabels[3]->font().pixelSize(),
            config->PositionLabel->width(),
            config->PosistionLayout->width(),
            config->YouXiaoXingChengLabelEditFrame->CaptionLabel->width(),
            config->ZuiDaSuDuLabelEditFrame->CaptionLabel->width(),
            config->DaoChengLabelEditFrame->CaptionLabel->width(),
            config->ZhiLiangLabelEditFrame->CaptionLabel->width(),
            config->JiaSuDuCaptionLabel->width(),
            config->DaochengLabel->width(),
            config->JianSuBiLabel->width(),
            config->CountLabel->width()};
}

QList<int> ExpectedLanguageLayout(int index)
{
    const int typeSize = ScaleFontToScreen(index <= 1 ? 16 : 15);
    const int titleSize = ScaleFontToScreen(index <= 1 ? 16 : 12);
    const int captions = index <= 1 ? 90 : 120;
    const int wide = index <= 1 ? 90 : index <= 3 ? 120 : 170;
    const int exportWidth[] = {100, 100, 200, 190, 280, 220, 220};
    const int graphsWidth[] = {114, 114, 200, 280, 240, 270, 270};
    const int positionLabel[] = {73, 73, 120, 120, 120, 80, 80};
    return {exportWidth[index],
            graphsWidth[index],
            typeSize,
            titleSize,
            positionLabel[index],
            index <= 1 ? 153 : 220,
            captions,
            wide,
            captions,
            captions,
            captions,
            captions,
            wide,
            captions};
}

// The first four entries are set as the table says. The parameter page widens a caption
// beyond the table where its text needs more room, so there the table is the least width.
void CompareLanguageLayout(const QList<int> &actual, const QList<int> &expected)
{
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        QVERIFY2(i < 4 ? actual[i] == expected[i] : actual[i] >= expected[i],
                 qPrintable(QStringLiteral("entry %1: %2, expected %3").arg(i).arg(actual[i]).arg(expected[i])));
}

// A widget as a failure names it: its name and its text.
QString Described(const QWidget *w)
{
    QString text;
    if (auto *label = qobject_cast<const QLabel *>(w))
        text = label->text();
    else if (auto *button = qobject_cast<const QAbstractButton *>(w))
        text = button->text();
    else if (auto *combo = qobject_cast<const QComboBox *>(w))
        text = combo->currentText();
    return QStringLiteral("%1 \"%2\"").arg(w->objectName(), text.left(30));
}

QString ReportText(QWebEngineView *view)
{
    QString text;
    bool done = false;
    view->page()->toPlainText([&](const QString &result) {
        text = result;
        done = true;
    });
    if (!QTest::qWaitFor([&] { return done; }, 10000))
        return QString();
    return text;
}
} // namespace

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

private:
    static bool ClickTile(TTypeFrame *page, const QString &caption)
    {
        for (TItemFrame *tile : page->ItemFrames())
            if (tile->isVisible() && tile->Caption() == caption) {
                QTest::mouseClick(tile, Qt::LeftButton, {}, QPoint(40, 40));
                return true;
            }
        return false;
    }

    // KBF50 on its wide rail, motor straight out; then to the parameter page.
    static void ChooseModel(TMainForm &form)
    {
        for (const char *caption : {"单轨丝杆型", "KBF50", "加宽导轨", "MS"})
            QVERIFY2(ClickTile(form.TypeFrame, QString::fromUtf8(caption)), caption);
        QTest::mouseClick(form.TypeFrame->NextStepButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 1);
    }

    // A load case that passes every check, calculated, then the chart opened and pointed at.
    static void SizeAndOpenTheChart(TMainForm &form)
    {
        ChooseModel(form);
        if (QTest::currentTestFailed())
            return;
        TConfigFrame *page = form.ConfigFrame;
        page->InstallPositionComboBox->setCurrentIndex(0);
        page->PianXinXLabelEditFrame->Edit->setText(QStringLiteral("0"));
        page->PianXinYLabelEditFrame->Edit->setText(QStringLiteral("0"));
        page->PianXinZLabelEditFrame->Edit->setText(QStringLiteral("10"));
        page->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("5"));
        page->DaochengComboBox->setCurrentIndex(page->DaochengComboBox->findText(QStringLiteral("10")));
        page->JiaSuDuComboEdit->setEditText(QStringLiteral("3"));
        page->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
        page->ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("500"));
        page->XianWeiChuanGanQiComboBox->setCurrentIndex(0);
        QTest::mouseClick(page->CaculateAllButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 2);
        QVERIFY(form.ResultFrame->DataGraphsButton->isVisible());

        QTest::mouseClick(form.ResultFrame->DataGraphsButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 3);
        TDataGraphsFrame *chart = form.DataGraphsFrame;
        QTRY_VERIFY(chart->PlotRect().width() > 100);
        // The chart ends where the calculation's single stroke ends.
        QVERIFY(std::abs(chart->SpeedSeries->points().constLast().x() - form.Caculate().YiGeXingChengShiJian) < 1e-9);
        const QPoint at(int(std::lround(chart->XOfTime(0.1))), int(chart->PlotRect().center().y()));
        QTest::mouseMove(chart->MouseMsgReceiveLayout, at + QPoint(0, 1));
        QTest::mouseMove(chart->MouseMsgReceiveLayout, at);
        QVERIFY(!chart->ValueLabel->text().contains(QStringLiteral("：-s")));
    }

private slots:
    void initTestCase()
    {
        InitProcessTexts();
        InstallFontSubstitutes();
        SetDecimalSeparatorOverride(QLatin1Char('.'));
    }

    void init() { TLanguageStore::Instance().Reset(); }

    // Through all seven languages with a report and the chart shown, then back.
    void everyLanguageAndBackRestoresEveryCaption()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SizeAndOpenTheChart(form);
        if (QTest::currentTestFailed())
            return;
        TDataGraphsFrame *chart = form.DataGraphsFrame;
        const QMap<QString, TCaption> chinese = CaptionsOf(&form);
        const TLanguageTable *chineseTable = TLanguageStore::Instance().ActiveTable();
        QVERIFY(chineseTable);
        const QStringList chineseChart = ChartTexts(chart);
        const QString chineseReport = form.Caculate().AllHtmlExportContent;
        const QList<int> chineseLayout = LanguageLayoutOf(form);
        QCOMPARE(chineseLayout, ExpectedLanguageLayout(0));
        const QRegularExpressionMatch readout =
            QRegularExpression(QStringLiteral("^时间：(.*)s  速度：(.*)m/s  加速度：(.*)m/s²$"))
                .match(chart->ValueLabel->text());
        QVERIFY(readout.hasMatch());
        const QStringList values{readout.captured(1), readout.captured(2), readout.captured(3)};

        for (int index : {1, 2, 3, 4, 5, 6, 0}) {
            const QString code = QString::fromLatin1(Choices[index].code);
            form.LangComboBox->setCurrentIndex(index);
            QCOMPARE(TLanguageStore::Instance().CurrentCode(), code);
            QCOMPARE(InterfaceFontName, QString::fromLatin1(Choices[index].font));
            const TLanguageTable *table = TLanguageStore::Instance().ActiveTable();
            QVERIFY(table);

            // Every caption the table covers shows the table's text; the others their source.
            const QMap<QString, TCaption> shown = CaptionsOf(&form);
            QCOMPARE(shown.keys(), chinese.keys());
            for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
                const TCaption &source = it.value();
                if (source.owner->property("varekKeepText").toBool() || source.owner == form.TypeFrame->TypeLabel)
                    continue; // composed by its page
                // The text behind the Chinese caption, as the switch finds it.
                bool found = false;
                QString key = chineseTable->KeyOf(source.text, &found);
                if (!found)
                    key = source.text;
                const QString value = table->Value(key, &found);
                const QString expected = !source.translatable ? source.text : found ? value : key;
                QVERIFY2(shown.value(it.key()).text == expected,
                         qPrintable(QStringLiteral("%1 %2: \"%3\" shows \"%4\", expected \"%5\"")
                                        .arg(code, it.key(), source.text, shown.value(it.key()).text, expected)));
            }

            // The pages' own texts: the chart's titles and readout, the designation line, the report.
            QCOMPARE(chart->SpeedSeries->name(), TranslateText(QStringLiteral("速度")));
            QCOMPARE(chart->BottomAxis->titleText(), TranslateText(QStringLiteral("时间")) + QStringLiteral("(s)"));
            QCOMPARE(chart->ValueLabel->text(), FormatMessage(ReadoutFormat, values));
            QVERIFY(form.TypeFrame->TypeLabel->text().contains(TranslateText(QStringLiteral("单轨丝杆型"))));
            QVERIFY(form.Caculate().AllHtmlExportContent.contains(TranslateText(QStringLiteral("型号："))));
            CompareLanguageLayout(LanguageLayoutOf(form), ExpectedLanguageLayout(index));
            if (QTest::currentTestFailed())
                return;
            for (QWidget *w :
                 {static_cast<QWidget *>(form.TabControl->tabBar()), static_cast<QWidget *>(chart->TopLabel)})
                QCOMPARE(w->font().family(), InterfaceFontName);
            QCOMPARE(chart->LeftAxis->titleFont().family(), InterfaceFontName);
            QCOMPARE(chart->Chart->chart()->legend()->font().family(), InterfaceFontName);
        }

        // Back in Simplified Chinese: the very texts of the start.
        const QMap<QString, TCaption> back = CaptionsOf(&form);
        for (auto it = chinese.cbegin(); it != chinese.cend(); ++it)
            QVERIFY2(back.value(it.key()).text == it.value().text,
                     qPrintable(QStringLiteral("%1: \"%2\" came back as \"%3\"")
                                    .arg(it.key(), it.value().text, back.value(it.key()).text)));
        QCOMPARE(ChartTexts(chart), chineseChart);
        QCOMPARE(form.Caculate().AllHtmlExportContent, chineseReport);
        QCOMPARE(LanguageLayoutOf(form), chineseLayout);
    }

    void noCaptionIsClipped_data()
    {
        QTest::addColumn<bool>("minimum");
        QTest::addColumn<QLocale>("start");
        QTest::addColumn<bool>("shrunkOnTheParameterPage"); // the window made small once a model is chosen
        const QLocale hungarian(QLocale::Hungarian, QLocale::Hungary);
        QTest::newRow("start size") << false << ChineseLocale << false;
        QTest::newRow("minimum size") << true << ChineseLocale << false;
        QTest::newRow("English, shrunk on the parameter page") << true << EnglishLocale << true;
        QTest::newRow("Hungarian, shrunk on the parameter page") << true << hungarian << true;
    }

    // Every caption, tile text and button of every page and of the search window shows
    // whole, and apart from its neighbours, in every language switched to at run time, at
    // the start size and at the smallest the window goes.
    void noCaptionIsClipped()
    {
        QFETCH(bool, minimum);
        QFETCH(QLocale, start);
        QFETCH(bool, shrunkOnTheParameterPage);
        TMainForm form(start, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const auto shrink = [&form] {
            form.resize(form.minimumSize());
            QTRY_COMPARE(form.frameGeometry().size(),
                         QSize(TMainForm::MinimumOuterWidth, TMainForm::MinimumOuterHeight));
        };
        if (minimum && !shrunkOnTheParameterPage)
            shrink();
        SizeAndOpenTheChart(form);
        if (QTest::currentTestFailed())
            return;
        if (shrunkOnTheParameterPage) {
            form.ShowStep(1);
            shrink();
        }
        const int startIndex = form.LangComboBox->currentIndex();
        // The search window, open while the language changes, is checked with the pages.
        QTest::keyClick(&form, Qt::Key_F, Qt::ControlModifier);
        QWidget *search = form.FindDriveWindow();
        QVERIFY(search && search->isVisible());
        QStringList clipped;
        // The start language as it is, then every language switched to.
        for (int index : {startIndex, 0, 1, 2, 3, 4, 5, 6}) {
            form.LangComboBox->setCurrentIndex(index);
            const QString code = QString::fromLatin1(Choices[index].code);
            for (int page = 0; page <= form.TabControl->count(); ++page) {
                QWidget *shown = search;
                QString where = code + QStringLiteral(" search window");
                if (page < form.TabControl->count()) {
                    form.TabControl->setCurrentIndex(page);
                    shown = form.TabControl->widget(page);
                    where = code + QStringLiteral(" page ") + QString::number(page);
                }
                QTest::qWait(20);
                const auto note = [&](QWidget *w, const QString &text, int room, int needed) {
                    if (needed > room)
                        clipped << QStringLiteral("%1 %2 \"%3\": %4 < %5")
                                       .arg(where, w->objectName(), text)
                                       .arg(room)
                                       .arg(needed);
                };
                QList<QWidget *> texts; // shown captions, buttons and inputs, to check they stay apart
                for (QWidget *w : shown->findChildren<QWidget *>()) {
                    if (!w->isVisibleTo(shown->window()) || w->width() <= 0)
                        continue;
                    if ((qobject_cast<QLabel *>(w) && !static_cast<QLabel *>(w)->text().isEmpty()) ||
                        qobject_cast<QPushButton *>(w) || qobject_cast<QComboBox *>(w) ||
                        (qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w->parentWidget())))
                        texts << w;
                    // A fitting label draws with the font that fits, wrapping only between words.
                    bool wrapped = false;
                    auto *fitting = qobject_cast<TFitLabel *>(w);
                    const QFontMetrics metrics(fitting ? fitting->FittedFont(&wrapped) : w->font());
                    if (wrapped)
                        continue;
                    if (auto *label = qobject_cast<QLabel *>(w)) {
                        if (!label->wordWrap() && label->textFormat() != Qt::RichText &&
                            !label->text().contains(QLatin1Char('\n')))
                            note(w, label->text(), label->contentsRect().width(),
                                 metrics.horizontalAdvance(label->text()));
                    } else if (auto *button = qobject_cast<QPushButton *>(w)) {
                        note(w, button->text(), button->width() - 2, metrics.horizontalAdvance(button->text()));
                    } else if (auto *group = qobject_cast<QGroupBox *>(w)) {
                        note(w, group->title(), group->width() - 16, metrics.horizontalAdvance(group->title()));
                    }
                }
                // Where each draws (a label only its text, placed by its alignment), and how
                // much of it the page shows: its containers and a scroll box's view cut it.
                const QRect pageRect(QPoint(0, 0), shown->size());
                const auto drawnRect = [&](QWidget *w) {
                    QRect r(w->mapTo(shown, QPoint(0, 0)), w->size());
                    if (auto *label = qobject_cast<QLabel *>(w); label && label->pixmap().isNull()) {
                        const QRect inside = label->contentsRect().translated(r.topLeft());
                        const QSize text =
                            label->fontMetrics()
                                .boundingRect(inside, int(label->alignment()) | Qt::TextWordWrap * label->wordWrap(),
                                              label->text())
                                .size();
                        r = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                                text.boundedTo(inside.size()), inside);
                    }
                    return r;
                };
                const auto visibleRect = [&](QWidget *w) {
                    QRect r = drawnRect(w);
                    for (QWidget *p = w->parentWidget(); p && p != shown; p = p->parentWidget())
                        r &= QRect(p->mapTo(shown, QPoint(0, 0)), p->size());
                    return r & pageRect;
                };
                for (QWidget *w : texts) {
                    // A caption cut sideways by the container it sits in ("Loading positior").
                    auto *label = qobject_cast<QLabel *>(w);
                    if (!label || label->wordWrap() || !label->pixmap().isNull())
                        continue;
                    const QRect drawn = drawnRect(w);
                    const QRect seen = visibleRect(w);
                    if (!seen.isEmpty() && seen.height() == drawn.height() && seen.width() < drawn.width())
                        clipped << QStringLiteral("%1 %2 cut by its container: %3 of %4 shown")
                                       .arg(where, Described(w))
                                       .arg(seen.width())
                                       .arg(drawn.width());
                }
                for (int a = 0; a < texts.size(); ++a)
                    for (int b = a + 1; b < texts.size(); ++b) {
                        const QRect overlap = visibleRect(texts[a]) & visibleRect(texts[b]);
                        if (!overlap.isEmpty() && !texts[a]->isAncestorOf(texts[b]) &&
                            !texts[b]->isAncestorOf(texts[a]))
                            clipped << QStringLiteral("%1: %2 and %3 overlap")
                                           .arg(where, Described(texts[a]), Described(texts[b]));
                    }
            }
            auto *tabs = qobject_cast<TStepTabBar *>(form.TabControl->tabBar());
            QVERIFY(tabs);
            for (int i = 0; i < tabs->count(); ++i)
                if (QFontMetrics(tabs->TabFont(i)).horizontalAdvance(tabs->tabText(i)) > tabs->tabRect(i).width() - 2)
                    clipped
                        << QStringLiteral("%1 tab %2").arg(QString::fromLatin1(Choices[index].code), tabs->tabText(i));
        }
        for (const QString &entry : clipped)
            qWarning("%s", qPrintable(entry));
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("\n"))));
    }

    // The later pages are built after the first frame, possibly after a switch: built
    // then, they look exactly as if they had been there when the language changed.
    void pagesBuiltAfterASwitchMatchSwitchedPages_data()
    {
        QTest::addColumn<QLocale>("start");
        QTest::addColumn<int>("index");
        QTest::newRow("Chinese to Magyar") << ChineseLocale << 4;
        QTest::newRow("Chinese to traditional") << ChineseLocale << 1;
        QTest::newRow("English to Srpski") << EnglishLocale << 6;
    }

    void pagesBuiltAfterASwitchMatchSwitchedPages()
    {
        QFETCH(QLocale, start);
        QFETCH(int, index);
        // One window at a time: the interface font is the application's.
        const auto snapshot = [](TMainForm &form) {
            QMap<QString, QString> texts;
            const QMap<QString, TCaption> captions = CaptionsOf(&form);
            for (auto it = captions.cbegin(); it != captions.cend(); ++it)
                texts.insert(it.key(), it.value().text);
            // Controls without a font of their own follow the application's font; in a
            // test without a running loop they keep the one of their creation. Drop-down
            // lists are windows of their own and follow it too (checked below).
            // Tiles have unique names: controls are known by their place in the tree.
            QStringList fonts;
            int n = 0;
            for (QWidget *w : form.findChildren<QWidget *>())
                if (w->testAttribute(Qt::WA_SetFont) && !w->inherits("QComboBoxListView"))
                    fonts << QStringLiteral("%1 #%2: %3")
                                 .arg(w->metaObject()->className())
                                 .arg(n++)
                                 .arg(w->font().toString());
            TDataGraphsFrame *chart = form.DataGraphsFrame;
            return std::make_tuple(texts, fonts, LanguageLayoutOf(form), ChartTexts(chart),
                                   chart->LeftAxis->titleFont().toString());
        };
        auto switched = std::make_unique<TMainForm>(start, QStringList{"prog"});
        switched->BuildStepPages();
        switched->LangComboBox->setCurrentIndex(index);
        const auto expected = snapshot(*switched);
        switched.reset();
        TLanguageStore::Instance().Reset();

        TMainForm late(start, {"prog"});
        QVERIFY(!late.ConfigFrame);
        late.LangComboBox->setCurrentIndex(index);
        late.BuildStepPages();
        const auto shown = snapshot(late);
        for (QWidget *page : {static_cast<QWidget *>(late.ConfigFrame), static_cast<QWidget *>(late.ResultFrame),
                              static_cast<QWidget *>(late.DataGraphsFrame)})
            for (QWidget *w : page->findChildren<QWidget *>())
                QVERIFY2(w->font().family() == InterfaceFontName,
                         qPrintable(QStringLiteral("%1 %2: %3")
                                        .arg(w->metaObject()->className(), w->objectName(), w->font().family())));
        QCOMPARE(std::get<0>(shown), std::get<0>(expected));
        QCOMPARE(std::get<1>(shown), std::get<1>(expected));
        QCOMPARE(std::get<2>(shown), std::get<2>(expected));
        QCOMPARE(std::get<3>(shown), std::get<3>(expected));
        QCOMPARE(std::get<4>(shown), std::get<4>(expected));
    }

    // A tile makes its caption when its level is first reached, possibly after a switch:
    // it then reads as a tile that was there when the language changed.
    void tilesShownAfterASwitchMatchSwitchedTiles()
    {
        const auto madeTiles = [](const TMainForm &form) {
            QStringList out;
            for (const TItemFrame *tile : form.TypeFrame->ItemFrames())
                if (tile->HasParts())
                    out << QStringLiteral("%1: \"%2\" %3")
                               .arg(tile->Caption(), tile->CaptionLabel->text(), tile->CaptionLabel->font().toString());
            return out;
        };
        auto switched = std::make_unique<TMainForm>(ChineseLocale, QStringList{"prog"});
        switched->show();
        QVERIFY(QTest::qWaitForWindowExposed(switched.get()));
        for (const char *caption : {"单轨丝杆型", "KBF50"}) // up to the variants, which translate
            QVERIFY(ClickTile(switched->TypeFrame, QString::fromUtf8(caption)));
        switched->LangComboBox->setCurrentIndex(4); // Magyar
        const QStringList expected = madeTiles(*switched);
        switched.reset();
        TLanguageStore::Instance().Reset();

        TMainForm late(ChineseLocale, {"prog"});
        late.show();
        QVERIFY(QTest::qWaitForWindowExposed(&late));
        late.LangComboBox->setCurrentIndex(4);
        for (const char *caption : {"单轨丝杆型", "KBF50"})
            QVERIFY(ClickTile(late.TypeFrame, QString::fromUtf8(caption)));
        QCOMPARE(madeTiles(late), expected);
        QVERIFY(expected.join(QString()).contains(TranslateText(QStringLiteral("加宽导轨"))));
    }

    // The report view shows the report of the new language without a new calculation.
    void shownReportFollowsTheLanguage()
    {
        TMainForm form(ChineseLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        SizeAndOpenTheChart(form);
        if (QTest::currentTestFailed())
            return;
        QTest::mouseClick(form.DataGraphsFrame->PreSetupButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 2);
        auto *view = qobject_cast<QWebEngineView *>(form.ResultFrame->WebBrowser);
        QVERIFY(view);
        QTRY_VERIFY_WITH_TIMEOUT(ReportText(view).contains(QStringLiteral("型号：")), 10000);
        form.LangComboBox->setCurrentIndex(4); // Magyar
        const QString label = TranslateText(QStringLiteral("型号："));
        QVERIFY(label != QStringLiteral("型号："));
        QTRY_VERIFY_WITH_TIMEOUT(ReportText(view).contains(label), 10000);
        QVERIFY(!ReportText(view).contains(QStringLiteral("型号：")));
        QCOMPARE(form.TabControl->currentIndex(), 2);
    }

    // A message already in the parameter page's top line follows the switch.
    void redMessageFollowsToMagyar()
    {
        TMainForm form(EnglishLocale, {"prog"});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.LangComboBox->currentIndex(), 2);
        ChooseModel(form);
        if (QTest::currentTestFailed())
            return;
        TConfigFrame *page = form.ConfigFrame;
        QTest::mouseClick(page->CaculateAllButton, Qt::LeftButton);
        QCOMPARE(form.TabControl->currentIndex(), 1);
        QCOMPARE(page->TopLabel->text(), QStringLiteral("Please select the mounting direction"));
        QTRY_COMPARE(page->TopLabelColour(), QColor(0xFF, 0x00, 0x00));

        form.LangComboBox->setCurrentIndex(4);
        QCOMPARE(page->TopLabel->text(), QStringLiteral("Kérem válasszon beépítési irányt"));
        QCOMPARE(page->TopLabelColour(), QColor(0xFF, 0x00, 0x00));
        form.LangComboBox->setCurrentIndex(0);
        QCOMPARE(page->TopLabel->text(), QStringLiteral("请选择安装方向"));
    }
};

QTEST_MAIN(TestLanguageSwitch)
#include "tst_ui_language_switch.moc"

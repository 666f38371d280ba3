// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The parameter page: preparing for a model, moving between inputs, the acceleration
// field, the input checks and the calculation.

#include "app/uCaptionTranslator.h"
#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "catalog/Catalog.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uPictureBox.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVariantAnimation>
#include <QtTest>

namespace {
// The first catalog path of a series (and variant and motor direction, when given), as
// the selection page leaves it in the record.
bool SelectModel(TCaculate &record, const TCatalog &catalog, const QString &series, const QString &variant = {},
                 const QString &motor = {})
{
    // Walks the catalog's paths in their own order and takes the first match: B holds the series
    // caption, C the variant and E the motor direction, and an empty filter matches anything.
    // ChooseModel then writes the path into the record.
    for (const TCatalogPath &path : catalog.Paths()) {
        if (GetNodeCaption(path.B) != series)
            continue;
        if (!variant.isEmpty() && GetNodeCaption(path.C) != variant)
            continue;
        if (!motor.isEmpty() && GetNodeCaption(path.E) != motor)
            continue;
        ChooseModel(record, path);
        return true;
    }
    // No path matched; TPage turns this into a fatal error.
    return false;
}

// The items of a combo box as texts, in order, so that whole lists can be compared.
QStringList ItemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A page in a shown, active window, so that the focus moves as for a user.
struct TPage
{
    // Declared before page so that they are constructed first: the page is built on record, and
    // members are initialised in declaration order.
    TCaculate record;
    TCatalog catalog;
    TConfigFrame page{record};

    // Shows and activates the window so that focus and key events behave as they do for a user;
    // the model is chosen in the record before PrepareForModel reads it.
    explicit TPage(const QString &series = QStringLiteral("KBF50"), const QString &variant = {},
                   const QString &motor = {})
    {
        page.resize(1200, 640);
        page.show();
        page.activateWindow();
        // qFatal ends the whole test run, because a constructor cannot fail a test with QVERIFY.
        if (!SelectModel(record, catalog, series, variant, motor))
            qFatal("series not in the catalog");
        page.PrepareForModel();
    }

    // A complete load case that KBF50 carries.
    void FillValidLoadCase()
    {
        // Index 0 is the first position the model offers: 水平 for KBF50, and the only item for
        // NRW60.
        page.InstallPositionComboBox->setCurrentIndex(0);
        page.PianXinXLabelEditFrame->Edit->setText(QStringLiteral("0"));
        page.PianXinYLabelEditFrame->Edit->setText(QStringLiteral("0"));
        page.PianXinZLabelEditFrame->Edit->setText(QStringLiteral("10"));
        page.ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("5"));
        // Set as edit text, so the value does not depend on whether 2 is among the model's
        // presets.
        page.JiaSuDuComboEdit->setEditText(QStringLiteral("2"));
        page.YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
        // In mm/s; a successful calculation stores 0.1 in the record.
        page.ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("100"));
        // The sensor list reads 无, 1, 2, 3, so index 2 means two sensors. The lead is not touched
        // and stays as PrepareForModel left it.
        page.XianWeiChuanGanQiComboBox->setCurrentIndex(2);
    }

    QString TopText() const { return page.TopLabel->text(); }
};

// Counts the menus that open anywhere in the program.
class TMenuWatcher : public QObject
{
public:
    // Number of menu show events seen since the filter was installed.
    int Shown = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show && qobject_cast<QMenu *>(watched))
            ++Shown;
        return false;
    }
};

// True once the fade toward red has started: right after the click the colour is still near its
// grey start, so the end value and the running state are checked instead.
bool IsMessageRed(const TConfigFrame &page)
{
    return page.TopLabelFontColorAnimation->endValue().value<QColor>() == QColor(Qt::red) &&
           page.TopLabelFontColorAnimation->state() == QAbstractAnimation::Running;
}
} // namespace

// Each test builds its own page; only the process texts and the language are set once for all
// tests.
class TestConfigFrame : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Reset puts the source language in place, so every expected message below is the Chinese
        // text.
        InitProcessTexts();
        TLanguageStore::Instance().Reset();
    }

    // A page that never went through PrepareForModel: no position, an empty acceleration field
    // with its hint, ratio 1, no sensor choice, and the prompt in grey.
    void freshPageIsEmpty()
    {
        TCaculate record;
        TConfigFrame page(record);
        QCOMPARE(page.TopLabel->text(), QStringLiteral("请输入参数"));
        QCOMPARE(page.TopLabelColour(), QColor(0x6B, 0x6B, 0x6B));
        QCOMPARE(page.InstallPositionComboBox->currentIndex(), -1);
        QCOMPARE(page.JiaSuDuComboEdit->currentText(), QString());
        QCOMPARE(page.JiaSuDuComboEdit->lineEdit()->placeholderText(), QStringLiteral("请选择或者输入数字"));
        QCOMPARE(page.JianSuBiComboBox->currentText(), QStringLiteral("1"));
        QCOMPARE(ItemsOf(page.XianWeiChuanGanQiComboBox),
                 (QStringList{QStringLiteral("无"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
        QCOMPARE(page.XianWeiChuanGanQiComboBox->currentIndex(), -1);
        QVERIFY(page.ZhiLiangLabelEditFrame->Edit->text().isEmpty());
    }

    // NRE60/NRF60 is a belt drive with one lead, KBF110 a screw drive with four leads, and NRW60
    // offers only the vertical position; each stroke unit shows that model's upper bound.
    void prepareForModel_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("fixedLead"); // empty when the leads are listed
        QTest::addColumn<QStringList>("leads"); // the list, when there is one
        QTest::addColumn<QStringList>("presets");
        QTest::addColumn<bool>("ratioShown");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<QString>("strokeUnit");

        const QStringList all = {QStringLiteral("水平"), QStringLiteral("侧挂"), QStringLiteral("垂直"),
                                 QStringLiteral("倒挂")};
        const QStringList belt = {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")};
        const QStringList screw = {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")};
        QTest::newRow("one-lead belt NRE60") << "NRE60/NRF60"
                                             << "130" << QStringList() << belt << true << all << "mm(0<value<=4000)";
        QTest::newRow("four-lead screw KBF110")
            << "KBF110"
            << "" << QStringList{"5", "10", "16", "20"} << screw << false << all << "mm(0<value<=1050)";
        QTest::newRow("NRW60 mounts vertically")
            << "NRW60"
            << "100" << QStringList() << belt << true << QStringList{QStringLiteral("垂直")} << "mm(0<value<=4000)";
    }

    void prepareForModel()
    {
        QFETCH(QString, series);
        QFETCH(QString, fixedLead);
        QFETCH(QStringList, leads);
        QFETCH(QStringList, presets);
        QFETCH(bool, ratioShown);
        QFETCH(QStringList, positions);
        QFETCH(QString, strokeUnit);

        // Exactly one lead control is visible: the read-only field for a single lead, the list for
        // several.
        TPage p(series);
        TConfigFrame &page = p.page;
        QCOMPARE(page.DaoChengLabelEditFrame->isVisible(), !fixedLead.isEmpty());
        QCOMPARE(page.DaoChengLayout->isVisible(), fixedLead.isEmpty());
        if (fixedLead.isEmpty()) {
            QCOMPARE(ItemsOf(page.DaochengComboBox), leads);
            // A listed lead starts on its first item.
            QCOMPARE(page.DaochengComboBox->currentText(), leads.first());
        } else {
            QCOMPARE(page.DaoChengLabelEditFrame->Edit->text(), fixedLead);
            // A fixed lead can be neither edited nor focused, so moving between inputs passes over
            // it.
            QVERIFY(page.DaoChengLabelEditFrame->Edit->isReadOnly());
            QCOMPARE(page.DaoChengLabelEditFrame->Edit->focusPolicy(), Qt::NoFocus);
        }
        QCOMPARE(ItemsOf(page.JiaSuDuComboEdit), presets);
        QCOMPARE(page.JianSuBiLayout->isVisible(), ratioShown);
        QCOMPARE(ItemsOf(page.InstallPositionComboBox), positions);
        // A model with a single position has it chosen and its list disabled; every other model
        // starts with no position.
        const bool nrw60 = series == QStringLiteral("NRW60");
        QCOMPARE(page.InstallPositionComboBox->currentIndex(), nrw60 ? 0 : -1);
        QCOMPARE(page.InstallPositionComboBox->isEnabled(), !nrw60);
        QCOMPARE(page.YouXiaoXingChengLabelEditFrame->UnitLabel->text(), strokeUnit);

        // The group stacks mass, the visible lead control, acceleration, stroke.
        QWidget *lead = fixedLead.isEmpty() ? page.DaoChengLayout : static_cast<QWidget *>(page.DaoChengLabelEditFrame);
        // The order is checked through the top edges of the widgets.
        const int mass = page.ZhiLiangLabelEditFrame->geometry().top();
        QVERIFY(mass < lead->geometry().top());
        QVERIFY(lead->geometry().top() < page.JiaSuDuLayout->geometry().top());
        QVERIFY(page.JiaSuDuLayout->geometry().top() < page.YouXiaoXingChengLabelEditFrame->geometry().top());
    }

    // The page offers exactly what the product rules of the core offer, for every path.
    void pageOffersWhatTheCoreOffers()
    {
        // Cross-checks every path against the core: the offered leads, the shared ratio list, the
        // ratio row shown only for belt drives, and the positions. The count check keeps an empty
        // catalog from passing the loop without testing anything.
        TPage p;
        const QList<TCatalogPath> paths = p.catalog.Paths();
        QVERIFY(paths.size() > 100);
        for (const TCatalogPath &path : paths) {
            ChooseModel(p.record, path);
            p.page.PrepareForModel();
            const QString where = path.Captions().join(QLatin1Char('|'));
            QStringList leads;
            for (double lead : p.record.OfferedLeads())
                leads << QString::number(lead);
            QVERIFY2(!leads.isEmpty(), qPrintable(where));
            const bool listed = p.page.DaoChengLayout->isVisible();
            // The list appears only when more than one lead is offered; with one, its text stands
            // in the read-only field.
            QCOMPARE(listed, leads.size() > 1);
            QCOMPARE(listed ? ItemsOf(p.page.DaochengComboBox)
                            : QStringList{p.page.DaoChengLabelEditFrame->Edit->text()},
                     leads);
            QCOMPARE(ItemsOf(p.page.JianSuBiComboBox), OfferedReductionRatioTexts());
            QVERIFY2(p.page.JianSuBiLayout->isVisible() == p.record.IsBeltDrive(), qPrintable(where));
            QStringList positions;
            for (TInstallPosition position : OfferedInstallPositions(path))
                positions << TCaculate::GetInstallPositionName(position);
            QCOMPARE(ItemsOf(p.page.InstallPositionComboBox), positions);
        }
    }

    // Each position index selects its own drawing. NRW60, whose single position is chosen at once,
    // shows a drawing without any selection.
    void installationDrawings()
    {
        TPage p(QStringLiteral("KBF50"));
        QVERIFY(!p.page.InstallPositionImage->HasPicture()); // cleared until a position is chosen
        const char *drawings[] = {"PngImage_vert", "PngImage_slide", "PngImage_hori", "PngImage_upside"};
        for (int i = 0; i < 4; ++i) {
            p.page.InstallPositionComboBox->setCurrentIndex(i);
            QCOMPARE(p.page.InstallPositionImage->PictureName(), QString::fromLatin1(drawings[i]));
        }
        TPage nrw60(QStringLiteral("NRW60"));
        QCOMPARE(nrw60.page.InstallPositionImage->PictureName(), QStringLiteral("PngImage_hori"));
    }

    void reenteringKeepsInputsAndClearsThePosition()
    {
        TPage p(QStringLiteral("NRE60/NRF60"));
        p.FillValidLoadCase();
        p.page.JiaSuDuComboEdit->setEditText(QStringLiteral("7"));
        // Index 3 of the ratio list, whose text is "3".
        p.page.JianSuBiComboBox->setCurrentIndex(3);

        // Another belt drive: presets and the typed acceleration stay.
        QVERIFY(SelectModel(p.record, p.catalog, QStringLiteral("NRE80/NRF80")));
        p.page.PrepareForModel();
        // NRE80/NRF80 offers the same belt presets, and the typed 7 is kept even though it is none
        // of them.
        QCOMPARE(ItemsOf(p.page.JiaSuDuComboEdit), (QStringList{"3", "5", "10"}));
        QCOMPARE(p.page.JiaSuDuComboEdit->currentText(), QStringLiteral("7"));
        QCOMPARE(p.page.InstallPositionComboBox->currentIndex(), -1);

        // A screw drive: the presets change, the typed text stays, the ratio row goes.
        QVERIFY(SelectModel(p.record, p.catalog, QStringLiteral("KBF110")));
        p.page.PrepareForModel();
        QCOMPARE(ItemsOf(p.page.JiaSuDuComboEdit), (QStringList{"2", "3", "5"}));
        QCOMPARE(p.page.JiaSuDuComboEdit->currentText(), QStringLiteral("7"));
        QVERIFY(!p.page.JianSuBiLayout->isVisible());
        QCOMPARE(p.page.ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("5"));
        QCOMPARE(p.page.ZuiDaSuDuLabelEditFrame->Edit->text(), QStringLiteral("100"));
        // The hidden ratio list keeps what was chosen for the belt drive; a screw drive
        // has no reduction stage and is sized with ratio 1.
        QCOMPARE(p.page.JianSuBiComboBox->currentText(), QStringLiteral("3"));
        // Whatever the hidden list shows, the calculation copies ratio 1 for the screw drive.
        p.page.InstallPositionComboBox->setCurrentIndex(0);
        p.page.CaculateAllButtonClick();
        QCOMPARE(p.record.JianSuBi, 1.0);
    }

    // Enter (either key) and Down move to the next input, Up to the previous one; Up on the first
    // input and Enter on the last leave the focus where it is, and other keys do not move it. The
    // fixed lead of NRE60/NRF60 is not in the chain: mass goes straight to acceleration.
    void keyMoves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("to"); // empty: the focus stays

        QTest::newRow("Dx Enter") << "Dx" << int(Qt::Key_Return) << "Dy";
        QTest::newRow("Dx Up") << "Dx" << int(Qt::Key_Up) << "";
        QTest::newRow("Dy Down") << "Dy" << int(Qt::Key_Down) << "Dz";
        QTest::newRow("Dy Up") << "Dy" << int(Qt::Key_Up) << "Dx";
        QTest::newRow("Dz keypad Enter") << "Dz" << int(Qt::Key_Enter) << "mass";
        QTest::newRow("Dz Up") << "Dz" << int(Qt::Key_Up) << "Dy";
        QTest::newRow("mass Enter") << "mass" << int(Qt::Key_Return) << "acceleration";
        QTest::newRow("mass Up") << "mass" << int(Qt::Key_Up) << "Dz";
        QTest::newRow("acceleration Enter") << "acceleration" << int(Qt::Key_Return) << "stroke";
        QTest::newRow("acceleration Down") << "acceleration" << int(Qt::Key_Down) << "stroke";
        QTest::newRow("acceleration Up") << "acceleration" << int(Qt::Key_Up) << "mass";
        QTest::newRow("stroke Enter") << "stroke" << int(Qt::Key_Return) << "speed";
        QTest::newRow("stroke Up") << "stroke" << int(Qt::Key_Up) << "acceleration";
        QTest::newRow("speed Enter") << "speed" << int(Qt::Key_Return) << "";
        QTest::newRow("speed Up") << "speed" << int(Qt::Key_Up) << "stroke";
        QTest::newRow("other key") << "Dx" << int(Qt::Key_Left) << "";
    }

    void keyMoves()
    {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(QString, to);
        TPage p(QStringLiteral("NRE60/NRF60"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        // The names used by the data rows; the acceleration entry is the combo box, whose text
        // lives in its line edit.
        const QMap<QString, QWidget *> inputs = {
            {"Dx", p.page.PianXinXLabelEditFrame->Edit},     {"Dy", p.page.PianXinYLabelEditFrame->Edit},
            {"Dz", p.page.PianXinZLabelEditFrame->Edit},     {"mass", p.page.ZhiLiangLabelEditFrame->Edit},
            {"acceleration", p.page.JiaSuDuComboEdit},       {"stroke", p.page.YouXiaoXingChengLabelEditFrame->Edit},
            {"speed", p.page.ZuiDaSuDuLabelEditFrame->Edit},
        };
        const auto editOf = [](QWidget *input) {
            auto *combo = qobject_cast<QComboBox *>(input);
            return combo ? combo->lineEdit() : qobject_cast<QLineEdit *>(input);
        };
        // Every field holds the same text, so the selection check below does not depend on which
        // field is reached.
        for (QWidget *input : inputs)
            editOf(input)->setText(QStringLiteral("7"));
        QWidget *start = inputs.value(from);
        start->setFocus();
        QVERIFY(start->hasFocus());
        // The key goes to whichever widget has the focus, which for the combo box may be its line
        // edit.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QWidget *expected = to.isEmpty() ? start : inputs.value(to);
        QVERIFY2(
            expected->hasFocus(),
            qPrintable(QStringLiteral("focus on %1")
                           .arg(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "none")));
        if (to.isEmpty())
            return;
        // Reached by a key, the field's text is selected: typing replaces it.
        QCOMPARE(editOf(expected)->selectedText(), QStringLiteral("7"));
        // Typing 3 replaces the whole selected 7, which shows that the selection came with the
        // move.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_3);
        QCOMPARE(editOf(expected)->text(), QStringLiteral("3"));
    }

    // Enter commits the field it leaves: "-12a" loses the minus sign and the letter, "1,5" becomes
    // 1.5, and each time the focus goes on to the next input.
    void enterCommitsTheFieldItLeaves()
    {
        TPage p;
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        p.page.ZhiLiangLabelEditFrame->Edit->setFocus();
        QTest::keyClicks(p.page.ZhiLiangLabelEditFrame->Edit, QStringLiteral("-12a"));
        QTest::keyClick(p.page.ZhiLiangLabelEditFrame->Edit, Qt::Key_Return);
        QCOMPARE(p.page.ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("12"));
        QVERIFY(p.page.JiaSuDuComboEdit->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,5"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(p.page.JiaSuDuComboEdit->currentText(), QStringLiteral("1.5"));
        QVERIFY(p.page.YouXiaoXingChengLabelEditFrame->Edit->hasFocus());
    }

    // KBF50 is a screw drive, so the presets are 2, 3 and 5, and index 2 is "5".
    void accelerationField()
    {
        TPage p(QStringLiteral("KBF50"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        QComboBox *acceleration = p.page.JiaSuDuComboEdit;

        // A preset passes the filter unchanged.
        acceleration->setCurrentIndex(2);
        QCOMPARE(acceleration->currentText(), QStringLiteral("5"));

        // The wheel never steps through the presets; neither do the arrow keys.
        QWheelEvent wheel(QPointF(5, 5), acceleration->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(acceleration->lineEdit(), &wheel);
        QCOMPARE(acceleration->currentText(), QStringLiteral("5"));
        acceleration->setFocus();
        QTest::keyClick(acceleration, Qt::Key_Up);
        QCOMPARE(acceleration->currentText(), QStringLiteral("5"));

        // The first click after the focus arrives selects all; the next places the caret.
        p.page.ZhiLiangLabelEditFrame->Edit->setFocus();
        acceleration->setEditText(QStringLiteral("2.5"));
        QLineEdit *edit = acceleration->lineEdit();
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QVERIFY(acceleration->hasFocus());
        QCOMPARE(edit->selectedText(), QStringLiteral("2.5"));
        QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(4, edit->height() / 2));
        QVERIFY(!edit->hasSelectedText());

        // Typed text waits for its commit, then loses what is not a number.
        QTest::keyClicks(acceleration, QStringLiteral("x"));
        p.page.ZuiDaSuDuLabelEditFrame->Edit->setFocus();
        QCOMPARE(acceleration->currentText(), QStringLiteral("2.5"));
        QCOMPARE(acceleration->count(), 3); // nothing typed is added to the presets
    }

    // Seven edit rows plus the acceleration combo box and its line edit make nine inputs; each
    // receives a context-menu event directly and must open no menu.
    void noContextMenuOnAnyInput()
    {
        TPage p;
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        QList<QWidget *> inputs;
        for (TLabelEditFrame *row : p.page.findChildren<TLabelEditFrame *>())
            inputs << row->Edit;
        inputs << p.page.JiaSuDuComboEdit << p.page.JiaSuDuComboEdit->lineEdit();
        QCOMPARE(inputs.size(), 9);
        TMenuWatcher watcher;
        qApp->installEventFilter(&watcher);
        for (QWidget *input : inputs) {
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), input->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(input, &event);
            QCoreApplication::processEvents();
            QVERIFY2(watcher.Shown == 0, qPrintable(input->objectName()));
        }
        // The watcher does see a menu where one opens.
        QLineEdit plain;
        plain.show();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), plain.mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(&plain, &event);
        QCoreApplication::processEvents();
        QCOMPARE(watcher.Shown, 1);
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    // The rows follow the order of the checks. focus names the input that should take the focus,
    // and emptyField says whether the refusal clears the record's result flag: it does for empty
    // text fields and the lead, not for position, acceleration or ratio.
    void inputChecks_data()
    {
        QTest::addColumn<int>("broken"); // which input is left out, in check order
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus"); // object whose focus is expected, empty for none
        QTest::addColumn<bool>("emptyField");

        QTest::newRow("1 position") << 1 << "请选择安装方向"
                                    << "" << false;
        QTest::newRow("2 Dx") << 2 << "请输入偏心x值"
                              << "Dx" << true;
        QTest::newRow("3 Dy") << 3 << "请输入偏心y值"
                              << "Dy" << true;
        QTest::newRow("4 Dz") << 4 << "请输入偏心z值"
                              << "Dz" << true;
        QTest::newRow("5 mass") << 5 << "请输入质量值"
                                << "mass" << true;
        QTest::newRow("6 acceleration") << 6 << "请输入加速度值"
                                        << "acceleration" << false;
        QTest::newRow("7 fixed lead") << 7 << "导程数据获取失败"
                                      << "" << true;
        QTest::newRow("8 stroke") << 8 << "请输入有效行程值"
                                  << "stroke" << true;
        QTest::newRow("9 speed") << 9 << "请输入最大速度值"
                                 << "speed" << true;
        QTest::newRow("10 ratio") << 10 << "请选择减速比"
                                  << "" << false;
    }

    void inputChecks()
    {
        QFETCH(int, broken);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QFETCH(bool, emptyField);

        // NRE40 has a fixed lead, so that every one of the ten checks can fail.
        TPage p(QStringLiteral("NRE40"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        p.FillValidLoadCase();
        TConfigFrame &page = p.page;
        const QMap<QString, QWidget *> inputs = {
            {"Dx", page.PianXinXLabelEditFrame->Edit},     {"Dy", page.PianXinYLabelEditFrame->Edit},
            {"Dz", page.PianXinZLabelEditFrame->Edit},     {"mass", page.ZhiLiangLabelEditFrame->Edit},
            {"acceleration", page.JiaSuDuComboEdit},       {"stroke", page.YouXiaoXingChengLabelEditFrame->Edit},
            {"speed", page.ZuiDaSuDuLabelEditFrame->Edit},
        };
        // Every check after the broken one fails too, so the first failing one must win.
        for (int check = broken; check <= 10; ++check) {
            switch (check) {
            case 1:
                page.InstallPositionComboBox->setCurrentIndex(-1);
                break;
            case 2:
                page.PianXinXLabelEditFrame->Edit->setText(QString());
                break;
            case 3:
                page.PianXinYLabelEditFrame->Edit->setText(QString());
                break;
            case 4:
                page.PianXinZLabelEditFrame->Edit->setText(QString());
                break;
            case 5:
                page.ZhiLiangLabelEditFrame->Edit->setText(QString());
                break;
            case 6:
                // Spaces alone count as no acceleration.
                page.JiaSuDuComboEdit->setEditText(QStringLiteral("  "));
                break;
            case 7:
                page.DaoChengLabelEditFrame->Edit->setText(QString());
                break;
            case 8:
                page.YouXiaoXingChengLabelEditFrame->Edit->setText(QString());
                break;
            case 9:
                page.ZuiDaSuDuLabelEditFrame->Edit->setText(QString());
                break;
            case 10:
                page.JianSuBiComboBox->setCurrentIndex(-1);
                break;
            }
        }
        // The focus starts on speed, or on Dx when speed is the expected target, so that a focus
        // move can be seen; for checks without a target the focus must stay where it started.
        QWidget *start =
            inputs.value(focus == QStringLiteral("speed") ? QStringLiteral("Dx") : QStringLiteral("speed"));
        start->setFocus();

        // Sentinels: the flag shows whether the refusal resets it, and the negative mass shows
        // that no input reached the record.
        p.record.CaculateAllHtmlResult = true;
        p.record.ZhiLiang = -42; // nothing may be copied
        page.CaculateAllButtonClick();

        QCOMPARE(p.TopText(), message);
        QVERIFY(IsMessageRed(page));
        QCOMPARE(p.record.ZhiLiang, -42.0);
        QCOMPARE(p.record.CaculateAllHtmlResult, !emptyField);
        QVERIFY((focus.isEmpty() ? start : inputs.value(focus))->hasFocus());
    }

    void messagesFollowTheLanguage()
    {
        // English from the resources is registered under "eg"; clicking with no position makes the
        // first check's message appear in that language.
        TLanguageStore::Instance().Register(QStringLiteral("eg"), LoadResourceText(QStringLiteral("en")));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        TPage p;
        p.page.CaculateAllButtonClick();
        const QString english = TranslateText(QStringLiteral("请选择安装方向"));
        // Reset only after the translation has been taken, and before the comparison, so that
        // later tests see the source language even when this one fails.
        TLanguageStore::Instance().Reset();
        QVERIFY(english != QStringLiteral("请选择安装方向"));
        QCOMPARE(p.TopText(), english);
    }

    void messageFadesToRed()
    {
        TPage p;
        p.page.CaculateAllButtonClick();
        QVariantAnimation *fade = p.page.TopLabelFontColorAnimation;
        // A fade of 300 ms on an InOutCubic curve from grey; the colour must then reach red within
        // two seconds.
        QCOMPARE(fade->duration(), 300);
        QCOMPARE(fade->easingCurve().type(), QEasingCurve::InOutCubic);
        QCOMPARE(fade->startValue().value<QColor>(), QColor(0x6B, 0x6B, 0x6B));
        QCOMPARE(fade->state(), QAbstractAnimation::Running);
        QTRY_COMPARE_WITH_TIMEOUT(p.page.TopLabelColour(), QColor(Qt::red), 2000);
    }

    void successfulCalculation()
    {
        // KBF50 with 加宽导轨 and motor direction MS; every input must land in the record in its
        // units, with speed 100 mm/s as 0.1 m/s, sensor index 2 as two sensors, and ratio 1 for
        // the screw drive.
        TPage p(QStringLiteral("KBF50"), QStringLiteral("加宽导轨"), QStringLiteral("MS"));
        p.FillValidLoadCase();
        p.page.DaochengComboBox->setCurrentIndex(1); // 10 mm
        p.page.CaculateAllButtonClick();

        QVERIFY2(p.record.CaculateAllHtmlResult, qPrintable(p.TopText()));
        // After a success the prompt returns to its grey source text.
        QCOMPARE(p.TopText(), QStringLiteral("请输入参数"));
        QCOMPARE(p.page.TopLabelColour(), QColor(0x6B, 0x6B, 0x6B));
        QVERIFY(!p.record.AllHtmlExportContent.isEmpty());
        QVERIFY(p.record.BenTiFuZaiJiSuanJieGuo > 0);
        QVERIFY(p.record.DianJiXuYaoNiuJu > 0);
        QCOMPARE(p.record.InstallPosition, TInstallPosition::Horizontal);
        QCOMPARE(p.record.PianXinZ, 10.0);
        QCOMPARE(p.record.ZhiLiang, 5.0);
        QCOMPARE(p.record.JiaSuDu, 2.0);
        QCOMPARE(p.record.DaoCheng, 10.0);
        QCOMPARE(p.record.YouXiaoXingCheng, 300.0);
        QCOMPARE(p.record.JianSuBi, 1.0);
        QCOMPARE(p.record.ZuiDaSuDu, 0.1);
        QCOMPARE(p.record.XianWeiChuanGanQi, 2);
    }

    void copiedValues_data()
    {
        QTest::addColumn<int>("sensorIndex");
        QTest::addColumn<int>("sensors");
        QTest::addColumn<QString>("stroke");
        QTest::addColumn<double>("strokeValue");
        // Sensor index −1 (none chosen) and 0 (无) both give 0 sensors; index n gives n.
        QTest::newRow("no sensor chosen") << -1 << 0 << "300" << 300.0;
        QTest::newRow("无") << 0 << 0 << "300" << 300.0;
        QTest::newRow("3 sensors") << 3 << 3 << "300" << 300.0;
        // An uncommitted text that is not a number reads as 0 (and the stroke rule rejects it).
        QTest::newRow("lone full stop") << 1 << 1 << "." << 0.0;
    }

    void copiedValues()
    {
        QFETCH(int, sensorIndex);
        QFETCH(int, sensors);
        QFETCH(QString, stroke);
        QFETCH(double, strokeValue);
        // NRW60 has the fixed lead 100 and the single position 垂直.
        TPage p(QStringLiteral("NRW60"));
        p.FillValidLoadCase();
        p.page.InstallPositionComboBox->setCurrentIndex(0); // the one item, "垂直"
        p.page.XianWeiChuanGanQiComboBox->setCurrentIndex(sensorIndex);
        p.page.YouXiaoXingChengLabelEditFrame->Edit->setText(stroke);
        p.page.CaculateAllButtonClick();
        QCOMPARE(p.record.InstallPosition, TInstallPosition::Vertical);
        QCOMPARE(p.record.XianWeiChuanGanQi, sensors);
        QCOMPARE(p.record.YouXiaoXingCheng, strokeValue);
        QCOMPARE(p.record.DaoCheng, 100.0);
    }

    void rejectedLoadCaseStaysWithRedMessage()
    {
        // KBF50's stroke limit is 600 mm: a 700 mm stroke passes the input checks, is copied into
        // the record, and is then refused by the calculation with a red message.
        TPage p(QStringLiteral("KBF50"));
        p.FillValidLoadCase();
        p.page.YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("700"));
        p.page.CaculateAllButtonClick();
        QVERIFY(!p.record.CaculateAllHtmlResult);
        QCOMPARE(p.TopText(), QStringLiteral("有效行程需大于0，小于等于600"));
        QVERIFY(IsMessageRed(p.page));
        QCOMPARE(p.record.YouXiaoXingCheng, 700.0); // the inputs were copied
    }

    // A decimal comma, typed and not yet committed when "计算" is pressed, is the decimal point.
    void decimalCommaTypedIsSized()
    {
        TPage p(QStringLiteral("KBF50"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        p.FillValidLoadCase();
        p.page.DaochengComboBox->setCurrentIndex(1);
        // The comma is typed, not set, so it is still uncommitted when the button is pressed.
        p.page.ZhiLiangLabelEditFrame->Edit->setFocus();
        p.page.ZhiLiangLabelEditFrame->Edit->clear();
        QTest::keyClicks(p.page.ZhiLiangLabelEditFrame->Edit, QStringLiteral("20,5"));
        p.page.CaculateAllButtonClick();
        QVERIFY2(p.record.CaculateAllHtmlResult, qPrintable(p.TopText()));
        QCOMPARE(p.record.ZhiLiang, 20.5);
        // The click committed the field, which now shows the full stop.
        QCOMPARE(p.page.ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("20.5"));
    }

    void accelerationThatIsNoNumberStopsBeforeTheCalculation()
    {
        TPage p(QStringLiteral("KBF50"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        p.FillValidLoadCase();
        // Typed but not committed, as when "计算" is pressed while the field has the focus.
        p.page.JiaSuDuComboEdit->setFocus();
        p.page.JiaSuDuComboEdit->lineEdit()->clear();
        // A lone full stop is not a number, so it fails the acceleration check just as an empty
        // field does.
        QTest::keyClicks(p.page.JiaSuDuComboEdit, QStringLiteral("."));
        // Sentinels in the record and in the report show that nothing of this load case is
        // written.
        p.record.JiaSuDu = -1;
        p.record.YouXiaoXingCheng = -1;
        p.record.AllHtmlExportContent = QStringLiteral("earlier report");

        p.page.CaculateAllButtonClick();

        QVERIFY(!p.record.CaculateAllHtmlResult);
        QCOMPARE(p.TopText(), QStringLiteral("请输入加速度值"));
        QVERIFY(IsMessageRed(p.page));
        QVERIFY(p.page.JiaSuDuComboEdit->hasFocus());
        QCOMPARE(p.record.JiaSuDu, -1.0);
        QCOMPARE(p.record.YouXiaoXingCheng, -1.0);
        // The mass stays at the fresh record's 0 although the field holds 5.
        QCOMPARE(p.record.ZhiLiang, 0.0); // the load case enters whole or not at all
        QCOMPARE(p.record.AllHtmlExportContent, QStringLiteral("earlier report"));
    }

    // A number beyond what a double holds is not read as 0: nothing is sized.
    void numberBeyondADoubleSizesNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        // The largest double is about 1.8·10^308, a number of 309 digits, so 309 nines, 10^399 and
        // 320 nines overflow it, while 10^−401 lies below the smallest positive double, about
        // 4.9·10^−324.
        QTest::newRow("mass of 309 digits") << "mass" << QString(309, '9');
        QTest::newRow("Dx of 400 digits") << "Dx" << QStringLiteral("1") + QString(399, '0');
        // The fields take digits and a full stop only: no exponent can be typed.
        QTest::newRow("acceleration of 320 digits") << "acceleration" << QString(320, '9');
        QTest::newRow("acceleration below a double")
            << "acceleration" << QStringLiteral("0.") + QString(400, '0') + "1";
    }

    void numberBeyondADoubleSizesNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, text);
        TPage p(QStringLiteral("KBF50"));
        QVERIFY(QTest::qWaitForWindowActive(&p.page));
        p.FillValidLoadCase();
        // The acceleration rows write into the combo box's line edit.
        QLineEdit *edit = field == QLatin1String("mass") ? p.page.ZhiLiangLabelEditFrame->Edit
                          : field == QLatin1String("Dx") ? p.page.PianXinXLabelEditFrame->Edit
                                                         : p.page.JiaSuDuComboEdit->lineEdit();
        edit->setText(text);
        QCOMPARE(edit->text(), text);
        p.record.AllHtmlExportContent = QStringLiteral("earlier report");

        p.page.CaculateAllButtonClick();

        // Refused with the general calculation message; the old report stays, and the offending
        // field takes the focus with its whole text selected for retyping.
        QVERIFY(!p.record.CaculateAllHtmlResult);
        QCOMPARE(p.TopText(), QStringLiteral("计算错误，请输入正确的参数"));
        QVERIFY(IsMessageRed(p.page));
        QCOMPARE(p.record.AllHtmlExportContent, QStringLiteral("earlier report"));
        QVERIFY(edit->hasFocus());
        QCOMPARE(edit->selectedText(), text);
    }

    void languageWidths()
    {
        TCaculate record;
        TConfigFrame page(record);
        // Index 4 widens the captions and the position list; index 5 sets the position caption to
        // 80; −1 returns the defaults of 73, 153 and 90.
        page.ApplyLanguageLayout(4); // Magyar
        QCOMPARE(page.PositionLabel->width(), 120);
        QCOMPARE(page.PosistionLayout->width(), 220);
        QCOMPARE(page.ZuiDaSuDuLabelEditFrame->CaptionLabel->width(), 170);
        QCOMPARE(page.JianSuBiLabel->width(), 170);
        QCOMPARE(page.CountLabel->width(), 120);
        page.ApplyLanguageLayout(5);
        QCOMPARE(page.PositionLabel->width(), 80);
        page.ApplyLanguageLayout(-1);
        QCOMPARE(page.PositionLabel->width(), 73);
        QCOMPARE(page.PosistionLayout->width(), 153);
        QCOMPARE(page.ZhiLiangLabelEditFrame->CaptionLabel->width(), 90);
    }

    // Every caption shows whole, and the position list does not cover its caption, in
    // every language of the selector.
    void captionsFitInEveryLanguage()
    {
        RegisterBuiltInLanguages();
        TPage p(QStringLiteral("NRE60/NRF60"));
        const TLanguageTable *previous = nullptr;
        // Each language is applied on top of the previous one, as a switch in the running program
        // would do, and the layout is activated so that the widths are current.
        for (int index = 0; index < 7; ++index) {
            const TLanguageTable *next =
                TLanguageStore::Instance().Table(QString::fromLatin1(BuiltInLanguages[index].code));
            RetranslateCaptions(&p.page, previous, next);
            previous = next;
            p.page.ApplyLanguageLayout(index);
            QCoreApplication::processEvents();
            p.page.layout()->activate();
            for (QLabel *label : p.page.findChildren<QLabel *>()) {
                // Hidden, empty and word-wrapping labels are skipped, so only single-line captions
                // must fit the width of their text.
                if (!label->isVisibleTo(&p.page) || label->text().isEmpty() || label->wordWrap())
                    continue;
                const int needed = label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(label->width() >= needed, qPrintable(QStringLiteral("%1: \"%2\" %3 < %4")
                                                                  .arg(index)
                                                                  .arg(label->text())
                                                                  .arg(label->width())
                                                                  .arg(needed)));
            }
            const QRect caption = p.page.PositionLabel->geometry();
            const QRect list = p.page.InstallPositionComboBox->geometry();
            // The position caption must end before the list begins.
            QVERIFY2(caption.right() < list.left(), qPrintable(p.page.PositionLabel->text()));
        }
        // Back to the source language for the tests that follow.
        TLanguageStore::Instance().Reset();
    }

    void leftHalfIsHalfThePage()
    {
        TPage p;
        p.page.resize(1001, 600);
        // Half of 1001 is 500.5, and the left half gets 500; QTRY waits for the layout to apply
        // the resize.
        QTRY_COMPARE(p.page.LeftLayout->width(), 500);
    }
};

QTEST_MAIN(TestConfigFrame)
#include "tst_ui_configframe.moc"

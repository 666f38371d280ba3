// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The operating window of the result page: it shows the core's region and fastest move
// for the sizing shown, a click on the chart or the fastest-move button sizes that move as
// if it had been typed, the pointer reads out what fails, it follows the language, and it
// is kept as a picture like the motion chart.

#include "app/uMain.h"
#include "app/uStepTabWidget.h"
#include "calc/FastestMove.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uOperatingWindowChart.h"
#include "pages/uOperatingWindowDialog.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>

namespace {

enum TPage { ParameterPage = 1, ResultPage = 2 };

// KBF50 with a 10 mm lead, 5 kg lying flat over 300 mm, sized at 2 m/s² and 300 mm/s: its
// fastest move is 5 m/s² (the motor's acceleration time) at 500 mm/s (its rated speed).
void SizeScrewExample(TMainForm &form)
{
    for (const char *caption : {"单轨丝杆型", "KBF50", "加宽导轨", "MS"})
        for (TItemFrame *tile : form.TypeFrame->ItemFrames())
            if (tile->isVisible() && tile->Caption() == QString::fromUtf8(caption)) {
                tile->FrameClick();
                break;
            }
    form.TypeFrame->NextStepButton->click();
    TConfigFrame *page = form.ConfigFrame;
    page->InstallPositionComboBox->setCurrentIndex(0);
    for (TLabelEditFrame *row :
         {page->PianXinXLabelEditFrame, page->PianXinYLabelEditFrame, page->PianXinZLabelEditFrame})
        row->Edit->setText(QStringLiteral("0"));
    page->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("5"));
    page->DaochengComboBox->setCurrentIndex(page->DaochengComboBox->findText(QStringLiteral("10")));
    page->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
    page->XianWeiChuanGanQiComboBox->setCurrentIndex(0);
    page->EnterMove(2, 300);
    QTest::mouseClick(page->CaculateAllButton, Qt::LeftButton);
}

// The pointer over the chart, as the system delivers it to a widget that tracks the mouse.
void MovePointer(QWidget *chart, const QPointF &position)
{
    QMouseEvent move(QEvent::MouseMove, position, chart->mapToGlobal(position), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(chart, &move);
}

TOperatingWindowDialog *OpenWindow(TMainForm &form)
{
    QTest::mouseClick(form.ResultFrame->OperatingWindowButton, Qt::LeftButton);
    TOperatingWindowDialog *window = form.OperatingWindow();
    return window && QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

} // namespace

class TestOperatingWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        InitProcessTexts();
        RegisterBuiltInLanguages();
    }

    void init() { TLanguageStore::Instance().Reset(); }

    // The chart maps the sizing shown; a click sizes the move under the pointer, and the
    // button the fastest move, each exactly as if typed on the parameter page.
    void clickAndFastestSizeAgain()
    {
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SizeScrewExample(form);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        TOperatingWindowDialog *window = OpenWindow(form);
        QVERIFY(window && window->isVisible());
        TOperatingWindowChart *chart = window->Chart;
        const std::optional<TMove> expected = FindFastestMove(form.Caculate());
        QVERIFY(expected && chart->Fastest());
        QCOMPARE(chart->Fastest()->Speed, 500.0);
        QCOMPARE(chart->Fastest()->Acceleration, 5.0);
        QCOMPARE(chart->Entered(), QPointF(300, 2));
        QVERIFY2(window->FastestLabel->text().contains(QStringLiteral("500")),
                 qPrintable(window->FastestLabel->text()));

        // The pointer inside the region: every check passes; right of the motor's speed:
        // the motor speed fails.
        const QRectF plot = chart->PlotRect(chart->size());
        MovePointer(chart, chart->PointOf(plot, 400, 2));
        QVERIFY2(chart->ReadoutText().endsWith(TOperatingWindowChart::tr("；全部通过")),
                 qPrintable(chart->ReadoutText()));
        MovePointer(chart, chart->PointOf(plot, 560, 2));
        QVERIFY2(chart->ReadoutText().contains(QStringLiteral("电机转速")), qPrintable(chart->ReadoutText()));

        // A click: the move under the pointer, to three digits, typed and sized.
        const QPoint click = chart->PointOf(plot, 420, 3).toPoint();
        const double speed = QString::number(chart->SpeedAt(plot, click.x()), 'g', 3).toDouble();
        const double accel = QString::number(chart->AccelAt(plot, click.y()), 'g', 3).toDouble();
        QTest::mouseClick(chart, Qt::LeftButton, {}, click);
        QCOMPARE(form.TabControl->currentIndex(), int(ResultPage));
        QCOMPARE(form.Caculate().JiaSuDu, accel);
        QCOMPARE(form.Caculate().ZuiDaSuDu, speed / 1000);
        QCOMPARE(form.ConfigFrame->ZuiDaSuDuLabelEditFrame->Edit->text(), QString::number(speed));
        QCOMPARE(chart->Entered(), QPointF(speed, accel)); // the window follows the new sizing

        QTest::mouseClick(window->FastestButton, Qt::LeftButton);
        QCOMPARE(form.Caculate().JiaSuDu, 5.0);
        QCOMPARE(form.Caculate().ZuiDaSuDu, 0.5);
        QCOMPARE(form.Caculate().YiGeXingChengShiJian, expected->StrokeTime);
        QVERIFY(!form.Caculate().IsCaculateResultError);
    }

    // A language switch rewords the button, the window and the legend; the map stays.
    void followsTheLanguage()
    {
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SizeScrewExample(form);
        TOperatingWindowDialog *window = OpenWindow(form);
        QVERIFY(window);
        const QString chinese = window->FastestButton->text();
        const QString chineseTitle = window->windowTitle();
        form.LangComboBox->setCurrentIndex(2); // English
        QCOMPARE(form.ResultFrame->OperatingWindowButton->text(), QStringLiteral("Operating window"));
        QVERIFY(window->FastestButton->text() != chinese);
        QVERIFY(window->windowTitle().startsWith(QStringLiteral("Operating window")));
        QVERIFY(window->windowTitle() != chineseTitle);
        QVERIFY(window->FastestLabel->text().contains(QStringLiteral("500")));
        QCOMPARE(window->Chart->Fastest()->Speed, 500.0);
    }

    // Kept as the motion chart is: a picture at twice the size shown and a vector drawing
    // with its title.
    void pictures()
    {
        TMainForm form(QLocale(QLocale::Chinese, QLocale::China), {QStringLiteral("prog")});
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        SizeScrewExample(form);
        TOperatingWindowDialog *window = OpenWindow(form);
        QVERIFY(window);
        const QImage image = window->Chart->Image(window->PictureTitle());
        QCOMPARE(image.size(), window->Chart->size() * 2);
        const QByteArray svg = window->Chart->Svg(window->PictureTitle());
        QVERIFY(svg.contains("<svg"));
        QVERIFY(svg.contains(window->PictureTitle().toUtf8()));
        QVERIFY(window->PictureTitle().contains(form.Caculate().GetModelDesignation()));
    }
};

QTEST_MAIN(TestOperatingWindow)
#include "tst_ui_operating_window.moc"

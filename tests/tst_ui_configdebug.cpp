// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The parameter page started with the test switch, written in another letter case.

#include "calc/uCaculate.h"
#include "catalog/Catalog.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uLabelEditFrame.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

class TestConfigDebug : public QObject
{
    Q_OBJECT

private slots:
    void testValuesAreFilledIn()
    {
        TCaculate record;
        TConfigFrame page(record);
        QCOMPARE(page.InstallPositionComboBox->currentIndex(), 0);
        QCOMPARE(page.PianXinXLabelEditFrame->Edit->text(), QStringLiteral("0"));
        QCOMPARE(page.PianXinYLabelEditFrame->Edit->text(), QStringLiteral("0"));
        QCOMPARE(page.PianXinZLabelEditFrame->Edit->text(), QStringLiteral("0"));
        QCOMPARE(page.ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("1"));
        QCOMPARE(page.JiaSuDuComboEdit->currentText(), QStringLiteral("1"));
        QCOMPARE(page.YouXiaoXingChengLabelEditFrame->Edit->text(), QStringLiteral("600"));
        QCOMPARE(page.JianSuBiComboBox->currentText(), QStringLiteral("1"));
        QCOMPARE(page.ZuiDaSuDuLabelEditFrame->Edit->text(), QStringLiteral("100"));

        // Preparing for a model still clears the position; the rest stays.
        TCatalog catalog;
        for (const TCatalogPath &path : catalog.Paths()) {
            if (GetNodeCaption(path.B) != QStringLiteral("KBF50"))
                continue;
            record.ACheckedNode = path.A;
            record.BCheckedNode = path.B;
            record.CCheckedNode = path.C;
            break;
        }
        page.PrepareForModel();
        QCOMPARE(page.InstallPositionComboBox->currentIndex(), -1);
        QCOMPARE(page.ZhiLiangLabelEditFrame->Edit->text(), QStringLiteral("1"));
        page.InstallPositionComboBox->setCurrentIndex(0);
        page.CaculateAllButtonClick();
        QVERIFY2(record.CaculateAllHtmlResult, qPrintable(page.TopLabel->text()));
    }
};

int main(int argc, char *argv[])
{
    // The switch is read from the program's own arguments, compared without regard to case.
    QList<QByteArray> arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    arguments << QByteArray("-DeBuG");
    QList<char *> pointers;
    for (QByteArray &argument : arguments)
        pointers << argument.data();
    int count = int(pointers.size());
    QApplication app(count, pointers.data());
    InitProcessTexts();
    TestConfigDebug test;
    // QtTest sees only the arguments meant for it.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ui_configdebug.moc"

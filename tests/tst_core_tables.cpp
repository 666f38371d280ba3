// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The product tables, guarded by whole-catalog sweeps: a few fixed load cases sized on
// every model, lead and reduction ratio, compared line by line with expected files under
// tests/data (sweep_*.txt). The files were reviewed by hand against the tables; a changed
// figure of the guide-load, motor-series, servo-size, lead or stroke table changes a line.
//
// The load cases cover every position at a slow speed (the guide ratings derated least,
// so their caps bind) and at a fast one (derated most, so the ratings bind), offsets in
// all three axes, light and heavy loads (torques on both sides of each servo size and
// of each series' limit), two strokes (offset and factor of the stroke terms), and a
// stroke beyond every limit (each model's largest stroke in its refusal).
//
// After a deliberate change of a table, VAREK_WRITE_SWEEPS=1 rewrites the files; review
// their difference against the product data before committing it.

#include "calc/Recommend.h"
#include "common/LanguageStore.h"

#include <QFile>
#include <QtTest>

#include <cmath>

namespace {

struct TSweepCase
{
    const char *Name;
    TInstallPosition Position;
    double Dx, Dy, Dz; // mm
    double Mass;       // kg
    double Accel;      // m/s²
    double Stroke;     // mm
    double Speed;      // mm/s
};

constexpr double Slow = 200;  // mm/s: the smallest speed derating
constexpr double Fast = 5000; // mm/s: the largest

constexpr TSweepCase Cases[] = {
    {"horizontal_slow", TInstallPosition::Horizontal, 30, 40, 50, 20, 2, 500, Slow},
    {"horizontal_fast", TInstallPosition::Horizontal, 0, 15, 80, 60, 5, 800, Fast},
    {"side_slow", TInstallPosition::SideHanging, 25, 35, 45, 10, 1.5, 300, Slow},
    {"side_fast", TInstallPosition::SideHanging, 20, 30, 40, 4, 6, 1200, Fast},
    {"vertical_slow", TInstallPosition::Vertical, 10, 25, 60, 12, 3, 400, Slow},
    {"vertical_fast", TInstallPosition::Vertical, 40, 10, 20, 2, 8, 900, Fast},
    {"upside_slow", TInstallPosition::UpsideDown, 15, 20, 30, 30, 1, 600, Slow},
    {"upside_fast", TInstallPosition::UpsideDown, 40, 10, 20, 5, 10, 1000, Fast},
    {"stroke_beyond_limits", TInstallPosition::Vertical, 0, 0, 0, 1, 1, 12000, Slow},
};

QString SourceDir()
{
    return qEnvironmentVariable("VAREK_SOURCE_DIR");
}

QString Figure(double value)
{
    return QString::number(value, 'g', 12);
}

// One line per model, lead and ratio (the exits and motor directions of a variant share
// their figures): the figures, then the outcome.
QString SweepText(const TRecommender::TSweep &sweep)
{
    QString text;
    const TSizedConfiguration *previous = nullptr;
    for (const TSizedConfiguration &c : sweep.Configurations) {
        if (previous && previous->Path.C == c.Path.C && previous->DaoCheng == c.DaoCheng &&
            previous->JianSuBi == c.JianSuBi)
            continue;
        previous = &c;
        QStringList cells = c.Path.Captions().mid(0, 3);
        cells << QStringLiteral("L") + Figure(c.DaoCheng) << QStringLiteral("R") + Figure(c.JianSuBi);
        if (!c.Sized) {
            cells << QStringLiteral("refused: ") + c.ErrorMessage;
        } else {
            cells << Figure(c.BenTiFuZaiJiSuanJieGuo) << Figure(c.DianJiXuYaoNiuJu)
                  << QString::number(c.RecommendedMotorPower) << Figure(c.ZuiDaZhuanSu) << Figure(c.JiaSuShiJian)
                  << Figure(c.JiaSuShiJianJingGao) << Figure(c.YiGeXingChengShiJian) << Figure(c.YiGeXingCheng);
            QStringList failed;
            for (TJudgement::TKind kind : c.Verdicts.Failed())
                failed << QString::number(static_cast<int>(kind));
            cells << (failed.isEmpty() ? QStringLiteral("pass")
                                       : QStringLiteral("fail ") + failed.join(QLatin1Char(',')));
        }
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

// Two lines agree when their texts do, or their numbers differ by rounding alone.
bool SameLine(const QString &actual, const QString &expected)
{
    if (actual == expected)
        return true;
    const QStringList a = actual.split(QLatin1Char('\t'));
    const QStringList e = expected.split(QLatin1Char('\t'));
    if (a.size() != e.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == e[i])
            continue;
        bool aNumber = false, eNumber = false;
        const double x = a[i].toDouble(&aNumber);
        const double y = e[i].toDouble(&eNumber);
        if (!aNumber || !eNumber || std::abs(x - y) > 1e-9 * std::max(std::abs(x), std::abs(y)))
            return false;
    }
    return true;
}

} // namespace

class TestTables : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(!SourceDir().isEmpty(), "VAREK_SOURCE_DIR not set");
        // Refusals are compared in the source language.
        TLanguageStore::Instance().Reset();
    }

    void sweeps_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < int(std::size(Cases)); ++i)
            QTest::newRow(Cases[i].Name) << i;
    }

    void sweeps()
    {
        QFETCH(int, index);
        const TSweepCase &sweepCase = Cases[index];
        TLoadCase loadCase;
        loadCase.InstallPosition = sweepCase.Position;
        loadCase.PianXinX = sweepCase.Dx;
        loadCase.PianXinY = sweepCase.Dy;
        loadCase.PianXinZ = sweepCase.Dz;
        loadCase.ZhiLiang = sweepCase.Mass;
        loadCase.JiaSuDu = sweepCase.Accel;
        loadCase.YouXiaoXingCheng = sweepCase.Stroke;
        loadCase.ZuiDaSuDu = sweepCase.Speed / 1000;
        const TCatalog catalog;
        const QString actual = SweepText(TRecommender(catalog).Sweep(loadCase));

        const QString path = SourceDir() + QStringLiteral("/tests/data/sweep_") + QString::fromLatin1(sweepCase.Name) +
                             QStringLiteral(".txt");
        QFile file(path);
        if (qEnvironmentVariableIsSet("VAREK_WRITE_SWEEPS")) {
            QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
            file.write(actual.toUtf8());
            QSKIP("expected file written; review it against the product tables");
        }
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const QStringList lines = actual.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < std::min(lines.size(), expected.size()); ++i)
            QVERIFY2(
                SameLine(lines[i], expected[i]),
                qPrintable(
                    QStringLiteral("line %1\n   actual: %2\n expected: %3").arg(i + 1).arg(lines[i], expected[i])));
        QCOMPARE(lines.size(), expected.size());
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_core_tables.moc"

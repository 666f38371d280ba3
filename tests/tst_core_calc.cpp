// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The sizing engine: input rules, model queries, guide load, motor capability and the
// judgements, checked against the worked figures of the product data and over the whole
// catalog.

#include "calc/BodyLoadTable.h"
#include "calc/LoadCase.h"
#include "calc/ModelLimitTables.h"
#include "calc/MotionProfile.h"
#include "calc/MotorSeriesTable.h"
#include "calc/uCaculate.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "report/SizingSheet.h"

#include <QtTest>

#include <cmath>
#include <limits>

namespace {

// Exercises the actuator sizing engine through Qt Test: each data function lists load cases with
// their expected figures, and its paired slot builds a calculation record, runs one step
// (validation, body-load usage, motor capability, full sizing, judgements or the explained sheet)
// and compares the stored results. Record finds a catalog path by series and variant, chooses it
// and copies a TLoad into the record. Judged instead presets results that pass every check, so one
// changed field decides a verdict. Expected figures are decimal strings checked by VERIFY_DIGITS
// to half a unit of their last digit. The catalog is parsed once, the decimal separator is forced
// to a full stop for the run, and the language store is reset before each test.
const QString SingleScrew = QStringLiteral("单轨丝杆型");
const QString SingleBelt = QStringLiteral("单轨皮带型");
const QString WideRail = QStringLiteral("加宽导轨");
const QString OneBlock = QStringLiteral("1P(1个导轨滑块)");
const QString TwoBlocks = QStringLiteral("2P(2个导轨滑块)");
const QString FourBlocks = QStringLiteral("4P(4个导轨滑块)");
const QString NoFormula = QStringLiteral("未找到计算公式");
const QString CalculationError = QStringLiteral("计算错误，请输入正确的参数");

// Short aliases keep the data rows readable; AllPositions lists the four mountings in enum order,
// and loops below walk it to cover every position a path may be offered in.
constexpr auto H = TInstallPosition::Horizontal;
constexpr auto S = TInstallPosition::SideHanging;
constexpr auto V = TInstallPosition::Vertical;
constexpr auto U = TInstallPosition::UpsideDown;
constexpr TInstallPosition AllPositions[] = {H, S, V, U};

// A model and load case as the parameter page would enter it (speed in m/s).
struct TLoad
{
    QString Series = {};
    QString Variant = {}; // empty: the first variant of the series
    TInstallPosition Position = H;
    // The defaults form a moderate case that passes validation for a catalog series, so a row only
    // names the fields it changes. Mass is in kg, acceleration in m/s², lead and stroke in mm, and
    // offsets in mm.
    double Mass = 5;
    double Accel = 2;
    double Lead = 10;
    double Stroke = 300;
    double Speed = 0.5;
    // The reduction ratio only matters for belt drives; screwIgnoresTheRatio shows a screw sizing
    // succeeds even with ratio 0.
    double Ratio = 1;
    double Dx = 0, Dy = 0, Dz = 0;
};

// True when actual shows the digits of expected: within half a unit of its last digit.
bool ShowsDigits(double actual, const QString &expected)
{
    // Counts the decimals written after the full stop; with no full stop the expected value is an
    // integer and decimals is 0.
    const qsizetype dot = expected.indexOf(QLatin1Char('.'));
    const qsizetype decimals = dot < 0 ? 0 : expected.size() - dot - 1;
    // Half a unit of the last digit, widened by one part in a billion so a value exactly on the
    // half-unit edge is not lost to rounding. For "13.0002": 4 decimals, tolerance 0.00005, so
    // 13.000218 passes. For "3000": tolerance 0.5.
    const double tolerance = 0.5 * std::pow(10.0, -static_cast<double>(decimals)) * (1 + 1e-9);
    return std::fabs(actual - expected.toDouble()) <= tolerance;
}

// Reads a line of worked numbers as arithmetic: numbers with a full stop, + − × / and
// parentheses, and min(a, b).
class TArithmetic
{
public:
    // A recursive-descent reader over the text: Sum handles + and −, Product handles × and /, and
    // Factor handles unary minus, min(a, b), parentheses and plain numbers. So × binds tighter
    // than +, and equal operators group from the left. FAt is the read position shared by every
    // level.
    explicit TArithmetic(const QString &text)
        : FText(text)
    {
    }
    double Value()
    {
        // After the top-level sum only blanks may remain. Anything left means a symbol the grammar
        // does not know, and qFatal stops the whole run instead of letting a half-read line
        // compare as if it were valid.
        const double value = Sum();
        Skip();
        if (FAt != FText.size())
            qFatal("unread arithmetic at %lld in %s", static_cast<long long>(FAt), qPrintable(FText));
        return value;
    }

private:
    void Skip()
    {
        while (FAt < FText.size() && FText.at(FAt).isSpace())
            ++FAt;
    }
    // Consumes token only when the text at the read position starts with it, after skipping
    // blanks. On a mismatch FAt is left where the blanks ended, so callers can try the next
    // alternative.
    bool Take(QStringView token)
    {
        Skip();
        if (!QStringView(FText).mid(FAt).startsWith(token))
            return false;
        FAt += token.size();
        return true;
    }
    double Sum()
    {
        double value = Product();
        for (;;) {
            // Both the typographic minus and the ASCII hyphen count as subtraction, since the
            // sheet writes "(1 − 0.1)" with the typographic sign.
            if (Take(u"+"))
                value += Product();
            else if (Take(u"−") || Take(u"-"))
                value -= Product();
            else
                return value;
        }
    }
    double Product()
    {
        double value = Factor();
        for (;;) {
            // Division is plain floating point; a zero divisor gives an infinity or NaN, which
            // then fails the comparison in sheetNumbersWorkOut.
            if (Take(u"×"))
                value *= Factor();
            else if (Take(u"/"))
                value /= Factor();
            else
                return value;
        }
    }
    double Factor()
    {
        // A leading minus negates the following factor, so "−2 × 3" reads as (−2) × 3, and "− −1"
        // recurses twice.
        if (Take(u"−") || Take(u"-"))
            return -Factor();
        // "min(" must be tried before the bare "(" below, otherwise the parenthesis branch would
        // never see the function name. The comma and closing parenthesis are taken if present but
        // not required.
        if (Take(u"min(")) {
            const double a = Sum();
            Take(u",");
            const double b = Sum();
            Take(u")");
            return std::min(a, b);
        }
        if (Take(u"(")) {
            const double value = Sum();
            Take(u")");
            return value;
        }
        Skip();
        qsizetype end = FAt;
        // A number runs over digits, full stops and an upper-case E; a hyphen is only part of it
        // when it follows E, so "7.04E-6" is one number while "3-1" stops at the hyphen and leaves
        // it to Sum.
        while (end < FText.size() && (FText.at(end).isDigit() || FText.at(end) == u'.' || FText.at(end) == u'E' ||
                                      (FText.at(end) == u'-' && end > FAt && FText.at(end - 1) == u'E')))
            ++end;
        double value = 0;
        // An empty run or text ReadNumber rejects aborts the run with the position and the whole
        // line, which names the sheet line that could not be read.
        if (end == FAt || !ReadNumber(FText.mid(FAt, end - FAt), &value))
            qFatal("no number at %lld in %s", static_cast<long long>(FAt), qPrintable(FText));
        FAt = end;
        return value;
    }

    // The text being read and the index of the next unread character; FAt only moves forward.
    QString FText;
    qsizetype FAt = 0;
};

// Builds a reader for one line of sheet numbers and returns its value; a line with unread text
// aborts the run.
double Evaluate(const QString &text)
{
    return TArithmetic(text).Value();
}

// Passes when ShowsDigits accepts the value, and otherwise reports the expression text, the actual
// value with 17 significant digits and the expected string, so a near miss shows how far off it
// is.
#define VERIFY_DIGITS(actual, expected)                                                                                \
    QVERIFY2(ShowsDigits((actual), (expected)),                                                                        \
             qPrintable(QStringLiteral("%1 = %2, expected %3").arg(#actual).arg((actual), 0, 'g', 17).arg(expected)))

} // namespace

// Registering TLoad and TInstallPosition lets them be data columns and be read back with QFETCH.
Q_DECLARE_METATYPE(TLoad)
Q_DECLARE_METATYPE(TInstallPosition)

class TestCalc : public QObject
{
    Q_OBJECT

private:
    // Parsed once for the run; initTestCase checks IsValid before any test uses it.
    TCatalog FCatalog;
    QDomDocument FSynthetic; // models the catalog does not offer

    // Returns the first catalog path whose series caption matches and, when a variant is given,
    // whose variant caption matches too. An empty variant accepts whichever variant comes first.
    // With no match the returned path has null nodes, which callers test through path.B.
    TCatalogPath PathOf(const QString &series, const QString &variant = {}) const
    {
        for (const TCatalogPath &path : FCatalog.Paths())
            if (GetNodeCaption(path.B) == series && (variant.isEmpty() || GetNodeCaption(path.C) == variant))
                return path;
        return {};
    }

    // A drive type / series / variant chain outside the catalog.
    TCatalogPath Synthetic(const QString &driveType, const QString &series, const QString &variant)
    {
        // Each call appends a new element with a Caption attribute under the given parent, so
        // every Synthetic call builds a new drive type, series and variant chain and leaves
        // earlier chains in place.
        auto child = [this](QDomNode parent, const QString &tag, const QString &caption) {
            QDomElement e = FSynthetic.createElement(tag);
            e.setAttribute(QStringLiteral("Caption"), caption);
            parent.appendChild(e);
            return e;
        };
        // The root element is created on the first call only; later chains hang under the same
        // root.
        if (FSynthetic.documentElement().isNull())
            FSynthetic.appendChild(FSynthetic.createElement(QStringLiteral("Database")));
        TCatalogPath path;
        path.A = child(FSynthetic.documentElement(), QStringLiteral("ItemA"), driveType);
        path.B = child(path.A, QStringLiteral("ItemB"), series);
        path.C = child(path.B, QStringLiteral("ItemC"), variant);
        return path;
    }

    // Builds a record for a load case: the chosen model comes first, then the inputs copied field
    // by field. A series or variant missing from the catalog is a broken data row, so it aborts
    // the run instead of sizing an empty model.
    std::unique_ptr<TCaculate> Record(const TLoad &load) const
    {
        auto record = std::make_unique<TCaculate>();
        const TCatalogPath path = PathOf(load.Series, load.Variant);
        if (path.B.isNull())
            qFatal("model %s %s not in the catalog", qPrintable(load.Series), qPrintable(load.Variant));
        ChooseModel(*record, path);
        record->InstallPosition = load.Position;
        record->ZhiLiang = load.Mass;
        record->JiaSuDu = load.Accel;
        record->DaoCheng = load.Lead;
        record->YouXiaoXingCheng = load.Stroke;
        record->ZuiDaSuDu = load.Speed;
        record->JianSuBi = load.Ratio;
        record->PianXinX = load.Dx;
        record->PianXinY = load.Dy;
        record->PianXinZ = load.Dz;
        return record;
    }

    // A record with one model and results set directly, for the judgements.
    std::unique_ptr<TCaculate> Judged(const TCatalogPath &path) const
    {
        // The preset results are chosen to pass every judgement: usage 50 % of 100, torque 0.1
        // within the smallest servo, 1500 r/min under 3000, warning time 0.5 above 0.1, and 100 mm
        // of ramp travel within the 300 mm stroke. A test then changes one field, so only that
        // verdict can fail.
        auto record = std::make_unique<TCaculate>();
        ChooseModel(*record, path);
        record->YouXiaoXingCheng = 300;
        record->BenTiFuZaiJiSuanJieGuo = 50;
        record->DianJiXuYaoNiuJu = 0.1;
        record->ZuiDaZhuanSu = 1500;
        record->JiaSuShiJian = 0.2;
        record->JiaSuShiJianJingGao = 0.5;
        record->YiGeXingChengShiJian = 1;
        record->YiGeXingCheng = 100;
        return record;
    }

private slots:
    void initTestCase()
    {
        // Every test depends on the catalog, so a parse failure stops the run here with the
        // parser's message.
        QVERIFY2(FCatalog.IsValid(), qPrintable(FCatalog.ParseError()));
        // Forces the full stop as decimal separator so formatted texts and sheet numbers compare
        // the same on any locale; cleanupTestCase clears the override with a null character.
        SetDecimalSeparatorOverride(QLatin1Char('.'));
    }
    void cleanupTestCase() { SetDecimalSeparatorOverride(QChar()); }
    // Clears any language a previous test registered or chose, so each test starts from the source
    // texts.
    void init() { TLanguageStore::Instance().Reset(); }

    // Each row gives a, b, a relative tolerance and the three expected answers; SameValue,
    // GreaterThan and LessThan must agree, so at most one of them is true for a pair.
    void tolerances_data()
    {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("rel");
        QTest::addColumn<bool>("same");
        QTest::addColumn<bool>("greater");
        QTest::addColumn<bool>("less");
        QTest::newRow("equal") << 1.27 << 1.27 << 1e-16 << true << false << false;
        // 1000 × (1 + 0.9e-12) differs from 1000 by 0.9e-9, within 1e-12 of the smaller value, so
        // it counts as equal; 2e-12 relative in the next row is beyond it and counts as greater.
        QTest::newRow("relative 1e-12 of the smaller")
            << 1000.0 * (1 + 0.9e-12) << 1000.0 << 1e-12 << true << false << false;
        QTest::newRow("beyond 1e-12") << 1000.0 * (1 + 2e-12) << 1000.0 << 1e-12 << false << true << false;
        // Near zero a relative tolerance alone would accept nothing, so 0.5e-12 against 0 counts
        // as equal while 2e-12 counts as greater.
        QTest::newRow("absolute 1e-12 near zero") << 0.5e-12 << 0.0 << 1e-12 << true << false << false;
        QTest::newRow("just above zero") << 2e-12 << 0.0 << 1e-12 << false << true << false;
        // One step of a double below 1.27 is about 1.7e-16 relative, more than 1e-16, so it is
        // less; below 0.1 one step is far inside 1e-12 and stays equal.
        QTest::newRow("one ulp under 1e-16") << std::nextafter(1.27, 0.0) << 1.27 << 1e-16 << false << false << true;
        QTest::newRow("one ulp inside 1e-12") << std::nextafter(0.1, 0.0) << 0.1 << 1e-12 << true << false << false;
        // A NaN compares false in all three directions.
        QTest::newRow("NaN is never equal") << std::nan("") << 1.0 << 1e-12 << false << false << false;
    }

    void tolerances()
    {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, rel);
        QFETCH(bool, same);
        QFETCH(bool, greater);
        QFETCH(bool, less);
        // All three checks run on every row so a row also proves the other two relations are
        // false.
        QCOMPARE(SameValue(a, b, rel), same);
        QCOMPARE(GreaterThan(a, b, rel), greater);
        QCOMPARE(LessThan(a, b, rel), less);
    }

    // For each model, the longest stroke allowed, the lead list as the comma-separated text
    // GetDaoCheng returns, and the repeat accuracy text. Rows with an empty variant take the first
    // variant the catalog lists.
    void modelQueries_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<double>("maxStroke");
        QTest::addColumn<QString>("leads");
        QTest::addColumn<QString>("accuracy");
        QTest::newRow("KBF50") << "KBF50" << WideRail << 600.0 << "5,10"
                               << "0.01";
        QTest::newRow("KBF65") << "KBF65" << WideRail << 600.0 << "5,10"
                               << "0.01";
        QTest::newRow("KBE100") << "KBE100" << TwoBlocks << 1000.0 << "5,10,16"
                                << "0.01";
        QTest::newRow("KBE110") << "KBE110" << FourBlocks << 1050.0 << "5,10,16,20"
                                << "0.01";
        QTest::newRow("KBE135 2P") << "KBE135" << TwoBlocks << 1200.0 << "5,10,16,20"
                                   << "0.01";
        QTest::newRow("KBE135 4P") << "KBE135" << FourBlocks << 1200.0 << "5,10,16,20"
                                   << "0.01";
        QTest::newRow("KBF170") << "KBF170" << FourBlocks << 1250.0 << "5,10,20,40"
                                << "0.01";
        QTest::newRow("NRE40") << "NRE40"
                               << "" << 1500.0 << "100"
                               << "0.05";
        QTest::newRow("NRE60-L") << "NRE60-L/NRF60-L"
                                 << "" << 4000.0 << "130"
                                 << "0.05";
        QTest::newRow("NRE100") << "NRE100/NRF100"
                                << "" << 5000.0 << "224"
                                << "0.05";
        QTest::newRow("NRW60") << "NRW60"
                               << "" << 4000.0 << "100"
                               << "0.05";
        QTest::newRow("KDE110") << "KDE110"
                                << "" << 3050.0 << "80"
                                << "0.05";
        // This series has no data of its own in the expected figures; it answers with the same
        // limit and lead as the row before it.
        QTest::newRow("KDF110 as KDE110") << "KDF110"
                                          << "" << 3050.0 << "80"
                                          << "0.05";
        QTest::newRow("KDF135") << "KDF135"
                                << "" << 4000.0 << "110"
                                << "0.05";
        QTest::newRow("KDF170") << "KDF170"
                                << "" << 3050.0 << "100"
                                << "0.05";
        QTest::newRow("VGE80") << "VGE80/VGF80"
                               << "" << 4000.0 << "176"
                               << "0.05";
        QTest::newRow("VGE100-L") << "VGE100-L/VGF100-L"
                                  << "" << 5000.0 << "224"
                                  << "0.05";
    }

    void modelQueries()
    {
        QFETCH(QString, series);
        QFETCH(QString, variant);
        QFETCH(double, maxStroke);
        QFETCH(QString, leads);
        QFETCH(QString, accuracy);
        TCaculate record;
        ChooseModel(record, PathOf(series, variant));
        // A null series node would mean PathOf found nothing, which would make every later
        // comparison meaningless.
        QVERIFY(!record.BCheckedNode.isNull());
        QCOMPARE(record.GetYouXiaoXingChengMaxValue(), maxStroke);
        QCOMPARE(record.GetDaoCheng(), leads);
        // Several leads is exactly the case of a comma in the lead text: "5,10" is several, "100"
        // is one.
        QCOMPARE(record.HasSeveralLeads(), leads.contains(QLatin1Char(',')));
        QCOMPARE(record.GetRepeatAccuracy(), accuracy);
    }

    // Chains built outside the catalog: a model whose drive type, series or variant does not match
    // any table row falls back to a 10000 mm stroke limit and an empty lead list, while a series
    // whose row is not tied to a drive type still answers.
    void modelQueriesOutsideTheCatalog_data()
    {
        QTest::addColumn<QString>("driveType");
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<double>("maxStroke");
        QTest::addColumn<QString>("leads");
        // Rows that test the drive type do not match another drive type.
        QTest::newRow("KBF50 as a belt") << SingleBelt << "KBF50" << WideRail << 10000.0 << "5,10";
        QTest::newRow("KBE100 on two rails") << QStringLiteral("双轨丝杆型") << "KBE100" << TwoBlocks << 10000.0 << "";
        QTest::newRow("KBE135 with one block") << QStringLiteral("双轨丝杆型") << "KBE135" << OneBlock << 1200.0 << "";
        QTest::newRow("VGE80 of any drive type") << SingleScrew << "VGE80/VGF80"
                                                 << "" << 4000.0 << "176";
        // A series caption made of half of a catalog pair does not match the pair's row, so the
        // defaults apply.
        QTest::newRow("half of a pair") << SingleBelt << "NRE60"
                                        << "" << 10000.0 << "";
        // With an empty drive type the test chooses no model at all; an untouched record gives the
        // same defaults.
        QTest::newRow("nothing chosen") << ""
                                        << ""
                                        << "" << 10000.0 << "";
    }

    void modelQueriesOutsideTheCatalog()
    {
        QFETCH(QString, driveType);
        QFETCH(QString, series);
        QFETCH(QString, variant);
        QFETCH(double, maxStroke);
        QFETCH(QString, leads);
        TCaculate record;
        // ChooseModel is skipped for the "nothing chosen" row so the record keeps its null nodes.
        if (!driveType.isEmpty())
            ChooseModel(record, Synthetic(driveType, series, variant));
        QCOMPARE(record.GetYouXiaoXingChengMaxValue(), maxStroke);
        QCOMPARE(record.GetDaoCheng(), leads);
    }

    void recordFollowsANewModelChoice()
    {
        // The same record, re-pointed at other catalog nodes, answers for the new model.
        TCaculate record;
        ChooseModel(record, PathOf(QStringLiteral("KBF50")));
        QCOMPARE(record.GetDaoCheng(), QStringLiteral("5,10"));
        ChooseModel(record, PathOf(QStringLiteral("KBE135"), TwoBlocks));
        QCOMPARE(record.GetYouXiaoXingChengMaxValue(), 1200.0);
        // Only the variant node is swapped, from 2P to 4P; the torque below, 0.321585, matches the
        // 4P row in motor_data, which shows the record reads the slide mass from the variant node
        // it holds at calculation time.
        record.CCheckedNode = PathOf(QStringLiteral("KBE135"), FourBlocks).C;
        record.ZhiLiang = 20, record.JiaSuDu = 2, record.DaoCheng = 20, record.YouXiaoXingCheng = 1000;
        record.ZuiDaSuDu = 1;
        QString error;
        QVERIFY2(record.CaculateMotorCapability(error), qPrintable(error));
        VERIFY_DIGITS(record.DianJiXuYaoNiuJu, "0.321585"); // the 4P slide mass, not the 2P one
        // Clearing the series node alone makes the lead list empty, so the lead query depends on
        // the series node being set.
        record.BCheckedNode = TCatalogNode();
        QCOMPARE(record.GetDaoCheng(), QString());
    }

    void positionNames()
    {
        QCOMPARE(TCaculate::GetInstallPositionName(H), QStringLiteral("水平"));
        QCOMPARE(TCaculate::GetInstallPositionName(S), QStringLiteral("侧挂"));
        QCOMPARE(TCaculate::GetInstallPositionName(V), QStringLiteral("垂直"));
        QCOMPARE(TCaculate::GetInstallPositionName(U), QStringLiteral("倒挂"));
        // A language is registered as "source=translation" lines ended by CR LF, then chosen; the
        // position name is looked up through it, and init resets the store afterwards.
        TLanguageStore::Instance().Register(QStringLiteral("xx"), QStringLiteral("倒挂=Upside down\r\n"));
        TLanguageStore::Instance().Choose(QStringLiteral("xx"));
        QCOMPARE(TCaculate::GetInstallPositionName(U), QStringLiteral("Upside down"));
    }

    void validate_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<QString>("message"); // empty: passes
        // Every row starts from a valid case for the first variant of the series and changes only
        // what its name says; with applies the change to a copy of ok.
        const TLoad ok{.Series = "KBF50"};
        auto with = [&](auto change) {
            TLoad load = ok;
            change(load);
            return load;
        };
        // The stroke message ends in the model's limit, 600 for this series.
        const QString stroke600 = QStringLiteral("有效行程需大于0，小于等于600");
        QTest::newRow("valid") << ok << "";
        QTest::newRow("stroke at the limit") << with([](TLoad &l) { l.Stroke = 600; }) << "";
        // 600 × (1 + 5e-13) is over the limit by 3e-10 mm, inside the relative tolerance, so it
        // still passes; 600.001 is far outside and fails.
        QTest::newRow("stroke over by less than the tolerance")
            << with([](TLoad &l) { l.Stroke = 600 * (1 + 5e-13); }) << "";
        QTest::newRow("stroke over the limit") << with([](TLoad &l) { l.Stroke = 600.001; }) << stroke600;
        QTest::newRow("stroke 0") << with([](TLoad &l) { l.Stroke = 0; }) << stroke600;
        QTest::newRow("stroke negative") << with([](TLoad &l) { l.Stroke = -1; }) << stroke600;
        QTest::newRow("mass and offsets 0") << with([](TLoad &l) { l.Mass = l.Dx = l.Dy = l.Dz = 0; }) << "";
        QTest::newRow("mass -1") << with([](TLoad &l) { l.Mass = -1; }) << "质量必须大于等于0";
        QTest::newRow("dx -1") << with([](TLoad &l) { l.Dx = -1; }) << "偏心x必须大于等于0";
        QTest::newRow("dy -1") << with([](TLoad &l) { l.Dy = -1; }) << "偏心y必须大于等于0";
        QTest::newRow("dz -1") << with([](TLoad &l) { l.Dz = -1; }) << "偏心z必须大于等于0";
        // −1e-13 kg is inside the absolute tolerance near zero, so it counts as 0 and passes;
        // negative values that clearly differ from 0 fail.
        QTest::newRow("mass just below 0 inside the tolerance") << with([](TLoad &l) { l.Mass = -1e-13; }) << "";
        QTest::newRow("acceleration 0") << with([](TLoad &l) { l.Accel = 0; }) << "加速度必须大于0";
        // 1e-13 m/s² counts as 0, and acceleration must be greater than 0, so it fails.
        QTest::newRow("acceleration within the tolerance of 0")
            << with([](TLoad &l) { l.Accel = 1e-13; }) << "加速度必须大于0";
        QTest::newRow("lead 0") << with([](TLoad &l) { l.Lead = 0; }) << "导程必须大于0";
        QTest::newRow("speed 0") << with([](TLoad &l) { l.Speed = 0; }) << "最大速度必须大于0";
        // Three rules fail here, and the acceleration message is the one kept, so the checks run
        // in order and each failure overwrites the error text.
        QTest::newRow("last failing rule wins")
            << with([](TLoad &l) { l.Stroke = 0, l.Mass = -1, l.Accel = 0; }) << "加速度必须大于0";
        QTest::newRow("stroke limit of KBE110")
            << TLoad{.Series = "KBE110", .Stroke = 1100} << "有效行程需大于0，小于等于1050";
        QTest::newRow("outside the catalog the limit is 10000")
            << TLoad{.Series = "NRE40", .Stroke = 1600} << "有效行程需大于0，小于等于1500";
    }

    void validate()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, message);
        const auto record = Record(load);
        // Starting from "kept" shows that a successful validation leaves the error text untouched,
        // while a failing one replaces it with exactly the expected message.
        QString error = QStringLiteral("kept");
        QCOMPARE(record->Validate(error), message.isEmpty());
        QCOMPARE(error, message.isEmpty() ? QStringLiteral("kept") : message);
    }

    void strokeMessageTranslatedAsOneText()
    {
        // Only the limits the tables hold come out translated; 1050 stays in the source text.
        TLanguageStore::Instance().Register(
            QStringLiteral("xx"),
            QStringLiteral("有效行程需大于0，小于等于600=Stroke must be above 0 and at most 600\r\n"
                           "有效行程需大于0，小于等于=Stroke must be above 0 and at most \r\n"));
        TLanguageStore::Instance().Choose(QStringLiteral("xx"));
        QString error;
        // For the 600 limit a full-sentence translation exists and wins; for 1050 neither the full
        // sentence nor the prefix entry is used, so the message stays in the source language.
        QVERIFY(!Record({.Series = "KBF50", .Stroke = 0})->Validate(error));
        QCOMPARE(error, QStringLiteral("Stroke must be above 0 and at most 600"));
        QVERIFY(!Record({.Series = "KBE110", .Stroke = 0})->Validate(error));
        QCOMPARE(error, QStringLiteral("有效行程需大于0，小于等于1050"));
    }

    // Each row gives a speed in m/s and the divisor of its band: up to 0.25 divides by 1.2, up to
    // 0.5 by 1.3, up to 0.75 by 1.4, up to 1 by 1.5, and so on up to 3.4 at 4.8; above 4.8 it is
    // 3.5. Each band includes its upper edge, within the tolerance.
    void derateBySpeed_data()
    {
        QTest::addColumn<double>("speed");
        QTest::addColumn<double>("divisor");
        QTest::newRow("standstill") << 0.0 << 1.2;
        QTest::newRow("0.25 belongs to the first band") << 0.25 << 1.2;
        QTest::newRow("0.25 within the tolerance") << 0.25 * (1 + 1e-13) << 1.2;
        QTest::newRow("just above 0.25") << 0.2500001 << 1.3;
        QTest::newRow("0.5") << 0.5 << 1.3;
        QTest::newRow("0.75") << 0.75 << 1.4;
        QTest::newRow("1") << 1.0 << 1.5;
        QTest::newRow("slightly above 1") << 1.001 << 1.6;
        // 1200 mm/s converted to m/s is 1.2, in the band above 1, so 1000 / 1.6 = 625.
        QTest::newRow("1.2 from 1200 mm/s") << 1200.0 / 1000 << 1.6;
        QTest::newRow("2") << 2.0 << 2.0;
        QTest::newRow("3.3") << 3.3 << 2.7;
        QTest::newRow("4.8") << 4.8 << 3.4;
        QTest::newRow("above 4.8") << 4.81 << 3.5;
        QTest::newRow("far above") << 100.0 << 3.5;
    }

    void derateBySpeed()
    {
        QFETCH(double, speed);
        QFETCH(double, divisor);
        // The rated value is divided by the band's divisor and then capped: with a cap of 1e6 the
        // quotient shows, for example 1000 / 1.3 at 0.5 m/s.
        QCOMPARE(TCaculate::DerateBySpeed(speed, 1000, 1e6), 1000 / divisor);
        // The cap binds when it is the smaller value.
        QCOMPARE(TCaculate::DerateBySpeed(speed, 1000, 100), 100.0);
    }

    // Expected usage in percent and the rated Fz, Mz and Mx after derating. Mounting changes the
    // usage but not the rated values here, except upside down, where Fz comes from a cap instead
    // of the derated rating.
    void bodyLoad_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<QString>("usage");
        QTest::addColumn<QString>("fz");
        QTest::addColumn<QString>("mz");
        QTest::addColumn<QString>("mx");
        const TLoad kbf50{.Series = "KBF50", .Mass = 5, .Accel = 2, .Speed = 0.5};
        auto at = [](TLoad load, TInstallPosition position) {
            load.Position = position;
            return load;
        };
        QTest::newRow("KBF50 horizontal") << kbf50 << "13.0002"
                                          << "918"
                                          << "7.461538"
                                          << "11.230769";
        QTest::newRow("KBF50 side") << at(kbf50, S) << "34.4778"
                                    << "918"
                                    << "7.461538"
                                    << "11.230769";
        QTest::newRow("KBF50 vertical") << at(kbf50, V) << "24.2359"
                                        << "918"
                                        << "7.461538"
                                        << "11.230769";
        // Upside down is expected to give the same usage and rated values as horizontal for this
        // series.
        QTest::newRow("KBF50 upside down as horizontal") << at(kbf50, U) << "13.0002"
                                                         << "918"
                                                         << "7.461538"
                                                         << "11.230769";
        QTest::newRow("NRW60 vertical axis")
            << TLoad{.Series = "NRW60", .Position = V, .Mass = 3, .Accel = 3, .Lead = 100, .Stroke = 600, .Speed = 1}
            << "4.0168"
            << "2326.866667"
            << "52.9333"
            << "17.866667";
        // Single-rail KBE100 with the screw beside the rail, and a belt series with offsets.
        const TLoad kbe100{.Series = "KBE100",
                           .Variant = OneBlock,
                           .Mass = 8,
                           .Accel = 3,
                           .Stroke = 500,
                           .Speed = 0.4,
                           .Dx = 20,
                           .Dy = 10,
                           .Dz = 30};
        QTest::newRow("KBE100 1P horizontal") << kbe100 << "41.496156"
                                              << "2303.384615"
                                              << "17.538462"
                                              << "18";
        QTest::newRow("KBE100 1P side") << at(kbe100, S) << "74.077519"
                                        << "2303.384615"
                                        << "17.538462"
                                        << "18";
        QTest::newRow("KBE100 1P vertical") << at(kbe100, V) << "86.969179"
                                            << "2303.384615"
                                            << "17.538462"
                                            << "18";
        // Upside down Fz drops to 1334 from 2303.384615 while Mz and Mx stay, so a lower cap binds
        // Fz in this mounting.
        QTest::newRow("KBE100 1P upside down caps Fz") << at(kbe100, U) << "44.195226"
                                                       << "1334"
                                                       << "17.538462"
                                                       << "18";
        const TLoad nre80{.Series = "NRE80/NRF80",
                          .Mass = 10,
                          .Accel = 5,
                          .Lead = 176,
                          .Stroke = 1000,
                          .Speed = 1,
                          .Ratio = 2,
                          .Dx = 50,
                          .Dy = 20,
                          .Dz = 40};
        QTest::newRow("NRE80 horizontal") << nre80 << "25.983359"
                                          << "3234.266667"
                                          << "78.066667"
                                          << "32.866667";
        QTest::newRow("NRE80 side") << at(nre80, S) << "52.606407"
                                    << "3234.266667"
                                    << "78.066667"
                                    << "32.866667";
        QTest::newRow("NRE80 vertical") << at(nre80, V) << "21.093602"
                                        << "3234.266667"
                                        << "78.066667"
                                        << "32.866667";
    }

    void bodyLoad()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, usage);
        QFETCH(QString, fz);
        QFETCH(QString, mz);
        QFETCH(QString, mx);
        const auto record = Record(load);
        QString error = QStringLiteral("kept");
        QVERIFY2(record->CaculateBenTiFuZai(error), qPrintable(error));
        // The check reports success whatever the usage; whether the usage is within 100 % is left
        // to the judgements.
        QCOMPARE(error, QStringLiteral("kept")); // a usage above 100 is still a successful check
        VERIFY_DIGITS(record->BenTiFuZaiJiSuanJieGuo, usage);
        VERIFY_DIGITS(record->Fz, fz);
        VERIFY_DIGITS(record->Mz, mz);
        VERIFY_DIGITS(record->Mx, mx);
    }

    void bodyLoadStoresModelValues_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<double>("z0");
        QTest::addColumn<double>("dz");
        // The two Y fields are preset to 7 before the check; 7 in these columns means the check
        // did not write them, and −1 means the model has no Y offset.
        QTest::addColumn<double>("bodyY"); // 7: left as it was
        QTest::addColumn<double>("railY");
        QTest::addColumn<double>("fy");
        QTest::newRow("KBF50 keeps Y") << TLoad{.Series = "KBF50"} << 0.0477 << 0.024 << 7.0 << 7.0 << 1193.4 / 1.3;
        QTest::newRow("KBE110 keeps Y") << TLoad{.Series = "KBE110", .Position = S} << 0.0415 << 0.0065 << 7.0 << 7.0
                                        << 4455.4 / 1.3;
        QTest::newRow("KBF170 keeps Y") << TLoad{.Series = "KBF170", .Position = U} << 0.0544 << 0.004 << 7.0 << 7.0
                                        << 9702.9 / 1.3;
        QTest::newRow("KBE100 2P writes Y") << TLoad{.Series = "KBE100", .Variant = TwoBlocks, .Position = U} << 0.04
                                            << 0.0055 << 0.024 << 0.045 << 1180.0;
        // A low speed lets the cap bind: min(1100, 2994.4 / 1.2).
        QTest::newRow("KBF100 1P capped at 0.2 m/s") << TLoad{.Series = "KBF100", .Variant = OneBlock, .Speed = 0.2}
                                                     << 0.04 << 0.0055 << 0.024 << 0.045 << 1100.0;
        QTest::newRow("NRE40 marks Y absent")
            << TLoad{.Series = "NRE40", .Lead = 100} << 0.0355 << 0.0163 << -1.0 << -1.0 << 1055.1 / 1.3;
        QTest::newRow("KDE135 horizontal DZ")
            << TLoad{.Series = "KDE135", .Lead = 110} << 0.057 << 0.02 << -1.0 << -1.0 << 6980.5 / 1.3;
        // The side mounting of this series has a Z offset of 0.022 instead of 0.02 horizontal, so
        // the offsets come from the row of the chosen position.
        QTest::newRow("KDE135 side DZ") << TLoad{.Series = "KDE135", .Position = S, .Lead = 110} << 0.057 << 0.022
                                        << -1.0 << -1.0 << 6980.5 / 1.3;
        // At 5 m/s the speed is above 4.8, so the divisor is 3.5: 14554 / 3.5 ≈ 4158.3.
        QTest::newRow("VGE100-L") << TLoad{.Series = "VGE100-L/VGF100-L", .Lead = 224, .Speed = 5} << 0.073 << 0.038
                                  << -1.0 << -1.0 << 14554 / 3.5;
    }

    void bodyLoadStoresModelValues()
    {
        QFETCH(TLoad, load);
        QFETCH(double, z0);
        QFETCH(double, dz);
        QFETCH(double, bodyY);
        QFETCH(double, railY);
        QFETCH(double, fy);
        const auto record = Record(load);
        record->BenTiFuJiaPianXinY = 7;
        record->DaoGuiYuPiDai_SiGanPianXinJuY = 7;
        QString error;
        QVERIFY2(record->CaculateBenTiFuZai(error), qPrintable(error));
        QCOMPARE(record->BenTiFuJiaPianXinZ, z0);
        QCOMPARE(record->DaoGuiYuPiDai_SiGanPianXinJuZ, dz);
        QCOMPARE(record->BenTiFuJiaPianXinY, bodyY);
        QCOMPARE(record->DaoGuiYuPiDai_SiGanPianXinJuY, railY);
        // Exact comparisons: these values are copied from the tables or made by one division, so
        // the test expects no drift.
        QCOMPARE(record->Fy, fy);
    }

    void bodyLoadFailures_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<QString>("message");
        QTest::newRow("invalid input") << TLoad{.Series = "KBF50", .Speed = 0} << "最大速度必须大于0";
        // The vertical-only series has no row for these mountings, so there is no formula to
        // apply.
        QTest::newRow("NRW60 horizontal") << TLoad{.Series = "NRW60", .Position = H} << NoFormula;
        QTest::newRow("NRW60 upside down") << TLoad{.Series = "NRW60", .Position = U} << NoFormula;
        // A mass of 1e308 makes the products overflow to infinity; the check reports the general
        // calculation error instead of storing a non-finite usage.
        QTest::newRow("overflowing mass") << TLoad{.Series = "KBF50", .Mass = 1e308} << CalculationError;
    }

    void bodyLoadFailures()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, message);
        const auto record = Record(load);
        // Preset to 42 to show that a failed check leaves the previous usage in place.
        record->BenTiFuZaiJiSuanJieGuo = 42;
        QString error;
        QVERIFY(!record->CaculateBenTiFuZai(error));
        QCOMPARE(error, message);
        QCOMPARE(record->BenTiFuZaiJiSuanJieGuo, 42.0);
    }

    // Per case: required torque in N·m, motor speed in r/min, acceleration time, warning time,
    // single-stroke time, ramp travel in mm and the recommended servo power in W, −1 meaning none
    // of the series fits. For the screw example: time 0.5 / 3 = 0.166667 s, speed 0.5 × 60000 / 10
    // = 3000 r/min, ramp travel 0.5² / 3 = 83.3333 mm, stroke time 0.3 / 0.5 + 0.166667 = 0.766667
    // s.
    void motor_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<QString>("torque");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("accelTime");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("strokeTime");
        QTest::addColumn<QString>("rampTravel");
        QTest::addColumn<int>("power");
        const TLoad kbf50{.Series = "KBF50", .Mass = 5, .Accel = 3, .Lead = 10, .Stroke = 300, .Speed = 0.5};
        TLoad kbf50v = kbf50;
        kbf50v.Position = V;
        QTest::newRow("KBF50 screw") << kbf50 << "0.0973802"
                                     << "3000.00000"
                                     << "0.166667"
                                     << "0.166667"
                                     << "0.766667"
                                     << "83.3333" << 100;
        QTest::newRow("KBF50 vertical") << kbf50v << "0.192696"
                                        << "3000.00000"
                                        << "0.166667"
                                        << "0.166667"
                                        << "0.766667"
                                        << "83.3333" << 100;
        const TLoad nre80{
            .Series = "NRE80/NRF80", .Mass = 10, .Accel = 5, .Lead = 176, .Stroke = 1000, .Speed = 1, .Ratio = 2};
        TLoad nre80r5 = nre80, nre80r10 = nre80;
        nre80r5.Ratio = 5;
        nre80r10.Ratio = 10;
        // The belt lead is divided by the ratio: 176 / 2 = 88 mm per motor turn, so 1 m/s needs
        // 60000 / 88 = 681.818 r/min and the warning time is 88 / (20 × 5) = 0.88 s.
        QTest::newRow("NRE80 second pass") << nre80 << "1.31469"
                                           << "681.818"
                                           << "0.2"
                                           << "0.88"
                                           << "1.2"
                                           << "200" << 750;
        // Ratio 5 gives an effective lead of 35.2 mm: 1704.545 r/min and a warning time of 35.2 /
        // 100 = 0.352 s.
        QTest::newRow("NRE80 ratio 5") << nre80r5 << "0.550661"
                                       << "1704.545"
                                       << "0.2"
                                       << "0.352"
                                       << "1.2"
                                       << "200" << 400;
        QTest::newRow("NRE80 ratio 10") << nre80r10 << "0.343756"
                                        << "3409.09"
                                        << "0.2"
                                        << "0.176"
                                        << "1.2"
                                        << "200" << 400;
        // Screw warning time = lead / (20 × acceleration).
        QTest::newRow("lead 5 at 3 m/s²") << TLoad{.Series = "KBF50", .Accel = 3, .Lead = 5} << "0.120993"
                                          << "6000.0"
                                          << "0.166667"
                                          << "0.0833333"
                                          << "0.766667"
                                          << "83.3333" << 100;
        // Vertical at 1 m/s and 3 m/s²: stroke time 0.6 + 0.333333 = 0.933333 s; the torque of
        // about 2 N·m is more than the series' only motor size covers, so the recommendation is
        // −1.
        QTest::newRow("NRW60 stroke-dependent mass, too big for its 400 W")
            << TLoad{.Series = "NRW60", .Position = V, .Mass = 3, .Accel = 3, .Lead = 100, .Stroke = 600, .Speed = 1}
            << "2.000447"
            << "600"
            << "0.333333"
            << "1.666667"
            << "0.933333"
            << "333.3333" << -1;
        QTest::newRow("KBE135 4P") << TLoad{.Series = "KBE135",
                                            .Variant = FourBlocks,
                                            .Mass = 20,
                                            .Accel = 2,
                                            .Lead = 20,
                                            .Stroke = 1000,
                                            .Speed = 1}
                                   << "0.321585"
                                   << "3000"
                                   << "0.5"
                                   << "0.5"
                                   << "1.5"
                                   << "500" << 200;
        // 2.2 required N·m would still fit a servo size, but 7 N·m is above the largest, 3.18, so
        // no power is recommended.
        QTest::newRow("VGE100-L vertical, above every servo size") << TLoad{.Series = "VGE100-L/VGF100-L",
                                                                            .Position = V,
                                                                            .Mass = 30,
                                                                            .Accel = 3,
                                                                            .Lead = 224,
                                                                            .Stroke = 2000,
                                                                            .Speed = 2,
                                                                            .Ratio = 3}
                                                                   << "7.019574"
                                                                   << "1607.142857"
                                                                   << "0.666667"
                                                                   << "1.244444"
                                                                   << "1.666667"
                                                                   << "1333.3333" << -1;
    }

    void motor()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, torque);
        QFETCH(QString, speed);
        QFETCH(QString, accelTime);
        QFETCH(QString, warning);
        QFETCH(QString, strokeTime);
        QFETCH(QString, rampTravel);
        QFETCH(int, power);
        const auto record = Record(load);
        QString error = QStringLiteral("kept");
        QVERIFY2(record->CaculateMotorCapability(error), qPrintable(error));
        // A successful calculation leaves the error text as it was.
        QCOMPARE(error, QStringLiteral("kept"));
        VERIFY_DIGITS(record->DianJiXuYaoNiuJu, torque);
        VERIFY_DIGITS(record->ZuiDaZhuanSu, speed);
        VERIFY_DIGITS(record->JiaSuShiJian, accelTime);
        VERIFY_DIGITS(record->JiaSuShiJianJingGao, warning);
        VERIFY_DIGITS(record->YiGeXingChengShiJian, strokeTime);
        VERIFY_DIGITS(record->YiGeXingCheng, rampTravel);
        // The recommendation is asked for with the torque the calculation just stored.
        QCOMPARE(record->GetRecommendedMotorPower(record->DianJiXuYaoNiuJu), power);
    }

    void secondPassStartsBeyondTheLimit()
    {
        // Find the load mass at which the first torque of KBF50 reaches 1.27 N·m exactly:
        // there the first value stands, one step of mass further the bigger motor is assumed.
        TLoad load{.Series = "KBF50", .Mass = 0, .Accel = 3, .Lead = 10, .Speed = 0.5};
        auto torqueFor = [&](double mass) {
            load.Mass = mass;
            const auto record = Record(load);
            QString error;
            if (!record->CaculateMotorCapability(error))
                qFatal("%s", qPrintable(error));
            return record->DianJiXuYaoNiuJu;
        };
        // Bisection keeps torque(low) ≤ 1.27 < torque(high); mass 0 is below the limit and 1000 kg
        // above it.
        double low = 0, high = 1000; // torque(low) <= 1.27 < torque(high)
        for (;;) {
            const double middle = low + (high - low) / 2;
            // When the midpoint equals an end, low and high are neighbouring doubles and no
            // further split exists.
            if (middle == low || middle == high)
                break;
            (torqueFor(middle) <= 1.27 ? low : high) = middle;
        }
        // At the last mass before the jump the torque is the limit itself, within QCOMPARE's fuzzy
        // double comparison.
        QCOMPARE(torqueFor(low), 1.27);
        const double beyond = torqueFor(high);
        // One representable step of mass further the torque exceeds 1.4, which only the second
        // pass can explain since the mass barely changed.
        QVERIFY2(beyond > 1.4, qPrintable(QString::number(beyond, 'g', 17))); // the rotor inertia grew 30-fold
    }

    void motorFailures_data()
    {
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<QString>("message");
        // Whether the torque field changes from its preset; the failing step decides how far the
        // calculation got.
        QTest::addColumn<bool>("torqueStored");
        QTest::newRow("NRW60 horizontal") << TLoad{.Series = "NRW60", .Lead = 100} << NoFormula << false;
        QTest::newRow("NRW60 side") << TLoad{.Series = "NRW60", .Position = S, .Lead = 100} << NoFormula << false;
        // A belt divides its lead by the ratio, so ratio 0 cannot give a finite effective lead and
        // ends in the calculation error.
        QTest::newRow("belt with ratio 0")
            << TLoad{.Series = "NRE80/NRF80", .Lead = 176, .Ratio = 0} << CalculationError << false;
        QTest::newRow("overflowing torque") << TLoad{.Series = "KBF50", .Mass = 1e308} << CalculationError << false;
        // The torque is computed and stored before the warning time overflows.
        QTest::newRow("warning time overflows")
            << TLoad{.Series = "KBF50", .Lead = 1e300, .Speed = 1e-11} << CalculationError << true;
    }

    void motorFailures()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, message);
        QFETCH(bool, torqueStored);
        const auto record = Record(load);
        // Every output is preset to 42 so the test can tell which fields a failing calculation
        // wrote.
        record->DianJiXuYaoNiuJu = record->ZuiDaZhuanSu = record->JiaSuShiJian = 42;
        record->JiaSuShiJianJingGao = record->YiGeXingChengShiJian = record->YiGeXingCheng = 42;
        QString error;
        QVERIFY(!record->CaculateMotorCapability(error));
        QCOMPARE(error, message);
        QCOMPARE(record->DianJiXuYaoNiuJu != 42, torqueStored);
        // Even when the torque was written it must be finite: a failure never leaves an infinity
        // or NaN in the record.
        QVERIFY(std::isfinite(record->DianJiXuYaoNiuJu));
        // The fields computed after the torque keep their preset values in every failure row.
        for (double later : {record->JiaSuShiJianJingGao, record->YiGeXingChengShiJian, record->YiGeXingCheng,
                             record->ZuiDaZhuanSu, record->JiaSuShiJian})
            QCOMPARE(later, 42.0);
    }

    void screwIgnoresTheRatio()
    {
        QString error;
        // A screw does not use the reduction ratio, so ratio 0 is still accepted.
        const auto record = Record({.Series = "KBF50", .Ratio = 0});
        QVERIFY2(record->CaculateMotorCapability(error), qPrintable(error));
    }

    // The servo sizes by torque: up to 0.32 N·m 100 W, up to 0.64 200 W, up to 1.27 400 W, up to
    // 2.38 750 W, up to 3.18 1000 W, above that −1. Each edge belongs to the smaller size.
    void servoSizes_data()
    {
        QTest::addColumn<double>("torque");
        QTest::addColumn<int>("power");
        QTest::newRow("0") << 0.0 << 100;
        QTest::newRow("exactly 0.32") << 0.32 << 100;
        // 1e-16 is an absolute floor: one step of a double above 0.32 is still 0.32.
        QTest::newRow("one step above 0.32") << std::nextafter(0.32, 1.0) << 100;
        // 0.32 + 2e-16 is a few doubles above 0.32 and beyond the absolute 1e-16 floor, so it
        // moves to 200 W.
        QTest::newRow("2e-16 above 0.32") << 0.32 + 2e-16 << 200;
        QTest::newRow("exactly 0.64") << 0.64 << 200;
        QTest::newRow("just above 0.64") << 0.64 + 1e-9 << 400;
        QTest::newRow("exactly 1.27") << 1.27 << 400;
        QTest::newRow("just above 1.27") << 1.27 + 1e-9 << 750;
        QTest::newRow("1.28") << 1.28 << 750;
        QTest::newRow("exactly 2.38") << 2.38 << 750;
        QTest::newRow("just above 2.38") << 2.38 + 1e-9 << 1000;
        QTest::newRow("exactly 3.18") << 3.18 << 1000;
        // Right at the top edge one representable step above 3.18 already finds no servo, so the
        // top edge is compared without the floor that keeps 0.32 at 100 W.
        QTest::newRow("just above 3.18") << std::nextafter(3.18, 4.0) << -1;
    }

    void servoSizes()
    {
        QFETCH(double, torque);
        QFETCH(int, power);
        QCOMPARE(TCaculate::GetServoPowerForTorque(torque), power);
    }

    // The recommendation combines the servo size for the torque with the motor sizes the series is
    // sold with: a size the series does not offer gives −1, and a series whose smallest motor is
    // bigger recommends that one for a small torque.
    void recommendedPower_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<double>("torque");
        QTest::addColumn<int>("power");
        QTest::newRow("KBF50 covered") << "KBF50" << 0.3 << 100;
        QTest::newRow("KBF50 needs 200 W, sold with 100 W") << "KBF50" << 0.5 << -1;
        QTest::newRow("KBE100 200 W") << "KBE100" << 0.5 << 200;
        QTest::newRow("KDE110 small torque gets 200 W") << "KDE110" << 0.1 << 200;
        QTest::newRow("KBE170 750 W") << "KBE170" << 2.0 << 750;
        QTest::newRow("NRE100 1000 W") << "NRE100/NRF100" << 3.0 << 1000;
        QTest::newRow("above 3.18 fails everywhere") << "NRE100/NRF100" << 3.2 << -1;
        QTest::newRow("NRW60 400 W only") << "NRW60" << 1.5 << -1;
    }

    void recommendedPower()
    {
        QFETCH(QString, series);
        QFETCH(double, torque);
        QFETCH(int, power);
        TCaculate record;
        ChooseModel(record, PathOf(series));
        QCOMPARE(record.GetRecommendedMotorPower(torque), power);
    }

    void judgements_data()
    {
        // Each row places one value in one result field of a Judged record and expects the verdict
        // and text of one judgement kind. An empty drive type takes the series from the catalog; a
        // given one builds a synthetic model, so the belt or screw hint and the single or several
        // lead hint can be chosen freely.
        QTest::addColumn<QString>("driveType"); // empty: the catalog's model of the series
        QTest::addColumn<QString>("series");
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("passed");
        QTest::addColumn<QString>("text");
        auto row = [](const char *name, const QString &driveType, const QString &series, const char *field,
                      double value, TJudgement::TKind kind, bool passed, const QString &text) {
            QTest::newRow(name) << driveType << series << QString::fromLatin1(field) << value << int(kind) << passed
                                << text;
        };
        using K = TJudgement::TKind;
        const QString kbf50 = QStringLiteral("KBF50");
        const QString nre80 = QStringLiteral("NRE80/NRF80");

        row("body load 100 passes", "", kbf50, "body", 100, K::BodyLoad, true, "本体负载使用率：100%");
        // Within the relative tolerance of 100 the usage still passes and is shown as 100 %.
        row("body load within the tolerance of 100", "", kbf50, "body", 100 * (1 + 5e-13), K::BodyLoad, true,
            "本体负载使用率：100%");
        // 100.001 fails but is shown rounded to two decimals as 100 %, so the text alone does not
        // reveal the failure.
        row("body load 100.001 fails", "", kbf50, "body", 100.001, K::BodyLoad, false,
            "本体负载计算结果：100%，请尝试减小加速度，如果加速度已经足够小还不能满足载荷要求，请选择其他型号的电缸");
        row("body load rounded to 2 decimals", "", kbf50, "body", 13.0002, K::BodyLoad, true, "本体负载使用率：13%");
        // The nearest double to 1.005 is slightly below it, yet the text shows 1.01, so the
        // display rounding rounds it up.
        row("body load 1.005 rounds up", "", kbf50, "body", 1.005, K::BodyLoad, true, "本体负载使用率：1.01%");

        // Torque is shown with two decimals and the recommended power is taken from the series;
        // above what the series is sold with, the text advises a smaller acceleration instead.
        row("torque screw", "", kbf50, "torque", 0.0973802, K::MotorTorque, true,
            "电机需要的扭矩：0.1Nm，推荐使用100W伺服电机，如果扭矩过大请尝试减小加速度");
        row("torque screw too big", "", kbf50, "torque", 0.5, K::MotorTorque, false,
            "电机需要的扭矩：0.5Nm，所需电机扭矩过大，请尝试减小加速度");
        row("torque belt", "", nre80, "torque", 1.31469, K::MotorTorque, true,
            "电机需要的扭矩：1.31Nm，推荐使用750W伺服电机，如果扭矩过大请尝试减小加速度或增大减速比");
        row("torque belt too big", "", nre80, "torque", 3.2, K::MotorTorque, false,
            "电机需要的扭矩：3.2Nm，所需电机扭矩过大，请尝试减小加速度或增大减速比");

        // 3000.4 passes and shows 3000 while 3000.5 fails and shows 3001, so the speed limit falls
        // where the shown integer passes 3000.
        row("speed 3000.4 passes", "", kbf50, "speed", 3000.4, K::MotorSpeed, true, "最大转速：3000r/min");
        row("speed 3000.5 fails, several leads", "", kbf50, "speed", 3000.5, K::MotorSpeed, false,
            "最大转速：3001r/min，电机转速大于3000r/min，请尝试减小最大速度或增大导程");
        row("speed too high, one lead", "", nre80, "speed", 3409.09, K::MotorSpeed, false,
            "最大转速：3409r/min，电机转速大于3000r/min，请尝试减小最大速度");
        // 0.3 r/min shows as 0 but passes; only a speed that is 0 or negative fails as a parameter
        // error.
        row("speed below 0.5 passes", "", kbf50, "speed", 0.3, K::MotorSpeed, true, "最大转速：0r/min");
        row("speed 0 fails", "", kbf50, "speed", 0, K::MotorSpeed, false,
            "最大转速：0r/min，参数配置错误，最大速度为小于等于0");
        row("speed negative fails", "", nre80, "speed", -681.818, K::MotorSpeed, false,
            "最大转速：-682r/min，参数配置错误，最大速度为小于等于0");

        // The warning time must not drop below 0.1 s: exactly 0.1 and one step below pass through
        // the tolerance, 2e-16 below fails.
        row("warning exactly 0.1 passes", "", kbf50, "warning", 0.1, K::Acceleration, true, "加速时间：0.2s");
        row("warning one step under 0.1 passes", "", kbf50, "warning", std::nextafter(0.1, 0.0), K::Acceleration, true,
            "加速时间：0.2s");
        row("warning 2e-16 under 0.1 fails", "", kbf50, "warning", 0.1 - 2e-16, K::Acceleration, false,
            "加速时间：0.2s，电机转动加速度过大，请尝试减小加速度或增大导程");
        // The advice grows with the model: a screw with one lead only suggests a smaller
        // acceleration, a belt adds a lower ratio, and several leads add a bigger lead.
        row("acceleration screw one lead", SingleScrew, "KBE999", "warning", 0.05, K::Acceleration, false,
            "加速时间：0.2s，电机转动加速度过大，请尝试减小加速度");
        row("acceleration belt one lead", "", nre80, "warning", 0.05, K::Acceleration, false,
            "加速时间：0.2s，电机转动加速度过大，请尝试减小加速度或降低减速比");
        row("acceleration belt several leads", SingleBelt, kbf50, "warning", 0.05, K::Acceleration, false,
            "加速时间：0.2s，电机转动加速度过大，请尝试减小加速度或降低减速比或增大导程");
        row("acceleration time rounded to 3 decimals", "", kbf50, "accelTime", 1.0 / 6, K::Acceleration, true,
            "加速时间：0.167s");

        // The ramp travel may use the whole stroke; 300.001 mm of ramp on a 300 mm stroke means
        // the maximum speed is never reached.
        row("ramp equal to the stroke passes", "", kbf50, "ramp", 300, K::SingleStroke, true, "单行程时间：1s");
        row("ramp beyond the stroke, screw several leads", "", kbf50, "ramp", 300.001, K::SingleStroke, false,
            "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或增大导程");
        row("ramp beyond the stroke, screw one lead", SingleScrew, "KBE999", "ramp", 301, K::SingleStroke, false,
            "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度");
        row("ramp beyond the stroke, belt one lead", "", nre80, "ramp", 301, K::SingleStroke, false,
            "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比");
        row("ramp beyond the stroke, belt several leads", SingleBelt, kbf50, "ramp", 301, K::SingleStroke, false,
            "单行程时间：有效行程内不能达到设定的最大速度，请尝试减少最大速度或提高加速度或降低减速比或增大导程");
        row("stroke time rounded to 2 decimals", "", kbf50, "strokeTime", 0.766667, K::SingleStroke, true,
            "单行程时间：0.77s");
    }

    void judgements()
    {
        QFETCH(QString, driveType);
        QFETCH(QString, series);
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(int, kind);
        QFETCH(bool, passed);
        QFETCH(QString, text);
        // Synthetic rows use the wide-rail variant caption, whose only role here is to complete
        // the chain.
        const TCatalogPath path = driveType.isEmpty() ? PathOf(series) : Synthetic(driveType, series, WideRail);
        const auto record = Judged(path);
        // Maps the row's field name to the record member it sets; any name not listed, such as
        // "ramp", lands on the ramp travel.
        double *target = field == "body"         ? &record->BenTiFuZaiJiSuanJieGuo
                         : field == "torque"     ? &record->DianJiXuYaoNiuJu
                         : field == "speed"      ? &record->ZuiDaZhuanSu
                         : field == "warning"    ? &record->JiaSuShiJianJingGao
                         : field == "accelTime"  ? &record->JiaSuShiJian
                         : field == "strokeTime" ? &record->YiGeXingChengShiJian
                                                 : &record->YiGeXingCheng;
        *target = value;
        // The verdicts alone give the same pass or fail, without touching the record.
        QCOMPARE(record->Judge().Passed(TJudgement::TKind(kind)), passed);
        // Judge must not touch the error flag; only AssessResults sets it.
        QVERIFY(!record->IsCaculateResultError);
        const QList<TJudgement> judgements = record->AssessResults();
        // AssessResults always returns five judgements, in the order of their kinds, so a kind can
        // index the list.
        QCOMPARE(judgements.size(), 5);
        for (int i = 0; i < 5; ++i)
            QCOMPARE(int(judgements[i].Kind), i);
        const TJudgement &judged = judgements[kind];
        QCOMPARE(judged.Text, text);
        QCOMPARE(judged.Passed, passed);
        // The defaults of Judged pass everything else.
        QCOMPARE(record->IsCaculateResultError, !judged.Passed);
    }

    void judgementsResetTheErrorFlag()
    {
        const auto record = Judged(PathOf(QStringLiteral("KBF50")));
        // A stale true flag is cleared when everything passes, and set again when a speed of 4000
        // and a ramp of 400 mm on a 300 mm stroke fail.
        record->IsCaculateResultError = true;
        record->AssessResults();
        QVERIFY(!record->IsCaculateResultError);
        record->ZuiDaZhuanSu = 4000;
        record->YiGeXingCheng = 400;
        const QList<TJudgement> judgements = record->AssessResults();
        QVERIFY(record->IsCaculateResultError);
        // Exactly the two changed checks fail; the other three keep their passing presets.
        QCOMPARE(std::count_if(judgements.begin(), judgements.end(), [](const TJudgement &j) { return !j.Passed; }), 2);
    }

    void judgementsTranslateBeforeFilling()
    {
        TLanguageStore::Instance().Register(
            QStringLiteral("xx"),
            QStringLiteral("最大转速：%sr/min=Max. speed: %s rpm\r\n加速时间：=Acceleration time: \r\n"));
        TLanguageStore::Instance().Choose(QStringLiteral("xx"));
        // A comma separator is set only while the judgements are made, then put back before the
        // comparisons, so a failing QCOMPARE cannot leave it in place for later tests.
        SetDecimalSeparatorOverride(QLatin1Char(','));
        const auto record = Judged(PathOf(QStringLiteral("KBF50")));
        record->ZuiDaZhuanSu = 1234.4;
        record->JiaSuShiJian = 0.1666;
        const QList<TJudgement> judgements = record->AssessResults();
        SetDecimalSeparatorOverride(QLatin1Char('.'));
        QCOMPARE(judgements[2].Text, QStringLiteral("Max. speed: 1234 rpm"));
        // 0.1666 is shown with three decimals and the comma separator, as 0,167.
        QCOMPARE(judgements[3].Text, QStringLiteral("Acceleration time: 0,167s"));
    }

    void fullSizingOfTheScrewExample()
    {
        const auto record = Record({.Series = "KBF50", .Mass = 5, .Accel = 3, .Lead = 10, .Stroke = 300, .Speed = 0.5});
        QString error;
        // CaculateSizing runs validation, body load and motor capability in turn; on success the
        // error text stays empty.
        QVERIFY2(record->CaculateSizing(error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QStringList texts;
        for (const TJudgement &j : record->AssessResults()) {
            QVERIFY2(j.Passed, qPrintable(j.Text));
            texts << j.Text;
        }
        // The first text holds the usage and is left out; the other four match the screw example
        // figures worked in motor_data.
        QCOMPARE(texts.mid(1), QStringList({"电机需要的扭矩：0.1Nm，推荐使用100W伺服电机，如果扭矩过大请尝试减小加速度",
                                            "最大转速：3000r/min", "加速时间：0.167s", "单行程时间：0.77s"}));
        QVERIFY(!record->IsCaculateResultError);
    }

    // The product rules, asked for every catalog path: the motor table's transmission
    // agrees with the drive type's caption, the positions the tables take are all four
    // but for NRW60, which mounts vertically only, and a screw drive takes ratio 1 only.
    void productRulesOfEveryPath()
    {
        const QList<TInstallPosition> all{TInstallPosition::Horizontal, TInstallPosition::SideHanging,
                                          TInstallPosition::Vertical, TInstallPosition::UpsideDown};
        for (const TCatalogPath &path : FCatalog.Paths()) {
            const TModelCaptions model = ModelCaptionsOf(path);
            const QString where = path.Captions().join(QLatin1Char('|'));
            // IsBeltDrive must agree with whether the drive type caption contains the belt
            // character, for every path.
            QVERIFY2(IsBeltDrive(model) == model.DriveType.contains(QStringLiteral("皮带")), qPrintable(where));
            const QList<TInstallPosition> expected =
                model.Series == QStringLiteral("NRW60") ? QList<TInstallPosition>{TInstallPosition::Vertical} : all;
            QVERIFY2(OfferedInstallPositions(path) == expected, qPrintable(where));
            // Belt drives offer ratios 1, 2, 2.2 and 3 to 10; screw drives offer ratio 1 only.
            const QList<double> ratios = model.DriveType.contains(QStringLiteral("皮带"))
                                             ? QList<double>{1, 2, 2.2, 3, 4, 5, 6, 7, 8, 9, 10}
                                             : QList<double>{1};
            QVERIFY2(OfferedReductionRatios(path) == ratios, qPrintable(where));
        }
    }

    // A shaft exit is coded D and digits; motor directions and the placeholder are not exits.
    void shaftExitCodes_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("exit");
        QTest::newRow("D01") << "D01" << true;
        QTest::newRow("D6") << "D6" << true;
        QTest::newRow("D alone") << "D" << false;
        QTest::newRow("motor direction") << "MD" << false;
        QTest::newRow("lower case") << "d01" << false;
        QTest::newRow("letter after") << "D01A" << false;
        // A full-width digit is rejected, so the digit test after D accepts only ASCII digits.
        QTest::newRow("full-width digit") << QString::fromUtf8("D０1") << false;
        QTest::newRow("placeholder") << "无需输入" << false;
    }

    void shaftExitCodes()
    {
        QFETCH(QString, caption);
        QFETCH(bool, exit);
        QCOMPARE(IsShaftExitCode(caption), exit);
    }

    // The chart's motion, taken from the results, covers the stroke in the single-stroke
    // time: the trapezoid's area is the stroke.
    void motionProfileOfASizing()
    {
        const auto record = Record({.Series = "KBF50", .Mass = 5, .Accel = 3, .Lead = 10, .Stroke = 300, .Speed = 0.5});
        QString error;
        QVERIFY2(record->CaculateSizing(error), qPrintable(error));
        const TMotionProfile profile = TMotionProfile::FromRecord(*record);
        // The profile's end time is the single-stroke time of the record, within 1e-12 s.
        QVERIFY(std::abs(profile.EndTime() - record->YiGeXingChengShiJian) < 1e-12);
        // A trapezoid with equal ramps covers vmax × (ta + tc): the two ramps together cover one
        // ta at full speed. For the example: 0.5 × (0.166667 + 0.433333) = 0.3 m.
        const double travel = profile.MaxSpeed() * (profile.AccelTime() + profile.ConstantSpeedTime());
        // The stroke is in mm and the profile works in metres, hence the division by 1000.
        QVERIFY(std::abs(travel - record->YouXiaoXingCheng / 1000) < 1e-12);
        QCOMPARE(profile.SpeedAt(profile.AccelTime()), 0.5);
        QCOMPARE(profile.AccelerationAt(0), 3.0);
        // The deceleration ramp starts ta before the end and mirrors the start at −3 m/s².
        QCOMPARE(profile.AccelerationAt(profile.EndTime() - profile.AccelTime()), -3.0);
    }

    void fullSizingStopsAtTheFirstFailure()
    {
        QString error;
        // Invalid input stops the sizing before the body load: the preset 42 survives.
        const auto invalid = Record({.Series = "KBF50", .Accel = 0});
        invalid->BenTiFuZaiJiSuanJieGuo = 42;
        QVERIFY(!invalid->CaculateSizing(error));
        QCOMPARE(error, QStringLiteral("加速度必须大于0"));
        QCOMPARE(invalid->BenTiFuZaiJiSuanJieGuo, 42.0);

        // A belt with ratio 0 passes the body-load check, which does not use the ratio, and fails
        // in the motor step, so the usage was already written.
        const auto zeroRatio = Record({.Series = "NRE40", .Lead = 100, .Ratio = 0});
        QVERIFY(!zeroRatio->CaculateSizing(error));
        QCOMPARE(error, CalculationError);
        QVERIFY(zeroRatio->BenTiFuZaiJiSuanJieGuo > 0); // the body load check ran before
    }

    // --- The recorded chain and its calculation sheet -------------------------------------

    // One worked case per formula family and mounting: the speed band, the mass and lever
    // arms, and every summand of the usage in percent, signed, worked out by hand.
    void bodyLoadChain_data()
    {
        // Per case the formula family, the speed divisor, the rated Fy after derating, the load
        // mass with the slide, each signed summand of the usage in percent and their total.
        QTest::addColumn<TLoad>("load");
        QTest::addColumn<int>("family");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<QString>("fy");
        QTest::addColumn<QString>("loadMass");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QString>("usage");
        const TLoad kbf50{.Series = "KBF50", .Mass = 5, .Accel = 2, .Speed = 0.5};
        auto at = [](TLoad load, TInstallPosition position) {
            load.Position = position;
            return load;
        };
        const int standard = int(TBodyLoadFormula::Standard);
        // m = 5 + 0.16; every lever arm is the 3 mm allowance; Mz = My = 9.7 / 1.3.
        QTest::newRow("standard horizontal")
            << kbf50 << standard << 1.3 << "918"
            << "5.16" << QStringList{"2.033146", "1.350789", "0.414928", "7.012280", "5.508497", "-3.319423"}
            << "13.000218";
        QTest::newRow("standard upside down")
            << at(kbf50, U) << standard << 1.3 << "918"
            << "5.16" << QStringList{"2.033146", "1.350789", "0.414928", "7.012280", "5.508497", "-3.319423"}
            << "13.000218";
        QTest::newRow("standard side") << at(kbf50, S) << standard << 1.3 << "918"
                                       << "5.16" << QStringList{"2.033146", "22.828335", "0.414928",
                                                                "7.012280", "5.508497",  "-3.319423"}
                                       << "34.477763";
        QTest::newRow("standard vertical")
            << at(kbf50, V) << standard << 1.3 << "918"
            << "5.16" << QStringList{"18.095003", "2.033146", "0.414928", "3.692858"} << "24.235935";
        // KBF100 1P at 0.2 m/s: the cap binds Fy (1100 < 2994.4 / 1.2), DY and DZ add.
        QTest::newRow("primed horizontal, capped")
            << TLoad{.Series = "KBF100", .Variant = OneBlock, .Mass = 5, .Speed = 0.2, .Dx = 10, .Dy = 20, .Dz = 30}
            << int(TBodyLoadFormula::Primed) << 1.2 << "1100"
            << "5.73" << QStringList{"3.842116", "7.175233", "4.101474", "4.403053", "2.250361", "0.331737"}
            << "22.103973";
        // NRW60: the load alone, and the axis' own 4.46 kg on its 15 and 13.5 mm arms.
        QTest::newRow("vertical axis")
            << TLoad{.Series = "NRW60", .Position = V, .Mass = 3, .Accel = 3, .Lead = 100, .Stroke = 600, .Speed = 1}
            << int(TBodyLoadFormula::VerticalAxis) << 1.5 << "999.4"
            << "3" << QStringList{"0.555416", "0.166625", "0.051008", "0.170025", "1.617733", "1.455960"} << "4.016766";
    }

    void bodyLoadChain()
    {
        QFETCH(TLoad, load);
        QFETCH(int, family);
        QFETCH(double, divisor);
        QFETCH(QString, fy);
        QFETCH(QString, loadMass);
        QFETCH(QStringList, terms);
        QFETCH(QString, usage);
        const auto record = Record(load);
        TBodyLoadChain chain;
        QString error;
        QVERIFY2(record->CaculateBenTiFuZai(error, &chain), qPrintable(error));
        QCOMPARE(int(chain.Row->Formula), family);
        QCOMPARE(chain.SpeedDivisor, divisor);
        VERIFY_DIGITS(chain.Fy.Value, fy);
        // Fy is the smaller of the table cap and the rating divided by the band's divisor, for
        // every family.
        QCOMPARE(chain.Fy.Value, std::min(chain.Fy.Cap, chain.Fy.Rated / divisor));
        VERIFY_DIGITS(chain.LoadMass, loadMass);
        // Lever arms are the offsets in mm converted to m with a 3 mm allowance added, so a 0 mm
        // offset still gives 0.003 m.
        QCOMPARE(chain.Dx, load.Dx / 1000 + 0.003);
        QCOMPARE(chain.Dz, load.Dz / 1000 + 0.003);
        QCOMPARE(int(chain.Terms().size()), terms.size());
        for (int k = 0; k < terms.size(); ++k)
            VERIFY_DIGITS(chain.Terms()[k].Percent, terms[k]);
        VERIFY_DIGITS(chain.Usage, usage);
        // The chain is recorded by the same calculation, so its total equals the stored usage
        // exactly.
        QCOMPARE(chain.Usage, record->BenTiFuZaiJiSuanJieGuo);
    }

    // The motor chain of the screw example (upright and vertical), the belt example with a
    // ratio of 2 that needs the second torque pass, and NRW60, whose second torque no motor
    // of its series covers.
    void motorChain_data()
    {
        QTest::addColumn<TLoad>("load");
        // Figures in the order of the values array below: moving mass, stroke term, effective
        // lead, acceleration time, motor speed, revolutions during the ramp, angular acceleration,
        // force acceleration (the acceleration, plus 9.8 when vertical), no-load torque, first
        // torque and final torque.
        QTest::addColumn<QStringList>("figures"); // Ms E Le t n r α g T0 T1 T
        QTest::addColumn<bool>("secondPass");
        QTest::addColumn<int>("servo");
        QTest::addColumn<int>("recommended");
        const TLoad kbf50{.Series = "KBF50", .Mass = 5, .Accel = 3, .Lead = 10, .Stroke = 300, .Speed = 0.5};
        TLoad kbf50v = kbf50;
        kbf50v.Position = V;
        // Revolutions during the ramp: 0.5² / (2 × 3) m = 41.6667 mm over a 10 mm lead = 4.166667;
        // angular acceleration 2π × 3000 / 60 / 0.166667 = 1884.9556 rad/s².
        QTest::newRow("screw") << kbf50
                               << QStringList{"0.5",       "0.00000704", "10",   "0.166667",  "3000",     "4.166667",
                                              "1884.9556", "3",          "0.03", "0.0973802", "0.0973802"}
                               << false << 100 << 100;
        QTest::newRow("screw vertical") << kbf50v << QStringList{"0.5",  "0.00000704", "10",        "0.166667",
                                                                 "3000", "4.166667",   "1884.9556", "12.8",
                                                                 "0.03", "0.192696",   "0.192696"}
                                        << false << 100 << 100;
        QTest::newRow("belt, ratio 2, second pass")
            << TLoad{.Series = "NRE80/NRF80",
                     .Mass = 10,
                     .Accel = 5,
                     .Lead = 176,
                     .Stroke = 1000,
                     .Speed = 1,
                     .Ratio = 2}
            << QStringList{"1.788",     "0.90476", "88",    "0.2",     "681.818", "1.136364",
                           "356.99916", "5",       "0.275", "1.28086", "1.31469"}
            << true << 750 << 750;
        QTest::newRow("NRW60, second pass, no motor of the series")
            << TLoad{.Series = "NRW60", .Position = V, .Mass = 3, .Accel = 3, .Lead = 100, .Stroke = 600, .Speed = 1}
            << QStringList{"4.4",        "0.224", "100",  "0.333333", "600",     "1.666667",
                           "188.495556", "12.8",  "0.25", "1.982582", "2.000447"}
            << true << 750 << -1;
    }

    void motorChain()
    {
        QFETCH(TLoad, load);
        QFETCH(QStringList, figures);
        QFETCH(bool, secondPass);
        QFETCH(int, servo);
        QFETCH(int, recommended);
        const auto record = Record(load);
        TSizingChain chain;
        QString error;
        QVERIFY2(record->CaculateSizing(error, &chain), qPrintable(error));
        const TMotorChain &c = chain.Motor;
        const double values[] = {c.MovingMass,   c.StrokeTerm,  c.EffectiveLead, c.AccelTime,
                                 c.MotorSpeed,   c.Revolutions, c.AngularAccel,  c.ForceAccel,
                                 c.NoLoadTorque, c.FirstTorque, c.Torque};
        QCOMPARE(figures.size(), int(std::size(values)));
        for (int k = 0; k < figures.size(); ++k)
            VERIFY_DIGITS(values[k], figures[k]);
        QCOMPARE(c.Friction, 0.1);
        QCOMPARE(c.SecondPass, secondPass);
        // The rotor inertia recorded depends only on the drive being a belt or a screw.
        QCOMPARE(c.RotorInertia, c.Belt ? 2.77e-5 : 3.7e-6);
        QCOMPARE(c.Torque, record->DianJiXuYaoNiuJu);
        QCOMPARE(c.WarningTime, record->JiaSuShiJianJingGao);
        QCOMPARE(c.StrokeTime, record->YiGeXingChengShiJian);
        QCOMPARE(c.Travel, record->YiGeXingCheng);
        QCOMPARE(c.ServoPower, servo);
        QCOMPARE(c.RecommendedPower, recommended);
        // The recorded recommendation must agree with the one asked from the record afterwards.
        QCOMPARE(c.RecommendedPower, record->GetRecommendedMotorPower(record->DianJiXuYaoNiuJu));
    }

    // Every line of the sheet that works a formula out: its numbers, read as arithmetic,
    // give its value. So a formula as shown and the calculation cannot part ways.
    void sheetNumbersWorkOut_data()
    {
        QTest::addColumn<TLoad>("load");
        // The titles of the sheet groups expected to fail, by their English names, joined with ",
        // "; empty when every check passes.
        QTest::addColumn<QString>("failing"); // the checks marked as failed
        QTest::newRow("standard, screw") << TLoad{.Series = "KBF50", .Mass = 5, .Accel = 3, .Speed = 0.5, .Dx = 5}
                                         << "";
        QTest::newRow("standard side, belt second pass") << TLoad{.Series = "NRE80/NRF80",
                                                                  .Position = S,
                                                                  .Mass = 10,
                                                                  .Accel = 5,
                                                                  .Lead = 176,
                                                                  .Stroke = 1000,
                                                                  .Speed = 1,
                                                                  .Ratio = 2,
                                                                  .Dx = 50,
                                                                  .Dy = 20,
                                                                  .Dz = 40}
                                                         << "";
        QTest::newRow("primed vertical") << TLoad{.Series = "KBE100",
                                                  .Variant = TwoBlocks,
                                                  .Position = V,
                                                  .Mass = 8,
                                                  .Accel = 3,
                                                  .Stroke = 500,
                                                  .Speed = 0.4,
                                                  .Dy = 10,
                                                  .Dz = 30}
                                         << "";
        QTest::newRow("vertical axis, torque and stroke fail")
            << TLoad{.Series = "NRW60", .Position = V, .Mass = 3, .Accel = 3, .Lead = 100, .Stroke = 300, .Speed = 1}
            << "motor torque, single stroke";
        // 1.2 m/s on a 10 mm lead needs 7200 r/min, and the warning time 10 / (20 × 6) ≈ 0.083 s
        // is under 0.1 s.
        QTest::newRow("speed and acceleration fail")
            << TLoad{.Series = "KBF50", .Mass = 1, .Accel = 6, .Lead = 10, .Stroke = 600, .Speed = 1.2}
            << "motor speed, acceleration";
    }

    void sheetNumbersWorkOut()
    {
        QFETCH(TLoad, load);
        QFETCH(QString, failing);
        const auto record = Record(load);
        TSizingSheet sheet;
        QString error;
        // Explain runs the sizing and records every formula line; each line has a symbol, the
        // numbers as text and the shown value.
        QVERIFY2(TSizingSheet::Explain(*record, sheet, error), qPrintable(error));
        QStringList groups, failed;
        int worked = 0;
        for (const TSheetGroup &group : sheet.Groups) {
            groups << group.Title;
            if (!group.Passed)
                failed << group.Title;
            for (const TSheetLine &line : group.Lines) {
                const QString where = group.Title + " " + line.Symbol + ": " + line.Numbers;
                // Lines without numbers and lines that state a comparison are not arithmetic and
                // are skipped.
                if (line.Numbers.isEmpty() || line.Numbers.contains(u'>') || line.Numbers.contains(u'≤'))
                    continue;
                double value = 0;
                QVERIFY2(ReadNumber(line.Value, &value), qPrintable(where));
                const double worked_out = Evaluate(line.Numbers);
                // Relative tolerance 1e-4, with the scale kept at least 1e-3 so a value near 0 is
                // checked to 1e-7 absolute instead of to nothing.
                QVERIFY2(std::fabs(worked_out - value) <= 1e-4 * std::max(std::fabs(value), 1e-3),
                         qPrintable(where + " = " + QString::number(worked_out, 'g', 10) + ", shown " + line.Value));
                ++worked;
            }
        }
        QCOMPARE(groups, QStringList({"本体负载", "电机转速", "加速时间", "电机扭矩", "单行程时间"}));
        // At least 20 lines must have been checked, so a sheet that lost its numbers cannot pass
        // by skipping everything.
        QVERIFY(worked >= 20);
        const QMap<QString, QString> names{{"本体负载", "body load"},
                                           {"电机转速", "motor speed"},
                                           {"加速时间", "acceleration"},
                                           {"电机扭矩", "motor torque"},
                                           {"单行程时间", "single stroke"}};
        QStringList failedNames;
        for (const QString &title : failed)
            failedNames << names.value(title);
        QCOMPARE(failedNames.join(", "), failing);
        // The verdicts are those of the report's judgements.
        QVERIFY(record->CaculateSizing(error));
        const QList<TJudgement> judgements = record->AssessResults();
        for (const TSheetGroup &group : sheet.Groups)
            for (const TJudgement &judgement : judgements)
                if (judgement.Kind == group.Check)
                    QCOMPARE(group.Passed, judgement.Passed);
    }

    // The sheet names the table rows it used and the second pass, as the text shows them.
    void sheetNamesItsSources()
    {
        const auto record = Record(
            {.Series = "NRE80/NRF80", .Mass = 10, .Accel = 5, .Lead = 176, .Stroke = 1000, .Speed = 1, .Ratio = 2});
        TSizingSheet sheet;
        QString error;
        QVERIFY(TSizingSheet::Explain(*record, sheet, error));
        const QString text = sheet.Text();
        // The sheet names the body-load table row it used by number, with the model and position,
        // and the formula family.
        QVERIFY2(text.contains(QStringLiteral("本体负载表第 21 行（NRE80/NRF80，水平）：标准公式")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("速度档 0.75 < v ≤ 1 m/s：除数 k = 1.5")));
        QVERIFY(text.contains(QStringLiteral("电机系列表：NRE80/NRF80（皮带传动）")));
        // The second pass is shown as a comparison of the first torque with the 1.27 limit.
        QVERIFY(text.contains(QStringLiteral("= T1 > L = 1.28086 > 1.27 = 是")));
        // A long formula reads one step a line.
        QVERIFY(text.contains(QStringLiteral(
            "  T2    电机需要的扭矩，第二次计算\n"
            "        = ((M + E + Ms) × g × Le / 1000 / 6.2831852 + (Jm2 + J2) × α) / (1 − μ) + T0i\n"
            "        = ((10 + 0.90476 + 1.788) × 5 × 88 / 1000 / 6.2831852 + (0.000113 + 0.0000183) × 356.999) / "
            "(1 − 0.1) + 0.275\n"
            "        = 1.31469 N·m\n")));
        QVERIFY(text.contains(QStringLiteral("  k     速度折减除数 (0.75 < v ≤ 1) = 1.5\n")));
        QVERIFY(text.contains(QStringLiteral("= 100 × g·m·dx/My = 100 × 9.8 × 11.4 × 0.003 / 78.0667 = 0.429325 %")));
        QVERIFY(text.contains(QStringLiteral("= min(上限, 额定值 / k) = min(5000, 4851.4 / 1.5) = 3234.27 N")));
        QVERIFY(text.contains(QStringLiteral("[通过] 本体负载    R ≤ 100 %")));
        // Nothing recorded, nothing to show: a sizing that fails has no sheet.
        const auto refused = Record({.Series = "KBF50", .Accel = 0});
        QVERIFY(!TSizingSheet::Explain(*refused, sheet, error));
        QCOMPARE(error, QStringLiteral("加速度必须大于0"));
    }

    void everyCatalogPathMatchesOneRowPerPosition()
    {
        const auto paths = FCatalog.Paths();
        // The catalog holds 151 paths; a change in this count means the tables below must be
        // checked again.
        QCOMPARE(paths.size(), 151);
        for (const TCatalogPath &path : paths) {
            const TModelCaptions model{GetNodeCaption(path.A), GetNodeCaption(path.B), GetNodeCaption(path.C)};
            const QString name = path.Captions().join(QLatin1Char('/'));
            for (const TInstallPosition position : AllPositions) {
                // Each path matches exactly one body-load row and one motor row in each position,
                // except the vertical-only series, which matches none off vertical.
                const int expected = model.Series == u"NRW60" && position != V ? 0 : 1;
                const auto bodyRows = BodyLoadRows();
                const auto motorRows = MotorSeriesRows();
                const auto bodyMatches = std::count_if(bodyRows.begin(), bodyRows.end(), [&](const TBodyLoadRow &r) {
                    return r.Matches(model, position);
                });
                const auto motorMatches =
                    std::count_if(motorRows.begin(), motorRows.end(),
                                  [&](const TMotorSeriesRow &r) { return r.Matches(model, position); });
                QVERIFY2(bodyMatches == expected, qPrintable(name + QString::number(int(position))));
                QVERIFY2(motorMatches == expected, qPrintable(name + QString::number(int(position))));
            }
            TCaculate record;
            ChooseModel(record, path);
            // Each catalog path has its own stroke limit below the default, a lead list and a
            // motor size that covers zero torque.
            QVERIFY2(record.GetYouXiaoXingChengMaxValue() < DefaultMaxStroke, qPrintable(name));
            QVERIFY2(!record.GetDaoCheng().isEmpty(), qPrintable(name));
            QVERIFY2(record.GetRecommendedMotorPower(0) != -1, qPrintable(name));
        }
        // The body-load table has 43 rows.
        QCOMPARE(BodyLoadRows().size(), std::size_t(43));
    }

    void everyCatalogPathSizes()
    {
        // A moderate load case on every path in every position it is offered in.
        for (const TCatalogPath &path : FCatalog.Paths()) {
            TCaculate record;
            ChooseModel(record, path);
            record.ZhiLiang = 2;
            record.JiaSuDu = 1;
            // Takes the last lead of the comma-separated list, for example 10 from "5,10", as a
            // number.
            record.DaoCheng = record.GetDaoCheng().section(QLatin1Char(','), -1).toDouble();
            record.YouXiaoXingCheng = 500;
            record.ZuiDaSuDu = 0.2;
            record.JianSuBi = 1;
            for (const TInstallPosition position : AllPositions) {
                // The vertical-only series is sized in its one mounting.
                if (GetNodeCaption(path.B) == u"NRW60" && position != V)
                    continue;
                record.InstallPosition = position;
                QString error;
                QVERIFY2(record.CaculateSizing(error), qPrintable(path.Captions().join('/') + ": " + error));
                for (double result : {record.BenTiFuZaiJiSuanJieGuo, record.DianJiXuYaoNiuJu, record.ZuiDaZhuanSu,
                                      record.JiaSuShiJianJingGao, record.YiGeXingChengShiJian})
                    QVERIFY(std::isfinite(result) && result > 0);
                QCOMPARE(record.AssessResults().size(), 5);

                // Recording the chain changes no result, and its summands add up to the usage.
                TCaculate explained = record;
                TSizingChain chain;
                QVERIFY(explained.CaculateSizing(error, &chain));
                QCOMPARE(explained.BenTiFuZaiJiSuanJieGuo, record.BenTiFuZaiJiSuanJieGuo);
                QCOMPARE(explained.DianJiXuYaoNiuJu, record.DianJiXuYaoNiuJu);
                QCOMPARE(chain.BodyLoad.Usage, record.BenTiFuZaiJiSuanJieGuo);
                QCOMPARE(chain.Motor.Torque, record.DianJiXuYaoNiuJu);
                double sum = 0, magnitude = 0;
                for (const TUsageTerm &term : chain.BodyLoad.Terms()) {
                    sum += term.Percent;
                    magnitude += std::fabs(term.Percent);
                }
                // The signed summands add up to the usage to 1e-13 of the sum of their magnitudes,
                // so cancelling terms do not hide a rounding gap.
                QVERIFY2(std::fabs(sum - record.BenTiFuZaiJiSuanJieGuo) <= 1e-13 * magnitude,
                         qPrintable(path.Captions().join('/')));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestCalc)
#include "tst_core_calc.moc"

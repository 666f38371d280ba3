// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// Built-in resources, the language store and the number texts.

#include "common/EchoedValue.h"
#include "common/JsonWriter.h"
#include "common/TranslatedTexts.h"
#include "common/uDefVar.h"

#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>
#include <QtTest>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <thread>

// An include of a widget, GUI, chart or web-engine header.
static const char ForbiddenIncludePattern[] = "\\x23\\s*include\\s*[<\"](QtWidgets|QtGui|QtCharts|QtWebEngine\\w*|"
                                              "Q(Widget|Application|MainWindow|Painter|Image|Pixmap|Font|Color|"
                                              "Chart\\w*|WebEngine\\w*|Label|PushButton|Gui\\w*))\\b";

// Reads a file below "src/" in the folder named by the VAREK_SOURCE_DIR environment variable and
// decodes it as UTF-8. A file that cannot be opened gives an empty string, which has no includes
// and no forbidden match; an unset or wrong folder is caught instead by the counts that the layer
// and circle tests require.
static QString SourceText(const QString &relativePath)
{
    QFile file(qEnvironmentVariable("VAREK_SOURCE_DIR") + QLatin1String("/src/") + relativePath);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Every source file under src/ ("calc/Recommend.cpp") with the project files it includes
// ("calc/FastestMove.h"); includes of the toolkit and the system are left out.
static QHash<QString, QStringList> ProjectIncludes()
{
    // The root ends in "/", so cutting its length off each found path leaves a relative path such
    // as "calc/Recommend.cpp", the same form the quoted includes use.
    const QString root = qEnvironmentVariable("VAREK_SOURCE_DIR") + QLatin1String("/src/");
    // Static, so it is compiled once for every call. MultilineOption lets "^" match at each line
    // start, so only includes that open a line, written with quotes, are captured; includes in
    // angle brackets never match.
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    QHash<QString, QStringList> includes;
    QDirIterator it(root, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(root.size());
        // Indexing creates the entry even for a file that includes nothing, so every header and
        // source becomes a key; the circle test counts units from these keys.
        QStringList &into = includes[path];
        for (const auto &match : include.globalMatch(SourceText(path)))
            into.append(match.captured(1));
    }
    return includes;
}

// A header and its source are one unit: "calc/Recommend.h" and "calc/Recommend.cpp" are
// "calc/Recommend".
static QString UnitOf(const QString &path)
{
    // Drops everything from the last dot: "calc/Recommend.h" and "calc/Recommend.cpp" both give
    // "calc/Recommend". Without a dot, lastIndexOf gives -1 and left(-1) returns the whole path.
    return path.left(path.lastIndexOf(QLatin1Char('.')));
}

// A number text's sign, significant digits and decimal exponent of the first of them:
// "-0.00125" and "-1.25000e-03" both give "-125" and -3.
static QPair<QString, int> SignificantDigits(const QString &text)
{
    // Splitting at an "E" of either case: "-1.25000e-03" gives the mantissa "-1.25000" and the
    // scale -3; a text without an exponent gives an empty second section, which toInt reads as 0.
    QString mantissa = text.section(QLatin1Char('E'), 0, 0, QString::SectionCaseInsensitiveSeps);
    const int scale = text.section(QLatin1Char('E'), 1, 1, QString::SectionCaseInsensitiveSeps).toInt();
    const bool negative = mantissa.startsWith(QLatin1Char('-'));
    if (negative)
        mantissa.remove(0, 1);
    const qsizetype point = mantissa.indexOf(QLatin1Char('.'));
    // The first digit's exponent is the count of digits before the point, minus one, plus the
    // scale. For "-0.00125" that is 1 - 1 + 0 = 0, and the three leading zeros removed below lower
    // it to -3. For "-1.25000e-03" it is 1 - 1 - 3 = -3, with no leading zeros to remove.
    int exponent = (point < 0 ? int(mantissa.size()) : int(point)) - 1 + scale;
    mantissa.remove(QLatin1Char('.'));
    // Each leading zero removed shifts the first significant digit one place to the right. The
    // size check keeps one digit, so a zero text still returns "0".
    while (mantissa.size() > 1 && mantissa.startsWith(QLatin1Char('0'))) {
        mantissa.remove(0, 1);
        --exponent;
    }
    // Trailing zeros are dropped without changing the exponent, which belongs to the first digit;
    // "125000" becomes "125".
    while (mantissa.size() > 1 && mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    return {(negative ? QStringLiteral("-") : QString()) + mantissa, exponent};
}

// QtTest runs each private slot as one test, in the order declared, and calls init before each of
// them; the "_data" slots feed rows to the slot of the same name.
class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    // The language store is a process-wide instance. Resetting it before every test keeps one
    // test's registered tables and chosen code from changing the translations that another test
    // expects.
    void init() { TLanguageStore::Instance().Reset(); }

    void resourceNamesIgnoreCase()
    {
        // Names are matched without regard to case. An unknown name is not contained in the
        // registry, and loading its text gives an empty string rather than an error.
        const auto &registry = TResourceRegistry::Instance();
        QVERIFY(registry.Contains(QStringLiteral("catalog")));
        QCOMPARE(registry.PathOf(QStringLiteral("PNGIMAGE_ERROR")), registry.PathOf(QStringLiteral("pngimage_error")));
        QVERIFY(!registry.Contains(QStringLiteral("no-such-resource")));
        QCOMPARE(LoadResourceText(QStringLiteral("no-such-resource")), QString());
    }

    // Every file of the built-in resources, as the file system's view of them lists it, is
    // found under its name; Qt's own resources are left out.
    void registryNamesEveryResourceFile()
    {
        const auto &registry = TResourceRegistry::Instance();
        QSet<QString> names;
        QDirIterator files(QStringLiteral(":"), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QFileInfo file = files.nextFileInfo();
            // Resources under this prefix belong to the toolkit itself and are not expected among
            // the project's names.
            if (file.filePath().startsWith(QStringLiteral(":/qt-project.org/")))
                continue;
            // The name is the file name without its last extension, so "a.b.png" gives "a.b". A
            // file such as ".x" has an empty complete base name and is looked up under its whole
            // file name.
            const QString name =
                file.completeBaseName().isEmpty() ? file.fileName() : file.fileName().section('.', 0, -2);
            QCOMPARE(registry.PathOf(name), file.filePath());
            // Stored in lower case. The set comparison below therefore requires Names() to list
            // every name in lower case, once each.
            names.insert(name.toLower());
        }
        QVERIFY(names.contains(QStringLiteral("catalog")));
        QVERIFY(names.contains(QStringLiteral("reporthtml")));
        const QStringList listed = registry.Names();
        // Set equality checks both directions: the registry lists no name without a file, and no
        // file is missing from the registry.
        QCOMPARE(QSet<QString>(listed.cbegin(), listed.cend()), names);
    }

    void iconsAreOneLineBase64()
    {
        for (const char *name : {"PngImage_error", "PngImage_Good"}) {
            const QString b64 = LoadResourceBase64(QString::fromLatin1(name));
            QVERIFY2(!b64.isEmpty(), name);
            QVERIFY(!b64.contains(QLatin1Char('\r')) && !b64.contains(QLatin1Char('\n')));
            // Together with the line-break check, this requires one unbroken base64 text padded to
            // whole groups of four characters, which fromBase64 below decodes in full.
            QCOMPARE(b64.size() % 4, 0);
            const QByteArray png = QByteArray::fromBase64(b64.toLatin1());
            QVERIFY(png.startsWith("\x89PNG"));
            // IHDR width and height, big-endian at offsets 16 and 20.
            auto be32 = [&](int at) {
                // Reads four bytes as a big-endian unsigned number. Offsets 16 and 20 follow the
                // 8-byte PNG signature, the 4-byte chunk length and the 4-byte chunk type of the
                // first chunk.
                return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
                       uchar(png[at + 3]);
            };
            // Both icons must be 18 by 18 pixels.
            QCOMPARE(be32(16), 18u);
            QCOMPARE(be32(20), 18u);
        }
    }

    void tableFormat()
    {
        // Byte-order mark, CR LF, key before the first "=", empty values, first key wins.
        const QString text = QStringLiteral("\uFEFF未选择=Not selected\r\n无等号的行\r\n\r\n"
                                            "a=b=c\r\n空=\r\n未选择=Second\r\n");
        // Of the six line pieces, four contain "=": the two lines for the same key count as
        // separate entries, yet Value still returns the first of them. The line without "=" and
        // the empty line give no entry.
        const TLanguageTable table(text);
        QCOMPARE(table.Entries().size(), 4);
        QCOMPARE(table.Value(QStringLiteral("未选择")), QStringLiteral("Not selected"));
        QCOMPARE(table.Value(QStringLiteral("a")), QStringLiteral("b=c"));
        bool found = false;
        // The flag tells a key whose value is empty apart from a key that is absent; both give an
        // empty string.
        QCOMPARE(table.Value(QStringLiteral("空"), &found), QString());
        QVERIFY(found);
        // KeyOf searches the values and returns their key, the reverse of Value.
        QCOMPARE(table.KeyOf(QStringLiteral("Not selected")), QStringLiteral("未选择"));
        // Without the byte-order mark the first entry is found the same way.
        QCOMPARE(TLanguageTable(QStringLiteral("未选择=Not selected\r\n")).Value(QStringLiteral("未选择")),
                 QStringLiteral("Not selected"));
    }

    void storeChooseAndTranslate()
    {
        auto &store = TLanguageStore::Instance();
        // Before anything is registered or chosen, a text comes back unchanged.
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("未选择")); // nothing registered yet
        store.Register(QStringLiteral("eg"), QStringLiteral("\uFEFF未选择=Not selected\r\n"));
        store.Register(QStringLiteral("tw"), QStringLiteral("\uFEFF未选择=未選擇\r\n"));
        store.Choose(QStringLiteral("eg"));
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("Not selected"));
        // A text that is not a key of the active table comes back as it was, and the same holds
        // for ReverseLookup with a text that is not a value.
        QCOMPARE(TranslateText(QStringLiteral("KBF50")), QStringLiteral("KBF50"));
        QCOMPARE(TranslateText(QString()), QString());
        QCOMPARE(store.ReverseLookup(QStringLiteral("Not selected")), QStringLiteral("未选择"));
        QCOMPARE(store.ReverseLookup(QStringLiteral("KBF50")), QStringLiteral("KBF50"));
        // A code without a table keeps the active table but becomes the current code.
        store.Choose(QStringLiteral("ja"));
        QCOMPARE(store.CurrentCode(), QStringLiteral("ja"));
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("Not selected"));
        store.Choose(QStringLiteral("tw"));
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("未選擇"));
        // "en" is reserved for the source texts.
        store.Choose(QStringLiteral("en"));
        QCOMPARE(store.ActiveTable(), nullptr);
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("未选择"));
    }

    void formatMessageFillsAfterTranslating()
    {
        // The pattern, with its "%s" and "%%", is the key itself. The message therefore has to be
        // looked up before it is filled, because the filled text "…13%…" would match no key.
        TLanguageStore::Instance().Register(QStringLiteral("eg"),
                                            QStringLiteral("结果：%s%%，完=Result: %s%%, done\r\n"));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        // The pattern translates to "Result: %s%%, done"; "13" fills the "%s", and "%%" becomes
        // one "%".
        QCOMPARE(FormatMessage(QStringLiteral("结果：%s%%，完"), {QStringLiteral("13")}),
                 QStringLiteral("Result: 13%, done"));
        // A pattern that has no translation is filled as written; the places take the arguments in
        // order.
        QCOMPARE(FormatMessage(QStringLiteral("%s-%s"), {QStringLiteral("a"), QStringLiteral("b")}),
                 QStringLiteral("a-b"));
        // A place without an argument stays empty; a list and a braced list fill alike.
        const QStringList one{QStringLiteral("a")};
        // The second "%s" has no argument and is left empty, while "%%" still becomes "%".
        QCOMPARE(FormatMessage(QStringLiteral("%s and %s%%"), one), QStringLiteral("a and %"));
        QCOMPARE(FormatMessage(QStringLiteral("%s and %s%%"), {QStringView(u"a")}), QStringLiteral("a and %"));
    }

    // Kept translations read as the translators do through every change of language: a
    // translator installed over another, removed again, and the last one removed.
    void translatedTextsFollowTheLanguage()
    {
        // Answers every lookup in the "TTest" context with one fixed text and every other lookup
        // with nothing. isEmpty is overridden because a QTranslator with no file loaded reports
        // itself empty.
        struct TFixedTranslator : QTranslator
        {
            explicit TFixedTranslator(const char *text)
                : Text(QString::fromUtf8(text))
            {
            }
            QString Text;
            bool isEmpty() const override { return false; }
            QString translate(const char *context, const char *, const char *, int) const override
            {
                // Only the context is compared, so any source text in that context gets the fixed
                // answer.
                return qstrcmp(context, "TTest") == 0 ? Text : QString();
            }
        };
        static const char source[] = "计算过程";
        // Bound to the "TTest" context, which is the only context the fixed translators answer.
        TTranslatedTexts texts("TTest");
        TFixedTranslator english("Calculation"), hungarian("Számítás");
        QCOMPARE(texts.Translate(source), QStringLiteral("计算过程"));
        QCoreApplication::installTranslator(&english);
        QCOMPARE(texts.Translate(source), QStringLiteral("Calculation"));
        // Asked a second time, so a translation that is kept between calls must still be right
        // after the first lookup.
        QCOMPARE(texts.Translate(source), QStringLiteral("Calculation"));
        // The application asks the most recently installed translator first, so the Hungarian one
        // answers over the English one.
        QCoreApplication::installTranslator(&hungarian);
        QCOMPARE(texts.Translate(source), QStringLiteral("Számítás"));
        // Another thread asks the translators itself.
        QString elsewhere;
        // The lambda writes through a reference, and join waits for it to finish before the
        // comparison reads the result.
        std::thread([&] { elsewhere = texts.Translate(source); }).join();
        QCOMPARE(elsewhere, QStringLiteral("Számítás"));
        // Removing the newer translator must bring back the older one's answer at once, not a
        // translation kept from before.
        QCoreApplication::removeTranslator(&hungarian);
        QCOMPARE(texts.Translate(source), QStringLiteral("Calculation"));
        QCoreApplication::removeTranslator(&english);
        // With no translator left, the source text itself is returned.
        QCOMPARE(texts.Translate(source), QStringLiteral("计算过程"));
    }

    void detectLanguageCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
        // Simplified locales (mainland, Singapore) map to "cn" and traditional ones (Taiwan, Hong
        // Kong) to "tw". Every locale other than the Chinese, Japanese and Korean ones shown here
        // maps to "en", German included.
        QTest::newRow("zh_CN") << "zh_CN"
                               << "cn";
        QTest::newRow("zh_SG") << "zh_SG"
                               << "cn";
        QTest::newRow("zh_TW") << "zh_TW"
                               << "tw";
        QTest::newRow("zh_HK") << "zh_HK"
                               << "tw";
        QTest::newRow("ja_JP") << "ja_JP"
                               << "ja";
        QTest::newRow("ko_KR") << "ko_KR"
                               << "ko";
        QTest::newRow("de_DE") << "de_DE"
                               << "en";
        QTest::newRow("en_US") << "en_US"
                               << "en";
        QTest::newRow("af_ZA") << "af_ZA"
                               << "en";
    }
    void detectLanguageCode()
    {
        QFETCH(QString, locale);
        QFETCH(QString, code);
        // The locale is built from its name, as in "zh_HK".
        QCOMPARE(DetectLanguageCode(QLocale(locale)), code);
    }

    void generalNumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // Fixed notation is used from 1e-5 up to below 1e15, and outside it a capital "E" with no
        // plus sign and no leading exponent zeros. Values are cut to 15 significant digits, so 0.1
        // + 0.2 shows as "0.3" and a third as fifteen threes.
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("integer") << 1200.0 << "1200";
        QTest::newRow("fraction") << 300.5 << "300.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
        // 1e-6 lies below the lower fixed bound of 0.00001, so it is written as "1E-6".
        QTest::newRow("one millionth") << 1e-6 << "1E-6";
        QTest::newRow("lower fixed bound") << 0.00001 << "0.00001";
        QTest::newRow("upper fixed bound") << 1e15 << "1E15";
        QTest::newRow("below upper bound") << 999999999999999.0 << "999999999999999";
        QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
        QTest::newRow("scientific fraction") << 1.5e-7 << "1.5E-7";
        QTest::newRow("large scientific") << 2.5e20 << "2.5E20";
        QTest::newRow("speed back in mm/s") << 0.5 * 1000 << "500";
    }
    void generalNumberText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        // The separator is passed in, so the text does not depend on the separator override.
        QCOMPARE(FormatGeneral(value, QLatin1Char('.')), text);
    }

    // The 15 significant digits are taken from the shortest round-trip digits where that
    // is exact; they must be printf's "%.14e" digits for every double, rounding midpoints,
    // subnormals and both ends of the range included.
    void generalNumberTextHasPrintfDigits()
    {
        // Exact halves at the 16th digit, which printf rounds to even; powers of ten; the ends.
        QList<double> values{281474976710656.5,
                             281474976710657.5,
                             -281474976710657.5,
                             1.234567890123455e3,
                             9.999999999999995,
                             9.999999999999999e14,
                             1e14,
                             1e-8,
                             0.1 + 0.2,
                             5e-324,
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::max()};
        // A fixed seed makes every run draw the same values, so a failure can be reproduced.
        QRandomGenerator random(14);
        for (int i = 0; i < 100000; ++i) {
            // Any bit pattern, a value of a plausible size, and a 16-digit midpoint.
            double any = 0;
            // Copying 64 random bits into a double covers NaNs, infinities, subnormals and every
            // exponent; the values that are not finite are skipped below.
            const quint64 bits = random.generate64();
            std::memcpy(&any, &bits, sizeof any);
            // Each turn adds three values. The last is built as text: a first digit from 1 to 9,
            // two zero-padded 7-digit groups and a final "5", so its 16th significant digit ends
            // on a decimal half. For example, 3, 12 and 45 with exponent -7 give
            // "3.000001200000455e-7".
            values << any << random.generateDouble() * std::pow(10.0, random.bounded(-6, 12))
                   << QStringLiteral("%1.%2%35e%4")
                          .arg(random.bounded(1, 10))
                          .arg(random.bounded(10000000), 7, 10, QLatin1Char('0'))
                          .arg(random.bounded(10000000), 7, 10, QLatin1Char('0'))
                          .arg(random.bounded(-300, 300))
                          .toDouble();
        }
        for (double value : values) {
            if (!std::isfinite(value) || value == 0) // printf writes a sign and digits for zero
                continue;
            // "%.14e" writes at most a sign, 15 digits, a point, "e", an exponent sign and three
            // exponent digits, which fits well within 40 bytes.
            char printed[40];
            std::snprintf(printed, sizeof printed, "%.14e", value);
            const QString text = FormatGeneral(value, QLatin1Char('.'));
            // Digits and exponent are compared rather than the texts, because FormatGeneral drops
            // trailing zeros and may choose fixed notation while printf always writes 15 digits
            // with an exponent.
            if (SignificantDigits(text) != SignificantDigits(QString::fromLatin1(printed)))
                QFAIL(qPrintable(QStringLiteral("%1: %2, printf %3")
                                     .arg(FormatRoundTrip(value), FormatGeneral(value, QLatin1Char('.')),
                                          QString::fromLatin1(printed))));
        }
    }

    void decimalSeparatorFollowsSetting()
    {
        // The override sets the separator that FormatGeneral uses when none is passed.
        SetDecimalSeparatorOverride(QLatin1Char(','));
        QCOMPARE(FormatGeneral(300.5), QStringLiteral("300,5"));
        // A null QChar turns the override off again, so no later test is left formatting with a
        // comma.
        SetDecimalSeparatorOverride(QChar());
        QCOMPARE(FormatGeneral(300.5, QLatin1Char('.')), QStringLiteral("300.5"));
    }

    void roundToDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        // The half is judged on the decimal text, not on the binary value: 1.005 and 2.675 are
        // stored slightly below their decimal texts, yet they round up to 1.01 and 2.68.
        QTest::newRow("1.005 half up on the decimal text") << 2 << 1.005 << 1.01;
        QTest::newRow("2.675 half up") << 2 << 2.675 << 2.68;
        QTest::newRow("3000.5 to whole") << 0 << 3000.5 << 3001.0;
        QTest::newRow("3000.4 to whole") << 0 << 3000.4 << 3000.0;
        // Halves are rounded away from zero in both directions, so -2.25 gives -2.3.
        QTest::newRow("negative away from zero") << 1 << -2.25 << -2.3;
        QTest::newRow("below half to zero") << 0 << 0.4 << 0.0;
        QTest::newRow("half to one") << 0 << 0.5 << 1.0;
        QTest::newRow("tiny to zero") << 2 << 0.004 << 0.0;
        // Rounding 9.995 to two decimals carries through every nine and gives 10.
        QTest::newRow("carry through nines") << 2 << 9.995 << 10.0;
        QTest::newRow("body load 13.0002") << 2 << 13.00024 << 13.0;
        // At two decimals, 0.0973802 reads 0.09 followed by 7, so it rounds up and the carry gives
        // 0.10.
        QTest::newRow("torque 0.0973802") << 2 << 0.0973802 << 0.1;
        QTest::newRow("acceleration time") << 3 << 1.0 / 6.0 << 0.167;
        QTest::newRow("one millionth") << 6 << 1e-6 << 1e-6;
        QTest::newRow("zero") << 2 << 0.0 << 0.0;
    }
    void roundToDecimals()
    {
        QFETCH(int, decimals);
        QFETCH(double, value);
        QFETCH(double, rounded);
        // Decimals come first in the call and the value second.
        QCOMPARE(RoundToDecimals(decimals, value), rounded);
    }

    // The rounded text is made from the digits in one pass; it must be the text of the
    // rounded value, which is how every report defines it.
    void roundedTextIsTextOfRoundedValue()
    {
        QList<double> values{0.0,
                             -0.0,
                             1.005,
                             2.675,
                             9.995,
                             -9.995,
                             0.004,
                             0.005,
                             -0.004,
                             3000.5,
                             99999999999999.95,
                             1e15 - 0.5,
                             1.0 / 3.0,
                             std::numeric_limits<double>::max(),
                             -std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             1e-300,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
        QRandomGenerator random(15);
        for (int i = 0; i < 20000; ++i) {
            // Magnitudes run from 1e-8 up to 1e18, so both fixed values and values past the fixed
            // bound of 1e15 are drawn.
            const double magnitude = std::pow(10.0, random.bounded(-8, 19));
            const double value = (random.bounded(2) ? -1 : 1) * random.generateDouble() * magnitude;
            values.append(value);
            // Values that end on a rounding half.
            values.append(std::round(value * 1000) / 1000 + 0.0005);
        }
        // Every value, NaN and the infinities included, is checked at 0 to 3 decimals; for each of
        // them the one-pass text must equal FormatGeneral applied to RoundToDecimals.
        for (int decimals = 0; decimals <= 3; ++decimals)
            for (double value : values) {
                // View() is read into a QString within the same full expression, while the object
                // that RoundedNumberText returns still exists.
                const QString text = RoundedNumberText(decimals, value, QLatin1Char(',')).View().toString();
                const QString expected = FormatGeneral(RoundToDecimals(decimals, value), QLatin1Char(','));
                if (text != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 to %2 decimals: %3, expected %4")
                                         .arg(FormatRoundTrip(value))
                                         .arg(decimals)
                                         .arg(text, expected)));
            }
    }

    // A figure for reading is the value correctly rounded to its significant digits, as
    // printf rounds it, in the general number text: also where the 15-digit text ends
    // exactly on a half that the binary value lies just below or above.
    void significantText()
    {
        // 681.818181818 to six significant digits is 681.818. With a comma, 2.77e-5 stays in fixed
        // notation because it is at least 0.00001, while 7.04e-6 falls below that bound and takes
        // an exponent.
        QCOMPARE(SignificantNumberText(6, 681.818181818, QLatin1Char('.')).View(), u"681.818");
        QCOMPARE(SignificantNumberText(6, 2.77e-5, QLatin1Char(',')).View(), u"0,0000277");
        QCOMPARE(SignificantNumberText(6, 7.04e-6, QLatin1Char('.')).View(), u"7.04E-6");
        // 999999.5 rounds up to seven digits, 1000000, and is still written in fixed notation
        // below 1e15.
        QCOMPARE(SignificantNumberText(6, 999999.5, QLatin1Char('.')).View(), u"1000000");
        QCOMPARE(SignificantNumberText(6, -1234567, QLatin1Char('.')).View(), u"-1234570");
        QList<double> values{0.1234565, 1.0000005, 2.5e-9, 4.2e20, 1.2345650000000001, 1.2345649999999999};
        QRandomGenerator random(16);
        for (int i = 0; i < 50000; ++i) {
            // Each turn adds a random value between 1e-12 and 1e16 and a text with seven
            // significant digits whose last is "5", such as "3.141595e4"; that puts a decimal half
            // right at the sixth digit.
            values << random.generateDouble() * std::pow(10.0, random.bounded(-12, 16))
                   << QStringLiteral("%1.%25e%3")
                          .arg(random.bounded(1, 10))
                          .arg(random.bounded(100000), 5, 10, QLatin1Char('0'))
                          .arg(random.bounded(-12, 16))
                          .toDouble();
        }
        for (double value : values) {
            // The reference is the toolkit's "g" text with six correctly rounded digits, read back
            // and written with FormatGeneral, so only the digits can differ.
            const QString expected = FormatGeneral(QString::number(value, 'g', 6).toDouble(), QLatin1Char('.'));
            const QString text = SignificantNumberText(6, value, QLatin1Char('.')).View().toString();
            if (text != expected)
                QFAIL(qPrintable(QStringLiteral("%1: %2, expected %3").arg(FormatRoundTrip(value), text, expected)));
        }
    }

    void numberOutOfRange_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("outOfRange");
        // Out of range means a well-formed number whose value is beyond the double range: too
        // large, or so small that it is not zero yet reads as zero. Malformed text returns false.
        QTest::newRow("too large") << "1e309" << true;
        QTest::newRow("too large, negative, spaced") << " -1.5E+400 " << true;
        QTest::newRow("too small") << "1e-400" << true;
        // Three hundred and ten ones make a value near 1.1e309, above the largest double.
        QTest::newRow("310 digits") << QStringLiteral("1").repeated(310) << true;
        QTest::newRow("point first") << ".5e999" << true;
        QTest::newRow("point last") << "1.e400" << true;
        QTest::newRow("in range") << "1.5e300" << false;
        QTest::newRow("plain") << "-12.5" << false;
        QTest::newRow("words") << "abc" << false;
        // Neither a point without digits nor an exponent without a mantissa makes a number, so
        // these are not out of range.
        QTest::newRow("point alone") << ".e400" << false;
        QTest::newRow("exponent alone") << "e400" << false;
        QTest::newRow("exponent without digits") << "1e+" << false;
        QTest::newRow("two points") << "1.2.3e400" << false;
        QTest::newRow("trailing text") << "1e400x" << false;
        QTest::newRow("empty") << "" << false;
    }
    void numberOutOfRange()
    {
        QFETCH(QString, text);
        QFETCH(bool, outOfRange);
        QCOMPARE(IsNumberOutOfRange(text), outOfRange);
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        // Blanks around the number and a sign on the mantissa or the exponent are accepted, and so
        // is a point before or after the digits.
        QTest::newRow("plain") << "500" << true << 500.0;
        QTest::newRow("whole, leading zeros") << "007" << true << 7.0;
        QTest::newRow("whole, fifteen digits") << "999999999999999" << true << 999999999999999.0;
        QTest::newRow("whole, beyond exact doubles") << "12345678901234567891" << true << 12345678901234567891.0;
        QTest::newRow("full stop") << "0.5" << true << 0.5;
        QTest::newRow("scientific") << "1E-6" << true << 1e-6;
        QTest::newRow("signs and blanks") << " +2.5e+1 " << true << 25.0;
        QTest::newRow("point first") << "-.5" << true << -0.5;
        QTest::newRow("point last") << "5." << true << 5.0;
        // A zero written out in full is a valid zero; only a nonzero text that reads as zero, like
        // "1e-400", is refused.
        QTest::newRow("zero written long") << "-0.000e7" << true << 0.0;
        // A subnormal such as 1e-310 is still accepted, because it reads as a nonzero value.
        QTest::newRow("subnormal") << "1e-310" << true << 1e-310;
        // The comma is rejected rather than read as a decimal separator, and so are "nan", "inf"
        // and hexadecimal, although some conversions would accept them.
        QTest::newRow("comma is no separator") << "3,5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
        QTest::newRow("too small") << "1e-400" << false << 0.0;
        QTest::newRow("hexadecimal") << "0x10" << false << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double v = 0;
        QCOMPARE(ReadNumber(text, &v), ok);
        // The value is only checked when the read succeeds.
        if (ok)
            QCOMPARE(v, value);
    }

    // A decimal of up to fifteen digits without an exponent is read without the general
    // conversion; the double must be bit for bit the one that conversion gives, from its
    // bytes (a sizing line) as from its text (an option, a field).
    void shortDecimal_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("isShort");
        QTest::addColumn<double>("value");
        QTest::newRow("whole") << QByteArray("125") << true << 125.0;
        // "0.3" must give the double nearest to three tenths, not the result of multiplying digits
        // by a tenth, which can differ in the last bit.
        QTest::newRow("a tenth times three is not three tenths") << QByteArray("0.3") << true << 0.3;
        QTest::newRow("negative") << QByteArray("-512.5") << true << -512.5;
        // Negative zero is kept as negative; the bit comparison below tells it apart from zero.
        QTest::newRow("negative zero") << QByteArray("-0") << true << -0.0;
        QTest::newRow("fifteen digits") << QByteArray("0.12345678901234") << true << 0.12345678901234;
        // Sixteen digits, an exponent, a second point or a plus sign each make ReadShortDecimal
        // return false, leaving such text to the general conversion.
        QTest::newRow("sixteen digits") << QByteArray("1234567890123456") << false << 0.0;
        QTest::newRow("an exponent") << QByteArray("1e5") << false << 0.0;
        QTest::newRow("two points") << QByteArray("1.2.3") << false << 0.0;
        QTest::newRow("a plus sign") << QByteArray("+2") << false << 0.0;
    }
    void shortDecimal()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, isShort);
        QFETCH(double, value);
        // Starting from 7, which no accepted row expects, shows up a successful read that never
        // writes its result.
        double read = 7;
        QCOMPARE(ReadShortDecimal(std::string_view(text.constData(), std::size_t(text.size())), read), isShort);
        if (isShort) {
            // The bits are compared rather than the values, so -0.0 against 0.0 or a difference in
            // the last bit fails.
            QCOMPARE(std::bit_cast<quint64>(read), std::bit_cast<quint64>(value));
        }
        double readAsText = 7;
        // The QString overload must agree with the byte overload in both the result and the flag.
        QCOMPARE(ReadShortDecimal(QString::fromLatin1(text), readAsText), isShort);
        if (isShort) {
            QCOMPARE(std::bit_cast<quint64>(readAsText), std::bit_cast<quint64>(value));
        }
    }
    void shortDecimalsReadAsTheGeneralConversion()
    {
        QRandomGenerator random(25);
        for (int i = 0; i < 200000; ++i) {
            // From 1 to 15 digits, with fewer decimals than digits, so at least one digit comes
            // before the point.
            const int digits = random.bounded(1, 16);
            const int decimals = random.bounded(0, digits);
            QByteArray text = random.bounded(2) ? "-" : "";
            QByteArray figures;
            for (int d = 0; d < digits; ++d)
                figures += char('0' + random.bounded(10));
            // With more than one whole digit, a leading zero becomes 1. For example, 5 digits with
            // 2 decimals and the figures "04217" give "142.17"; a single whole digit may stay "0".
            if (digits - decimals > 1 && figures.front() == '0')
                figures.front() = '1'; // JSON writes no leading zero
            text += figures.left(digits - decimals);
            if (decimals > 0)
                text += "." + figures.mid(digits - decimals);
            double read = 0;
            double general = 0;
            QVERIFY2(ReadShortDecimal(std::string_view(text.constData(), std::size_t(text.size())), read),
                     text.constData());
            // from_chars gives the correctly rounded double for this plain decimal text and serves
            // as the general conversion to match.
            std::from_chars(text.cbegin(), text.cend(), general);
            QVERIFY2(std::bit_cast<quint64>(read) == std::bit_cast<quint64>(general), text.constData());
        }
    }

    // Plain decimals are read without the locale; every text, plain or not, must read as the
    // C locale reads it.
    void readNumberAsTheLocale()
    {
        QLocale c = QLocale::c();
        // Rejecting group separators keeps the reference from accepting texts that a plain number
        // reader refuses.
        c.setNumberOptions(QLocale::RejectGroupSeparator);
        QRandomGenerator random(27);
        // The point and the minus sign appear twice, so they are drawn twice as often; the space
        // and "x" bring in blanks and stray letters.
        const QString alphabet = QStringLiteral("0123456789..eE+-- x");
        for (int i = 0; i < 200000; ++i) {
            QString text;
            if (i % 2 == 0) {
                for (int length = random.bounded(1, 12); length > 0; --length)
                    text += alphabet.at(random.bounded(alphabet.size()));
            } else {
                // The odd turns build well-formed numbers with exponents from -330 to 329,
                // reaching past both ends of the double range.
                text = QStringLiteral("%1%2.%3e%4")
                           .arg(random.bounded(2) ? QStringLiteral("-") : QString())
                           .arg(random.bounded(100000))
                           .arg(random.bounded(1000000))
                           .arg(random.bounded(-330, 330));
            }
            bool expectedOk = false;
            // Trimmed because ReadNumber accepts surrounding blanks; the reference conversion is
            // asked the same text without them.
            const double expected = c.toDouble(text.trimmed(), &expectedOk);
            // An infinite result counts as a failure, since ReadNumber never accepts one.
            expectedOk = expectedOk && std::isfinite(expected);
            double read = 0;
            const bool ok = ReadNumber(text, &read);
            // memcmp requires the same bits, including the sign of zero.
            if (ok != expectedOk || (ok && std::memcmp(&read, &expected, sizeof read) != 0))
                QFAIL(qPrintable(QStringLiteral("\"%1\": %2 %3, the locale %4 %5")
                                     .arg(text)
                                     .arg(ok)
                                     .arg(read, 0, 'g', 17)
                                     .arg(expectedOk)
                                     .arg(expected, 0, 'g', 17)));
        }
    }

    void roundTripText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        // FormatRoundTrip writes the shortest digits that read back as the same double. Between
        // the plain and the exponent form it picks the shorter text, and the plain one on a tie;
        // an infinity is written as JSON's "null".
        QTest::newRow("whole") << 918.0 << "918";
        QTest::newRow("whole, negative") << -2400.0 << "-2400";
        QTest::newRow("whole, fifteen digits") << 999999999999999.0 << "999999999999999";
        QTest::newRow("shortest digits") << 994.5000000000001 << "994.5000000000001";
        QTest::newRow("a third") << 1.0 / 3.0 << "0.3333333333333333";
        QTest::newRow("seventeen digits") << 0.1 + 0.2 << "0.30000000000000004";
        QTest::newRow("a power of two") << 0.25 << "0.25";
        QTest::newRow("a power of two, shortest below it") << std::ldexp(1.0, -20) << "9.5367431640625e-07";
        QTest::newRow("the largest double below 1e15") << std::nextafter(1e15, 0.0) << "999999999999999.9";
        // "100000" has six characters and "1e+05" five, so the exponent wins. "10000" and "1e+04"
        // have five each, a tie, so the plain text is kept.
        QTest::newRow("exponent is shorter") << 100000.0 << "1e+05";
        QTest::newRow("decimal as short") << 10000.0 << "10000";
        // "816505200000" and "8.165052e+11" both have twelve characters, so the tie keeps the
        // plain text.
        QTest::newRow("a tie goes to the decimal") << 816505200000.0 << "816505200000";
        QTest::newRow("large, shortest digits and zeros") << -4988359160070573056.0 << "-4988359160070573000";
        // "0.001" ties with "1e-03" at five characters; "0.0001" has six against five for "1e-04".
        QTest::newRow("small, decimal") << 0.001 << "0.001";
        QTest::newRow("small, exponent") << 0.0001 << "1e-04";
        QTest::newRow("three exponent digits") << -1.5e-300 << "-1.5e-300";
        // Negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "null";
    }
    void roundTripText()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(FormatRoundTrip(value), text);
    }

    // The JSON and CSV answers have always written numbers as the toolkit's shortest form;
    // they must stay byte for byte the same for every double.
    void roundTripTextAsTheToolkit()
    {
        QRandomGenerator random(41);
        for (int i = 0; i < 300000; ++i) {
            double any = 0;
            const quint64 bits = random.generate64();
            std::memcpy(&any, &bits, sizeof any);
            // Integers below 1e8 scaled by 1e-30 up to 1e24 give decimal-looking values, which are
            // rounded again in the loop below.
            const double decimal = random.bounded(100000000) * std::pow(10.0, random.bounded(-30, 25));
            // Quotients and powers of two, as a sizing works them out.
            const double ratio = random.bounded(100000) / double(1 + random.bounded(1000));
            // (1 + n) times a power of two between 2^-60 and 2^59 gives values that binary holds
            // exactly but that have long decimal texts.
            const double power = std::ldexp(1.0 + random.bounded(1000), random.bounded(-60, 60));
            for (double value : {any, decimal, std::round(decimal), ratio, power}) {
                if (!std::isfinite(value))
                    continue;
                // QLocale::FloatingPointShortest asks for the fewest digits that read back as the
                // same double, written in the "g" form.
                const QString expected = QString::number(value, 'g', QLocale::FloatingPointShortest);
                if (FormatRoundTrip(value) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1: toolkit %2").arg(FormatRoundTrip(value), expected)));
            }
        }
    }

    // Objects and arrays nest with the answers' separators; strings carry JSON's escapes and
    // UTF-8, and a surrogate without its partner its own escape (UTF-8 cannot carry it).
    void jsonWriterBuildsTheObject()
    {
        std::string out;
        // The writer appends to the string it is given; each call returns the writer, so calls
        // chain.
        TJsonWriter json(out);
        json.BeginObject().Key("ok").Bool(true).Key("n").Integer(-3).Key("x").Number(0.1 + 0.2).Key("none").Null();
        // The text passed to BeginArray goes between this array's elements; the expected output
        // shows ",\n  " between them, while object members are joined by ", ".
        json.Key("rows").BeginArray(",\n  ");
        // An empty object and an empty array are written as "{}" and "[]" with nothing inside
        // them.
        json.BeginObject().EndObject().BeginArray().EndArray();
        json.BeginObject().Key("t").String(QStringLiteral("a\"b\\c\n\t\x1b 丝杆")).EndObject();
        const QChar odd[] = {QChar(0xD800), QChar(u'x'), QChar(0xDFFF), QChar(0xDC00), QChar(0xD83D)};
        json.EndArray().Key("odd").String(QString(odd, 5)).EndObject();
        QCOMPARE(QString::fromStdString(out),
                 QStringLiteral("{\"ok\": true, \"n\": -3, \"x\": 0.30000000000000004, \"none\": null, \"rows\": [{},\n"
                                "  [],\n  {\"t\": \"a\\\"b\\\\c\\n\\t\\u001b 丝杆\"}], "
                                "\"odd\": \"\\ud800x\\udfff\\udc00\\ud83d\"}"));
    }

    // Plain ASCII is copied in blocks of eight units: whatever must be escaped or encoded is
    // found at any place in a block, and at the text's end.
    void jsonStringsInBlocks()
    {
        const QString plain = QStringLiteral("Torque 0.07 N·m passes: the motor delivers 0.64 N·m");
        // Moving the inserted unit across 21 positions puts it at every place of an eight-unit
        // block, in more than one block, and at the text's end.
        for (qsizetype at = 0; at <= 20; ++at) {
            for (const auto &[unit, escaped] :
                 {std::pair(u'"', "\\\""), std::pair(u'\\', "\\\\"), std::pair(u'\x1f', "\\u001f"),
                  std::pair(u'\x7f', "\x7f"), std::pair(u'丝', "丝")}) {
                QString text = plain.left(at) + QChar(unit) + plain.mid(at);
                std::string out;
                TJsonWriter::AppendQuoted(out, text);
                // The expected text replaces only the inserted unit with its expected form and
                // wraps the result in quotes.
                const QString expected = '"' + QString(text).replace(at, 1, QString::fromUtf8(escaped)) + '"';
                QCOMPARE(QString::fromStdString(out), expected);
            }
        }
    }

    // Text without escapes comes out as the toolkit's UTF-8, whatever the characters:
    // surrogate pairs and the ends of each range (lone surrogates are escaped, above).
    void jsonStringsAreTheToolkitsUtf8()
    {
        QRandomGenerator random(23);
        const char16_t edges[] = {0x20,   0x7F,   0x80,   0x7FF,  0x800,  0xD7FF,
                                  0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xE000, 0xFFFF};
        for (int i = 0; i < 20000; ++i) {
            QString text;
            for (int length = random.bounded(1, 12); length > 0; --length) {
                // Picks an edge value a quarter of the time, printable ASCII from 0x21 to 0x7E a
                // quarter of the time, and any other unit of the 16-bit range the other half. No
                // unit below 0x20 is drawn, so no control character needs an escape.
                const int pick = random.bounded(4);
                text += QChar(pick == 0   ? edges[random.bounded(int(std::size(edges)))]
                              : pick == 1 ? char16_t(random.bounded(0x21, 0x7F))
                                          : char16_t(random.bounded(0x80, 0x10000)));
            }
            // Quotes and backslashes are removed because they are escaped and would not equal the
            // toolkit's plain UTF-8.
            text.remove(QLatin1Char('"')).remove(QLatin1Char('\\'));
            // Texts with a lone surrogate are skipped; those are written as escapes, which
            // jsonWriterBuildsTheObject checks.
            if (!QStringView(text).isValidUtf16())
                continue;
            std::string quoted;
            TJsonWriter::AppendQuoted(quoted, text);
            // The toolkit's own UTF-8 conversion, wrapped in quotes, is the exact byte sequence
            // expected.
            const QByteArray expected = '"' + text.toUtf8() + '"';
            if (quoted != expected.toStdString())
                QFAIL(qPrintable(
                    QStringLiteral("%1: %2, the toolkit %3")
                        .arg(QString::number(i), QByteArray::fromStdString(quoted).toHex(' '), expected.toHex(' '))));
        }
    }

    // The core must stay free of widgets, charts and the web engine, and each layer
    // includes only the layers below it: catalog → record → calculation → reports → pages.
    void layersIncludeOnlyWhatIsBelow_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QStringList>("allowed"); // project folders it may include
        QTest::addColumn<bool>("core");           // no widget, GUI, chart or web-engine header
        QTest::newRow("common") << "common" << QStringList{"common"} << true;
        QTest::newRow("catalog") << "catalog" << QStringList{"common", "catalog"} << true;
        QTest::newRow("calc") << "calc" << QStringList{"common", "catalog", "calc"} << true;
        QTest::newRow("report") << "report" << QStringList{"common", "catalog", "calc", "report"} << true;
        // "cli" and "pages" sit at the same level and may not include each other. Neither of them,
        // nor "app", is held to the header rule.
        QTest::newRow("cli") << "cli" << QStringList{"common", "catalog", "calc", "report", "cli"} << false;
        QTest::newRow("pages") << "pages" << QStringList{"common", "catalog", "calc", "report", "pages"} << false;
        QTest::newRow("app") << "app" << QStringList{"common", "catalog", "calc", "report", "pages", "app"} << false;
    }

    void layersIncludeOnlyWhatIsBelow()
    {
        QFETCH(QString, folder);
        QFETCH(QStringList, allowed);
        QFETCH(bool, core);
        const QRegularExpression forbidden(QString::fromLatin1(ForbiddenIncludePattern));
        const QHash<QString, QStringList> includes = ProjectIncludes();
        int checked = 0;
        for (auto it = includes.cbegin(); it != includes.cend(); ++it) {
            // Only files whose relative path starts with the folder and a slash belong to this
            // row.
            if (!it.key().startsWith(folder + QLatin1Char('/')))
                continue;
            for (const QString &included : it.value()) {
                // The layer is the first folder of the include path: "calc/FastestMove.h" gives
                // "calc". An include without a folder gives its whole file name, which never
                // equals a folder in the allowed list.
                const QString layer = included.section(QLatin1Char('/'), 0, 0);
                QVERIFY2(allowed.contains(layer), qPrintable(it.key() + QLatin1String(" includes ") + included));
            }
            if (core) {
                // Each file is searched for the first forbidden include, which the failure message
                // then names.
                const auto match = forbidden.match(SourceText(it.key()));
                QVERIFY2(!match.hasMatch(), qPrintable(it.key() + QLatin1String(": ") + match.captured(0)));
            }
            ++checked;
        }
        // If no file was checked, the source folder was wrong or empty, and the test would
        // otherwise pass with nothing checked.
        QVERIFY(checked > 0);
    }

    // No unit (a header with its source) reaches itself through the project's includes:
    // a circle makes each unit of it depend on all the others.
    void noIncludeCircles()
    {
        QHash<QString, QSet<QString>> units; // "calc/Recommend" → the units it includes
        const QHash<QString, QStringList> includes = ProjectIncludes();
        for (auto it = includes.cbegin(); it != includes.cend(); ++it) {
            const QString unit = UnitOf(it.key());
            QSet<QString> &into = units[unit];
            // A source that includes its own header stays in one unit and is left out, so it does
            // not look like a circle.
            for (const QString &included : it.value())
                if (UnitOf(included) != unit)
                    into.insert(UnitOf(included));
        }
        // Fewer than fifty units means the sources were not found, and an empty graph would
        // trivially have no circles.
        QVERIFY(units.size() > 50);
        for (auto it = units.cbegin(); it != units.cend(); ++it) {
            // Everything the unit reaches; it must not be among it.
            QSet<QString> reached;
            // A depth-first search: it starts from the unit's direct includes, and takeLast makes
            // the list act as a stack.
            QStringList open(it.value().cbegin(), it.value().cend());
            QHash<QString, QString> via; // how each was first reached, for the message
            for (const QString &next : open)
                via.insert(next, it.key());
            while (!open.isEmpty()) {
                const QString unit = open.takeLast();
                if (reached.contains(unit))
                    continue;
                reached.insert(unit);
                for (const QString &next : units.value(unit))
                    if (!reached.contains(next)) {
                        // Only the first unit to reach another is recorded, so the path traced
                        // back below is the first one found.
                        if (!via.contains(next))
                            via.insert(next, unit);
                        open.append(next);
                    }
            }
            // Reaching the unit itself means a circle runs through it.
            if (reached.contains(it.key())) {
                QStringList circle{it.key()};
                // Walks back from the unit through the recorded steps and stops after twenty
                // entries. For A → B → A: via[A] is B and via[B] is A, so the list grows [A], then
                // [B, A], and prepending A gives "A -> B -> A".
                for (QString at = via.value(it.key()); at != it.key() && circle.size() < 20; at = via.value(at))
                    circle.prepend(at);
                circle.prepend(it.key());
                QFAIL(qPrintable(QLatin1String("include circle: ") + circle.join(QLatin1String(" -> "))));
            }
        }
    }

    // Text from the user or a file, echoed by a message: one line, nothing a terminal or a
    // message box would act on, and a readable length.
    void echoedValues_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "KBF50"
                               << "\"KBF50\"";
        QTest::newRow("escape sequence") << "\x1b[2J\x1b]0;owned\a"
                                         << "\"\\u001b[2J\\u001b]0;owned\\u0007\"";
        QTest::newRow("NUL and line breaks") << QString::fromLatin1("a\0b\nc\r\td", 8) << "\"a\\u0000b\\nc\\r\\td\"";
        QTest::newRow("direction override") << QString::fromUtf8("abc\u202Efdp.exe") << "\"abc\\u202efdp.exe\"";
        // Long values keep their first 40 characters, then an ellipsis inside the quotes and the
        // full length in characters.
        QTest::newRow("long") << QString(100000, QLatin1Char('x'))
                              << "\"" + QString(40, QLatin1Char('x')) + "…\" (100000 characters)";
        // A character beyond the 16-bit range is not cut in two.
        QTest::newRow("cut at a pair") << QString(39, QLatin1Char('x')) + QString::fromUtf8("😀yz")
                                       << "\"" + QString(39, QLatin1Char('x')) + "…\" (43 characters)";
    }

    void echoedValues()
    {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QCOMPARE(EchoedValue(value), shown);
    }
};

// Runs the tests under a QCoreApplication with no GUI, which is enough for installTranslator and
// for reading the built-in resources.
QTEST_GUILESS_MAIN(TestCommon)
#include "tst_core_common.moc"

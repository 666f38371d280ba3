// Built-in resources, the language store and the number texts.

#include "common/uDefVar.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// An include of a widget, GUI, chart or web-engine header.
static const char ForbiddenIncludePattern[] = "\\x23\\s*include\\s*[<\"](QtWidgets|QtGui|QtCharts|QtWebEngine\\w*|"
                                              "Q(Widget|Application|MainWindow|Painter|Image|Pixmap|Font|Color|"
                                              "Chart\\w*|WebEngine\\w*|Label|PushButton|Gui\\w*))\\b";

class TestCommon : public QObject
{
    Q_OBJECT

private slots:
    void init() { TLanguageStore::Instance().Reset(); }

    void resourceNamesIgnoreCase()
    {
        const auto &registry = TResourceRegistry::Instance();
        QVERIFY(registry.Contains(QStringLiteral("catalog")));
        QCOMPARE(registry.PathOf(QStringLiteral("PNGIMAGE_ERROR")), registry.PathOf(QStringLiteral("pngimage_error")));
        QVERIFY(!registry.Contains(QStringLiteral("no-such-resource")));
        QCOMPARE(LoadResourceText(QStringLiteral("no-such-resource")), QString());
    }

    void iconsAreOneLineBase64()
    {
        for (const char *name : {"PngImage_error", "PngImage_Good"}) {
            const QString b64 = LoadResourceBase64(QString::fromLatin1(name));
            QVERIFY2(!b64.isEmpty(), name);
            QVERIFY(!b64.contains(QLatin1Char('\r')) && !b64.contains(QLatin1Char('\n')));
            QCOMPARE(b64.size() % 4, 0);
            const QByteArray png = QByteArray::fromBase64(b64.toLatin1());
            QVERIFY(png.startsWith("\x89PNG"));
            // IHDR width and height, big-endian at offsets 16 and 20.
            auto be32 = [&](int at) {
                return (uchar(png[at]) << 24) | (uchar(png[at + 1]) << 16) | (uchar(png[at + 2]) << 8) |
                       uchar(png[at + 3]);
            };
            QCOMPARE(be32(16), 18u);
            QCOMPARE(be32(20), 18u);
        }
    }

    void tableFormat()
    {
        // Byte-order mark, CR LF, key before the first "=", empty values, first key wins.
        const QString text = QStringLiteral("\uFEFF未选择=Not selected\r\n无等号的行\r\n\r\n"
                                            "a=b=c\r\n空=\r\n未选择=Second\r\n");
        const TLanguageTable table(text);
        QCOMPARE(table.Entries().size(), 4);
        QCOMPARE(table.Value(QStringLiteral("未选择")), QStringLiteral("Not selected"));
        QCOMPARE(table.Value(QStringLiteral("a")), QStringLiteral("b=c"));
        bool found = false;
        QCOMPARE(table.Value(QStringLiteral("空"), &found), QString());
        QVERIFY(found);
        QCOMPARE(table.KeyOf(QStringLiteral("Not selected")), QStringLiteral("未选择"));
        // Without the byte-order mark the first entry is found the same way.
        QCOMPARE(TLanguageTable(QStringLiteral("未选择=Not selected\r\n")).Value(QStringLiteral("未选择")),
                 QStringLiteral("Not selected"));
    }

    void storeChooseAndTranslate()
    {
        auto &store = TLanguageStore::Instance();
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("未选择")); // nothing registered yet
        store.Register(QStringLiteral("eg"), QStringLiteral("\uFEFF未选择=Not selected\r\n"));
        store.Register(QStringLiteral("tw"), QStringLiteral("\uFEFF未选择=未選擇\r\n"));
        store.Choose(QStringLiteral("eg"));
        QCOMPARE(TranslateText(QStringLiteral("未选择")), QStringLiteral("Not selected"));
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
        TLanguageStore::Instance().Register(QStringLiteral("eg"),
                                            QStringLiteral("结果：%s%%，完=Result: %s%%, done\r\n"));
        TLanguageStore::Instance().Choose(QStringLiteral("eg"));
        QCOMPARE(FormatMessage(QStringLiteral("结果：%s%%，完"), {QStringLiteral("13")}),
                 QStringLiteral("Result: 13%, done"));
        QCOMPARE(FormatMessage(QStringLiteral("%s-%s"), {QStringLiteral("a"), QStringLiteral("b")}),
                 QStringLiteral("a-b"));
    }

    void detectLanguageCode_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("code");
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
        QCOMPARE(DetectLanguageCode(QLocale(locale)), code);
    }

    void generalNumberText_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("integer") << 1200.0 << "1200";
        QTest::newRow("fraction") << 300.5 << "300.5";
        QTest::newRow("negative") << -0.25 << "-0.25";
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
        QCOMPARE(FormatGeneral(value, QLatin1Char('.')), text);
    }

    void decimalSeparatorFollowsSetting()
    {
        SetDecimalSeparatorOverride(QLatin1Char(','));
        QCOMPARE(FormatGeneral(300.5), QStringLiteral("300,5"));
        SetDecimalSeparatorOverride(QChar());
        QCOMPARE(FormatGeneral(300.5, QLatin1Char('.')), QStringLiteral("300.5"));
    }

    void roundToDecimals_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("1.005 half up on the decimal text") << 2 << 1.005 << 1.01;
        QTest::newRow("2.675 half up") << 2 << 2.675 << 2.68;
        QTest::newRow("3000.5 to whole") << 0 << 3000.5 << 3001.0;
        QTest::newRow("3000.4 to whole") << 0 << 3000.4 << 3000.0;
        QTest::newRow("negative away from zero") << 1 << -2.25 << -2.3;
        QTest::newRow("below half to zero") << 0 << 0.4 << 0.0;
        QTest::newRow("half to one") << 0 << 0.5 << 1.0;
        QTest::newRow("tiny to zero") << 2 << 0.004 << 0.0;
        QTest::newRow("carry through nines") << 2 << 9.995 << 10.0;
        QTest::newRow("body load 13.0002") << 2 << 13.00024 << 13.0;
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
        QCOMPARE(RoundToDecimals(decimals, value), rounded);
    }

    void readNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("value");
        QTest::newRow("plain") << "500" << true << 500.0;
        QTest::newRow("full stop") << "0.5" << true << 0.5;
        QTest::newRow("scientific") << "1E-6" << true << 1e-6;
        QTest::newRow("comma is no separator") << "3,5" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("nan") << "nan" << false << 0.0;
        QTest::newRow("inf") << "inf" << false << 0.0;
    }
    void readNumber()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(double, value);
        double v = 0;
        QCOMPARE(ReadNumber(text, &v), ok);
        if (ok)
            QCOMPARE(v, value);
    }

    void roundTripText()
    {
        for (double v : {13.000243, 0.1 + 0.2, 1.0 / 3.0, 7.461538461538462, 1e-300})
            QCOMPARE(FormatRoundTrip(v).toDouble(), v);
    }

    // The core must stay free of widgets, charts and the web engine.
    void coreIncludesNoUiHeader()
    {
        const QString root = qEnvironmentVariable("VAREK_SOURCE_DIR");
        QVERIFY2(!root.isEmpty(), "VAREK_SOURCE_DIR not set");
        const QRegularExpression forbidden(QString::fromLatin1(ForbiddenIncludePattern));
        int checked = 0;
        for (const char *folder : {"src/common", "src/catalog", "src/calc", "src/report"}) {
            QDirIterator it(root + QLatin1Char('/') + QLatin1String(folder),
                            {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                if (path.contains(QLatin1String("/uCommon.")))
                    continue;
                QFile file(path);
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QString text = QString::fromUtf8(file.readAll());
                const auto match = forbidden.match(text);
                QVERIFY2(!match.hasMatch(), qPrintable(path + QLatin1String(": ") + match.captured(0)));
                ++checked;
            }
        }
        QVERIFY(checked > 0);
    }
};

QTEST_GUILESS_MAIN(TestCommon)
#include "tst_core_common.moc"

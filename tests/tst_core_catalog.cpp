// The built-in catalog: its shape and the attribute readers.

#include "catalog/Catalog.h"

#include <QSet>
#include <QtTest>

class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void parsesWithFourDriveTypes()
    {
        const TCatalog catalog;
        QVERIFY2(catalog.IsValid(), qPrintable(catalog.ParseError()));
        QCOMPARE(catalog.Root().tagName(), QStringLiteral("Database"));
        QStringList captions;
        for (const auto &a : catalog.DriveTypes())
            captions << GetNodeCaption(a);
        QCOMPARE(captions, QStringList({"单轨丝杆型", "双轨丝杆型", "单轨皮带型", "双轨皮带型"}));
    }

    void everyPathHasFiveLevels()
    {
        const TCatalog catalog;
        const auto paths = catalog.Paths();
        QCOMPARE(paths.size(), 151);
        const QStringList tags{"ItemA", "ItemB", "ItemC", "ItemD", "ItemE"};
        for (const auto &p : paths) {
            const QList<TCatalogNode> nodes{p.A, p.B, p.C, p.D, p.E};
            for (int level = 0; level < 5; ++level) {
                QCOMPARE(nodes[level].tagName(), tags[level]);
                QVERIFY(!GetNodeID(nodes[level]).isEmpty());
                QVERIFY(!GetNodeCaption(nodes[level]).isEmpty());
                // Placeholders carry no picture; every other node does.
                QCOMPARE(GetNodeImgPath(nodes[level]).isEmpty(), GetNodeCaption(nodes[level]) == NoInputCaption);
            }
            QVERIFY(TCatalog::Children(p.E).isEmpty());
            QVERIFY(!GetNodePXPath(p.E).isEmpty());
        }
    }

    void siblingIdsAreUnique()
    {
        const TCatalog catalog;
        QList<TCatalogNode> stack{catalog.Root()};
        while (!stack.isEmpty()) {
            const TCatalogNode node = stack.takeLast();
            QSet<QString> ids;
            for (const auto &child : TCatalog::Children(node)) {
                QVERIFY2(!ids.contains(GetNodeID(child)), qPrintable(GetNodeCaption(child)));
                ids.insert(GetNodeID(child));
                stack.append(child);
            }
        }
    }

    void familyLayouts()
    {
        const TCatalog catalog;
        QMap<QString, QStringList> exitsBySeries;
        QMap<QString, QStringList> variantsBySeries;
        for (const auto &p : catalog.Paths()) {
            const QString series = GetNodeCaption(p.B);
            if (!variantsBySeries[series].contains(GetNodeCaption(p.C)))
                variantsBySeries[series] << GetNodeCaption(p.C);
            const QString exit = GetNodeCaption(p.D) == NoInputCaption ? GetNodeCaption(p.E) : GetNodeCaption(p.D);
            if (!exitsBySeries[series].contains(exit))
                exitsBySeries[series] << exit;
        }
        QCOMPARE(exitsBySeries.value("KBF50"), QStringList({"MS", "ML", "MR", "MD"}));
        QCOMPARE(variantsBySeries.value("KBE135"), QStringList({"2P(2个导轨滑块)", "4P(4个导轨滑块)"}));
        QCOMPARE(exitsBySeries.value("NRW60"), QStringList({"D01", "D02"}));
        QCOMPARE(exitsBySeries.value("NRE40"), QStringList({"D01", "D02", "D03"}));
        QCOMPARE(exitsBySeries.value("VGE100-L/VGF100-L").size(), 6);
        QCOMPARE(variantsBySeries.value("KDF170"), QStringList({"4P(4个导轨滑块)"}));
        QCOMPARE(exitsBySeries.value("KDF170"), QStringList({"D01", "D02", "D03", "D04", "D05", "D06"}));
        QCOMPARE(variantsBySeries.value("NRE60/NRF60"), QStringList({NoInputCaption}));
    }

    void readersOnAbsentNodesAndAttributes()
    {
        const TCatalogNode absent;
        QCOMPARE(GetNodeCaption(absent), QString());
        QCOMPARE(GetNodeID(absent), QString());
        QCOMPARE(GetNodeImgPath(absent), QString());
        QCOMPARE(GetNodePXPath(absent), QString());
        const TCatalog catalog;
        const TCatalogPath kbf50 = catalog.Paths().first();
        QCOMPARE(kbf50.Captions(), QStringList({"单轨丝杆型", "KBF50", "加宽导轨", NoInputCaption, "MS"}));
        QCOMPARE(GetNodeImgPath(kbf50.D), QString()); // placeholder
        QCOMPARE(GetNodeID(kbf50.C), QStringLiteral("2"));
        QCOMPARE(GetNodePXPath(kbf50.E), QStringLiteral("20x"));
        QCOMPARE(GetNodePXPath(kbf50.A), QString());
    }

    void malformedXmlIsReported()
    {
        const TCatalog broken(QStringLiteral("<Database><ItemA></Database>"));
        QVERIFY(!broken.IsValid());
        QVERIFY(!broken.ParseError().isEmpty());
        QVERIFY(broken.Paths().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_core_catalog.moc"

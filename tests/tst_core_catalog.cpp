// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The built-in catalog: its shape and the attribute readers.

#include "catalog/Catalog.h"
#include "common/uDefVar.h"

#include <QMap>
#include <QSet>
#include <QtTest>

namespace {
// An element and everything under it as text: name, attributes by name, children in order.
QString Outline(const QDomElement &element)
{
    // Attributes go into a QMap, which keeps them sorted by name, so two elements with the same
    // attributes give the same text whatever order the DOM reports them in.
    QMap<QString, QString> attributes;
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
        attributes.insert(map.item(i).nodeName(), map.item(i).nodeValue());
    QString out = QLatin1Char('<') + element.tagName();
    for (auto it = attributes.cbegin(); it != attributes.cend(); ++it)
        out += QLatin1Char(' ') + it.key() + QStringLiteral("=\"") + it.value() + QLatin1Char('"');
    out += QLatin1Char('>');
    // The recursion follows TCatalog::Children, so the text lists descendants depth-first and in
    // document order, each nested inside its parent's brackets.
    for (const QDomElement &child : TCatalog::Children(element))
        out += Outline(child);
    // Every element, leaf or not, closes with the same bare "</>". An element ItemE with one
    // attribute a="1" and no children reads as <ItemE a="1"></>, and compiledCatalogReadsAsTheXml
    // counts these closers to prove every element was visited.
    return out + QStringLiteral("</>");
}
} // namespace

class TestCatalog : public QObject
{
    Q_OBJECT

private slots:
    void parsesWithFourDriveTypes()
    {
        // A default-constructed TCatalog is the built-in one. The failure message prints
        // ParseError, so a catalog that does not parse says why.
        const TCatalog catalog;
        QVERIFY2(catalog.IsValid(), qPrintable(catalog.ParseError()));
        QCOMPARE(catalog.Root().tagName(), QStringLiteral("Database"));
        QStringList captions;
        // The captions are compared as an ordered list, so the drive types must also come back in
        // catalog order, not just as the right four.
        for (const auto &a : catalog.DriveTypes())
            captions << GetNodeCaption(a);
        QCOMPARE(captions, QStringList({"单轨丝杆型", "双轨丝杆型", "单轨皮带型", "双轨皮带型"}));
    }

    void everyPathHasFiveLevels()
    {
        const TCatalog catalog;
        const auto paths = catalog.Paths();
        // 151 leaf paths is the size of the built-in catalog; the command-line tests expect the
        // same count for models and for sizing every path.
        QCOMPARE(paths.size(), 151);
        const QStringList tags{"ItemA", "ItemB", "ItemC", "ItemD", "ItemE"};
        for (const auto &p : paths) {
            // Each path holds one node per level, A to E, and level i must carry tag ItemA…ItemE
            // in that order.
            const QList<TCatalogNode> nodes{p.A, p.B, p.C, p.D, p.E};
            for (int level = 0; level < 5; ++level) {
                QCOMPARE(nodes[level].tagName(), tags[level]);
                QVERIFY(!GetNodeID(nodes[level]).isEmpty());
                QVERIFY(!GetNodeCaption(nodes[level]).isEmpty());
                // Placeholders carry no picture; every other node does.
                QCOMPARE(GetNodeImgPath(nodes[level]).isEmpty(), GetNodeCaption(nodes[level]) == NoInputCaption);
            }
            // E is always a leaf and always has a PX path. Upper levels need not have one:
            // readersOnAbsentNodesAndAttributes shows level A returning an empty PX path.
            QVERIFY(TCatalog::Children(p.E).isEmpty());
            QVERIFY(!GetNodePXPath(p.E).isEmpty());
        }
    }

    void siblingIdsAreUnique()
    {
        const TCatalog catalog;
        // Depth-first walk with an explicit stack. IDs only have to be unique among siblings, so
        // each parent gets its own fresh set.
        QList<TCatalogNode> stack{catalog.Root()};
        while (!stack.isEmpty()) {
            // takeLast makes the walk last-in-first-out; the visiting order does not matter
            // because each node's children are checked on their own.
            const TCatalogNode node = stack.takeLast();
            QSet<QString> ids;
            for (const auto &child : TCatalog::Children(node)) {
                // On a duplicate, the failure message names the caption of the child that repeats
                // an ID.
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
        // For every series (the B caption), variants and exits are gathered without duplicates, in
        // the order the paths first show them.
        for (const auto &p : catalog.Paths()) {
            const QString series = GetNodeCaption(p.B);
            if (!variantsBySeries[series].contains(GetNodeCaption(p.C)))
                variantsBySeries[series] << GetNodeCaption(p.C);
            // A series puts its exit on level D or on level E, and the other level holds the
            // placeholder. KBF50's D is the placeholder, so its exits are its E captions MS, ML,
            // MR, MD; NRW60 keeps D01 and D02 on D.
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
        // A series without a variant still has a C node, and it is the placeholder.
        QCOMPARE(variantsBySeries.value("NRE60/NRF60"), QStringList({NoInputCaption}));
    }

    void readersOnAbsentNodesAndAttributes()
    {
        // A default-constructed node is null; each reader must return an empty string for it
        // instead of failing.
        const TCatalogNode absent;
        QCOMPARE(GetNodeCaption(absent), QString());
        QCOMPARE(GetNodeID(absent), QString());
        QCOMPARE(GetNodeImgPath(absent), QString());
        QCOMPARE(GetNodePXPath(absent), QString());
        const TCatalog catalog;
        // Catalog order makes the first path KBF50's first, which is why the captions below are
        // fixed.
        const TCatalogPath kbf50 = catalog.Paths().first();
        QCOMPARE(kbf50.Captions(), QStringList({"单轨丝杆型", "KBF50", "加宽导轨", NoInputCaption, "MS"}));
        QCOMPARE(GetNodeImgPath(kbf50.D), QString()); // placeholder
        QCOMPARE(GetNodeID(kbf50.C), QStringLiteral("2"));
        QCOMPARE(GetNodePXPath(kbf50.E), QStringLiteral("20x"));
        // Level A carries no PX path; only leaves are checked for one in everyPathHasFiveLevels.
        QCOMPARE(GetNodePXPath(kbf50.A), QString());
    }

    // The built-in catalog is made from a compiled form of the XML; it must read as the
    // XML itself does, element for element and attribute for attribute.
    void compiledCatalogReadsAsTheXml()
    {
        const QString xml = LoadResourceText(QStringLiteral("catalog"));
        // Constructing from text parses that XML, while the default constructor below gives the
        // built-in form; both must yield the same tree.
        const TCatalog parsed(xml);
        QVERIFY2(parsed.IsValid(), qPrintable(parsed.ParseError()));
        const TCatalog compiled;
        QVERIFY(compiled.IsValid());
        const QString outline = Outline(parsed.Root());
        // Each "<Item" opening tag plus the Database root gives one "</>" closer. Closing tags
        // read "</Item…" and never match "<Item", so the counts agree only when the outline
        // covered every element.
        QCOMPARE(outline.count(QStringLiteral("</>")), xml.count(QStringLiteral("<Item")) + 1); // all of it
        QCOMPARE(Outline(compiled.Root()), outline);
        // Same tree, so the same number of paths.
        QCOMPARE(compiled.Paths().size(), parsed.Paths().size());
    }

    // One series cut out of the built-in catalog: its own paths, as in the whole catalog,
    // and every drive type still there.
    void oneSeriesReadsAsInTheWholeCatalog_data()
    {
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("paths");
        // KBF50 has four paths, one per exit MS, ML, MR, MD.
        QTest::newRow("KBF50") << QStringLiteral("KBF50") << 4;
        QTest::newRow("belt series with five exits") << QStringLiteral("NRE60/NRF60") << 5;
        // KBF5 is a prefix of KBF50. A cut must match the whole B caption, so this gives no paths,
        // yet the drive types are still kept.
        QTest::newRow("not in the catalog") << QStringLiteral("KBF5") << 0;
    }

    void oneSeriesReadsAsInTheWholeCatalog()
    {
        QFETCH(QString, series);
        QFETCH(int, paths);
        const TCatalog whole;
        const TCatalog one = TCatalog::BuiltInSeries(series);
        // All drive types survive the cut, including those left with no series of the chosen name.
        QCOMPARE(one.DriveTypes().size(), whole.DriveTypes().size());
        QStringList expected;
        for (const TCatalogPath &path : whole.Paths())
            if (GetNodeCaption(path.B) == series)
                expected << path.Captions().join(u'|') + GetNodeID(path.E) + GetNodePXPath(path.E) +
                                GetNodeImgPath(path.C);
        QStringList got;
        for (const TCatalogPath &path : one.Paths())
            got << path.Captions().join(u'|') + GetNodeID(path.E) + GetNodePXPath(path.E) + GetNodeImgPath(path.C);
        // Compared as lists, so the cut must also keep the paths in the order of the whole
        // catalog.
        QCOMPARE(got, expected);
        QCOMPARE(got.size(), paths);
    }

    void malformedXmlIsReported()
    {
        // ItemA is never closed, so the text is not well-formed XML.
        const TCatalog broken(QStringLiteral("<Database><ItemA></Database>"));
        QVERIFY(!broken.IsValid());
        QVERIFY(!broken.ParseError().isEmpty());
        // A catalog that fails to parse yields no paths rather than a partial set.
        QVERIFY(broken.Paths().isEmpty());
    }
};

// Runs the test class without a GUI application.
QTEST_GUILESS_MAIN(TestCatalog)
#include "tst_core_catalog.moc"

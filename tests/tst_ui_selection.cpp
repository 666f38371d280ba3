// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The selection tile and the model selection page.

#include "LanguageFixture.h"

#include "calc/uCaculate.h"
#include "pages/uCheckPanel.h"
#include "pages/uCommon.h"
#include "pages/uFitLabel.h"
#include "pages/uItemFrame.h"
#include "pages/uPictureBox.h"
#include "pages/uRectangle.h"
#include "pages/uTypeFrame.h"
#include "pages/uVertScrollBox.h"

#include <QCursor>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

#include <memory>

namespace {
// The visible tiles of a column, top to bottom.
QList<TItemFrame *> ShownTiles(TTypeFrame &page, int column)
{
    QList<TItemFrame *> tiles;
    // The column number picks the group by letter: column 0 reads "ItemA" and column 2 reads
    // "ItemC". Hidden tiles and tiles of other groups are skipped, so a column with nothing shown
    // gives an empty list.
    for (TItemFrame *tile : page.ItemFrames())
        if (!tile->isHidden() && tile->GroupName() == QStringLiteral("Item%1").arg(QChar('A' + column)))
            tiles.append(tile);
    // The order of ItemFrames() is not relied on. Sorting by y gives the top-to-bottom order that
    // the gap check in cascade and the series[0]/series[1] pairing in scrollingMovesTheHighlight
    // depend on.
    std::sort(tiles.begin(), tiles.end(), [](auto *a, auto *b) { return a->y() < b->y(); });
    return tiles;
}

// The input order is kept, so the captions of a ShownTiles result read top to bottom and compare
// directly with an expected list.
QStringList Captions(const QList<TItemFrame *> &tiles)
{
    QStringList out;
    for (const TItemFrame *tile : tiles)
        out.append(tile->Caption());
    return out;
}

// Clicks the shown tile of the column with that caption, as the user would.
bool ClickTile(TTypeFrame &page, int column, const QString &caption)
{
    // Only the first shown and enabled tile with that caption is clicked. Disabled tiles, such as
    // the chosen placeholders, are passed over, so the result is false when the only match is
    // disabled or hidden.
    for (TItemFrame *tile : ShownTiles(page, column)) {
        if (tile->Caption() == caption && tile->isEnabled()) {
            // The tile's click handler is called directly rather than through a synthetic mouse
            // event, so the page need not be shown or laid out for a click to count.
            tile->FrameClick();
            return true;
        }
    }
    return false;
}
} // namespace

// init gives each test a fresh TCaculate record and a TTypeFrame page built on it, and cleanup
// destroys both, so checked tiles and chosen nodes never carry over from one test to the next.
class TestSelection : public QObject
{
    Q_OBJECT

    std::unique_ptr<TCaculate> FRecord;
    // The page is built on *FRecord, so it is declared after the record and reset before it in
    // cleanup; the page never outlives the record.
    std::unique_ptr<TTypeFrame> FPage;

private slots:
    void initTestCase() { InstallFontSubstitutes(); }

    void init()
    {
        // The language store is a process-wide instance and designationLine chooses other
        // languages. Each test resets it before the page is built and reads its texts.
        TLanguageStore::Instance().Reset();
        FRecord = std::make_unique<TCaculate>();
        FPage = std::make_unique<TTypeFrame>(*FRecord);
        // A width of 1000 px gives each of the five columns 200 px, the figure
        // columnsAreOneFifthOfTheWidth expects.
        FPage->resize(1000, 700);
    }

    void cleanup()
    {
        // The page goes first because it refers to the record.
        FPage.reset();
        FRecord.reset();
    }

    // --- Tile -------------------------------------------------------------------

    void tileNeedsOwner()
    {
        // The macro checks only the exception type. The try block below builds a second tile to
        // read the message text.
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, TItemFrame(nullptr));
        try {
            TItemFrame tile(nullptr);
        } catch (const std::invalid_argument &error) {
            QCOMPARE(QString::fromLatin1(error.what()), QStringLiteral("AOwner can not be nil"));
        }
    }

    void newTileIsUncheckedDefaultGroup()
    {
        QWidget owner;
        TItemFrame tile(&owner);
        // A new tile's group is "default", so it shares a group with none of the page's "ItemA" to
        // "ItemE" tiles.
        QCOMPARE(tile.GroupName(), QStringLiteral("default"));
        QVERIFY(!tile.Checked());
        QVERIFY(tile.CheckPanel->isHidden());
        QVERIFY(tile.HoverRectangle->isHidden());
        // The default picture is set only when the resource registry holds it. Without that
        // resource the tile simply has no picture, so the test passes either way.
        if (TResourceRegistry::Instance().Contains(QStringLiteral("imgisgone")))
            QCOMPARE(tile.ItemImage->PictureName(), QStringLiteral("imgisgone"));
        else
            QVERIFY(!tile.ItemImage->HasPicture());
        // At 106 px high, tiles moved i × 106 apart in the next test stack without overlapping.
        QCOMPARE(tile.size(), QSize(170, 106));
    }

    void clickChecksOneOfItsGroup()
    {
        QWidget owner;
        owner.resize(200, 400);
        QList<TItemFrame *> tiles;
        QList<TItemFrame *> calls;
        // Three tiles of group "ItemB" in one owner, stacked 106 px apart, form the one-of-many
        // group under test.
        for (int i = 0; i < 3; ++i) {
            auto *tile = new TItemFrame(&owner);
            tile->setObjectName(QStringLiteral("tile%1").arg(i));
            tile->SetGroupName(QStringLiteral("ItemB"));
            tile->move(0, i * 106);
            // The handler asserts the checked state on entry, so a tile that ran its handler
            // before checking itself would fail here. Each sender is recorded in calls.
            tile->SetOnImgClick([&calls](TItemFrame *sender) {
                QVERIFY(sender->Checked()); // the handler sees the tile checked already
                calls.append(sender);
            });
            tiles.append(tile);
        }
        // A checked tile of group "ItemC" under the same owner shows that unchecking reaches only
        // tiles with the clicked tile's group name, not every tile of the owner.
        auto *other = new TItemFrame(&owner); // another group of the same owner
        other->SetGroupName(QStringLiteral("ItemC"));
        other->SetChecked(true);
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));

        tiles[0]->SetChecked(true);
        // The point (80, 50) lies inside the 170 × 106 tile, so the click lands on tiles[1]
        // itself.
        QTest::mouseClick(tiles[1], Qt::LeftButton, {}, QPoint(80, 50));
        // Only tiles[1] is recorded. The earlier SetChecked on tiles[0] checked it without calling
        // the handler.
        QCOMPARE(calls, QList<TItemFrame *>{tiles[1]});
        QVERIFY(!tiles[0]->Checked() && tiles[1]->Checked() && !tiles[2]->Checked());
        QVERIFY(tiles[0]->CheckPanel->isHidden() && !tiles[1]->CheckPanel->isHidden());
        QVERIFY(other->Checked());

        // Clicking the tile that is already checked runs the handler again, so calls grows to 2,
        // and the tile stays checked: a click never toggles a tile off.
        QTest::mouseClick(tiles[1], Qt::LeftButton, {}, QPoint(80, 50));
        QCOMPARE(calls.size(), 2);
        QVERIFY(tiles[1]->Checked());

        // SetChecked(false) on the checked tile leaves the whole group unchecked; no other mate is
        // checked in its place.
        tiles[1]->SetChecked(false);
        for (const TItemFrame *tile : tiles)
            QVERIFY(!tile->Checked());

        // Hidden group mates are unchecked too; a disabled tile takes no click.
        tiles[2]->SetChecked(true);
        tiles[2]->hide();
        // Checking tiles[0] unchecks the hidden tiles[2], so the group rule ignores visibility.
        tiles[0]->SetChecked(true);
        QVERIFY(!tiles[2]->Checked());
        tiles[1]->setEnabled(false);
        // The disabled tile takes no click: the handler count stays at 2 and the tile stays
        // unchecked.
        QTest::mouseClick(tiles[1], Qt::LeftButton, {}, QPoint(80, 50));
        QCOMPARE(calls.size(), 2);
        QVERIFY(!tiles[1]->Checked());
    }

    void groupsAreKeptPerOwner()
    {
        // Two owners hold tiles with the same group name, and both tiles stay checked, so groups
        // are looked up per owner and not across the process.
        QWidget first;
        QWidget second;
        TItemFrame a(&first);
        TItemFrame b(&second);
        a.SetGroupName(QStringLiteral("ItemA"));
        b.SetGroupName(QStringLiteral("ItemA"));
        a.SetChecked(true);
        b.SetChecked(true);
        QVERIFY(a.Checked() && b.Checked());
    }

    void placeholderNeverShowsTheMark()
    {
        QWidget owner;
        TItemFrame tile(&owner);
        // This caption is the placeholder that the page gives to levels with nothing to choose.
        tile.SetCaption(QStringLiteral("无需输入"));
        tile.SetChecked(true);
        QVERIFY(tile.Checked());
        QVERIFY(!tile.CheckPanel->isHidden());
        // The check panel is shown but at opacity 0, so the placeholder counts as chosen while no
        // mark is visible.
        QCOMPARE(tile.CheckPanel->Opacity(), 0.0);
        QCOMPARE(tile.Caption(), QStringLiteral("无需输入"));
    }

    // A tile of a page that hides most of its tiles makes its parts when first shown,
    // from what it was given while hidden; its caption looks like a tile's made at once.
    void partsWaitForTheFirstShow()
    {
        QWidget owner;
        // The caption look is set on the owner before either tile is built. Both the deferred tile
        // and the reference tile built at the end take their font and colour from it.
        TItemFrame::SetCaptionLook(&owner);
        // With WhenShown, building the child widgets waits for the first show. Until then
        // CheckPanel and CaptionLabel are null and must not be touched.
        TItemFrame tile(&owner, TItemFrame::TParts::WhenShown);
        tile.hide();
        tile.SetCaption(QStringLiteral("无需输入"));
        tile.SetChecked(true);
        const bool pictures = TResourceRegistry::Instance().Contains(QStringLiteral("PngImage_fobbiden"));
        // LoadPicture answers whether the name is in the resource registry even before the parts
        // exist. An unknown name gives false.
        QCOMPARE(tile.LoadPicture(QStringLiteral("PngImage_fobbiden")), pictures);
        QVERIFY(!tile.LoadPicture(QStringLiteral("no such picture")));
        QVERIFY(!tile.HasParts() && !tile.CheckPanel && !tile.CaptionLabel);

        // The first show builds the parts from the caption, check state and picture stored while
        // the tile was hidden, so the placeholder's invisible mark and the picture appear as if
        // set afterwards.
        tile.show();
        QVERIFY(tile.HasParts());
        QCOMPARE(tile.CaptionLabel->text(), TranslateText(QStringLiteral("无需输入")));
        QCOMPARE(tile.CaptionLabel->font().pixelSize(), 14);
        QVERIFY(!tile.CheckPanel->isHidden());
        QCOMPARE(tile.CheckPanel->Opacity(), 0.0);
        QVERIFY(tile.HoverRectangle->isHidden());
        if (pictures)
            QCOMPARE(tile.ItemImage->PictureName(), QStringLiteral("PngImage_fobbiden"));
        // A tile built with its parts at once on the same owner is the reference for the image and
        // caption geometry, the font and the text colour.
        const TItemFrame made(&owner); // laid out like a tile made with its parts
        QCOMPARE(tile.ItemImage->geometry(), made.ItemImage->geometry());
        QCOMPARE(tile.CaptionLabel->geometry(), made.CaptionLabel->geometry());
        QCOMPARE(tile.CaptionLabel->font(), made.CaptionLabel->font());
        QCOMPARE(tile.CaptionLabel->palette().color(QPalette::WindowText),
                 made.CaptionLabel->palette().color(QPalette::WindowText));
    }

    void hoverFadesInAndOut()
    {
        QWidget owner;
        TItemFrame tile(&owner);
        // Entering shows the highlight at once and starts FloatAnimation1, which fades it up to
        // opacity 1.
        tile.FrameMouseEnter();
        QVERIFY(!tile.HoverRectangle->isHidden());
        QCOMPARE(tile.FloatAnimation1->state(), QAbstractAnimation::Running);
        QTRY_COMPARE(tile.HoverRectangle->Opacity(), 1.0);
        // Leaving starts the fade-out FloatAnimation2. An enter during that fade does not stop it,
        // so the highlight still ends up hidden.
        tile.FrameMouseLeave();
        QCOMPARE(tile.FloatAnimation2->state(), QAbstractAnimation::Running);
        tile.FrameMouseEnter(); // does not stop the fade-out
        QCOMPARE(tile.FloatAnimation2->state(), QAbstractAnimation::Running);
        QTRY_VERIFY(tile.HoverRectangle->isHidden());
        // Once the fade-out ends the rectangle is hidden and its opacity reads 0.5, not 0.
        QCOMPARE(tile.HoverRectangle->Opacity(), 0.5);
        // A move with a button held shows nothing; a plain move shows the highlight again.
        tile.FrameMouseMove(Qt::LeftButton, Qt::NoModifier);
        // The move with a button held leaves the hidden highlight as it was.
        QVERIFY(tile.HoverRectangle->isHidden());
        tile.FrameMouseMove(Qt::NoButton, Qt::NoModifier);
        QVERIFY(!tile.HoverRectangle->isHidden());
    }

    // A tile that scrolls away under a resting pointer loses its highlight; the one that
    // comes under the pointer gets it.
    void scrollingMovesTheHighlight()
    {
        // At 300 px high the page is shorter than the series column's tiles, so that column's
        // scroll box can scroll by at least one tile height, which the QVERIFY2 below insists on.
        FPage->resize(1000, 300);
        FPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
        // Choosing the first drive type fills column 1 with series tiles to scroll through.
        QVERIFY(ClickTile(*FPage, 0, QStringLiteral("单轨丝杆型")));
        const QList<TItemFrame *> series = ShownTiles(*FPage, 1);
        QScrollBar *bar = FPage->VertScrollBoxes[1]->verticalScrollBar();
        QVERIFY2(bar->maximum() >= TItemFrame::DefaultHeight, "the series column must scroll");
        // The real cursor is placed as well as a synthetic move sent. After scrolling no mouse
        // event arrives, so only the cursor position can tell which tile now lies under the
        // pointer.
        const QPoint at = series[0]->mapToGlobal(QPoint(40, 40));
        QCursor::setPos(at);
        QTest::mouseMove(series[0], QPoint(40, 40));
        QTRY_VERIFY(series[0]->underMouse());
        QVERIFY(!series[0]->HoverRectangle->isHidden());

        // Scrolling by one DefaultHeight puts series[1] where series[0] was, under the pointer
        // that has not moved. series[1] is highlighted at once; series[0] loses its highlight
        // through the fade, hence QTRY.
        bar->setValue(TItemFrame::DefaultHeight);

        QVERIFY(series[1]->rect().contains(series[1]->mapFromGlobal(at)));
        QVERIFY(series[1]->HoverRectangle && !series[1]->HoverRectangle->isHidden());
        QTRY_VERIFY(series[0]->HoverRectangle->isHidden());
    }

    // --- Page ---------------------------------------------------------------------

    void startsWithDriveTypesOnly()
    {
        // At the start only column 0 shows tiles, the four drive types.
        QCOMPARE(Captions(ShownTiles(*FPage, 0)),
                 QStringList({"单轨丝杆型", "双轨丝杆型", "单轨皮带型", "双轨皮带型"}));
        for (int column = 1; column < 5; ++column)
            QVERIFY(ShownTiles(*FPage, column).isEmpty());
        for (const TItemFrame *tile : FPage->ItemFrames())
            QVERIFY(!tile->Checked());
        // All five slots read the not-selected text until a node is chosen in that column.
        QCOMPARE(FPage->TypeLabel->text(), QStringLiteral("[未选择] - [未选择] - [未选择] - [未选择] - [未选择]"));
        QVERIFY(FPage->NextStepButton->isHidden());
        // ItemFrames() holds the tiles of all columns, hidden or shown, so this count is fixed
        // however many are visible.
        QCOMPARE(FPage->ItemFrames().size(), 294); // one tile per catalog node
    }

    void cascade_data()
    {
        // Each click is written "column:caption". The three shown lists are columns 2 to 4 after
        // all clicks, line is the expected TypeLabel text, and rendering is the record's expected
        // PXPath.
        QTest::addColumn<QStringList>("clicks"); // column:caption
        QTest::addColumn<QStringList>("shownC");
        QTest::addColumn<QStringList>("shownD");
        QTest::addColumn<QStringList>("shownE");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("rendering");

        // The clicks skip column 3: its only tile is the placeholder, which the page chooses
        // itself, so four clicks complete the path.
        QTest::newRow("ball screw") << QStringList{"0:单轨丝杆型", "1:KBF50", "2:加宽导轨", "4:MS"}
                                    << QStringList{"加宽导轨"} << QStringList{"无需输入"}
                                    << QStringList{"MS", "ML", "MR", "MD"}
                                    << "[单轨丝杆型] - [KBF50] - [加宽导轨] - [无需输入] - [MS]"
                                    << "20x";
        // Column 2 here holds only the placeholder, and choosing D02 in column 3 leaves column 4
        // with only the placeholder, so three clicks are enough.
        QTest::newRow("belt, exits on level D")
            << QStringList{"0:单轨皮带型", "1:NRE40", "3:D02"} << QStringList{"无需输入"}
            << QStringList{"D01", "D02", "D03"} << QStringList{"无需输入"}
            << "[单轨皮带型] - [NRE40] - [无需输入] - [D02] - [无需输入]"
            << "19x";
        // The placeholder falls in column 3 here, and the path ends with a choice among six tiles
        // in column 4.
        QTest::newRow("KDE, exits on level E")
            << QStringList{"0:双轨皮带型", "1:KDE135", "2:4P(4个导轨滑块)", "4:D06"} << QStringList{"4P(4个导轨滑块)"}
            << QStringList{"无需输入"} << QStringList{"D01", "D02", "D03", "D04", "D05", "D06"}
            << "[双轨皮带型] - [KDE135] - [4P(4个导轨滑块)] - [无需输入] - [D06]"
            << "17x";
    }

    void cascade()
    {
        QFETCH(QStringList, clicks);
        for (const QString &click : clicks) {
            // The button is still hidden before every click, so it only appears once the last
            // needed click is made.
            QVERIFY(FPage->NextStepButton->isHidden());
            // For "2:加宽导轨", section(':', 0, 0) gives "2", read as column 2. section(':', 1) runs
            // to the end of the string, so a caption holding a colon would stay whole.
            const int column = click.section(':', 0, 0).toInt();
            QVERIFY2(ClickTile(*FPage, column, click.section(':', 1)), qPrintable(click));
        }
        QTEST(Captions(ShownTiles(*FPage, 2)), "shownC");
        QTEST(Captions(ShownTiles(*FPage, 3)), "shownD");
        QTEST(Captions(ShownTiles(*FPage, 4)), "shownE");
        QTEST(FPage->TypeLabel->text(), "line");
        QVERIFY(!FPage->NextStepButton->isHidden());

        // Shown tiles stack from the top without gaps; placeholders are chosen,
        // disabled and unmarked.
        for (int column = 0; column < 5; ++column) {
            // Every column, placeholders included, must end with exactly one checked tile, and
            // TileOf of that column's CheckedNode must be a checked tile.
            const QList<TItemFrame *> tiles = ShownTiles(*FPage, column);
            int checked = 0;
            for (int i = 0; i < tiles.size(); ++i) {
                // Tile i sits at y = i × DefaultHeight: shown tiles are packed from 0, and hidden
                // tiles leave no gap between them.
                QCOMPARE(tiles[i]->y(), i * TItemFrame::DefaultHeight);
                // The bool adds as 0 or 1, counting the checked tiles of the column.
                checked += tiles[i]->Checked();
                if (tiles[i]->Caption() == QStringLiteral("无需输入")) {
                    QVERIFY(tiles[i]->Checked());
                    QVERIFY(!tiles[i]->isEnabled());
                    // Placeholders are chosen and disabled, and their mark stays invisible, as in
                    // placeholderNeverShowsTheMark.
                    QCOMPARE(tiles[i]->CheckPanel->Opacity(), 0.0);
                }
            }
            QCOMPARE(checked, 1);
            QCOMPARE(FPage->TileOf(FPage->CheckedNode(column))->Checked(), true);
        }

        // The next step copies the chosen nodes into the record. ACheckedNode's caption must equal
        // the first click's caption, the drive type.
        FPage->NextStepButtonClick();
        QCOMPARE(GetNodeCaption(FRecord->ACheckedNode), clicks.first().section(':', 1));
        QTEST(FRecord->PXPath, "rendering");
        QCOMPARE(FRecord->ECheckedNode, FPage->CheckedNode(4));
        // The C and D nodes are set even when the path passed through placeholders there.
        QVERIFY(!FRecord->DCheckedNode.isNull() && !FRecord->CCheckedNode.isNull());
    }

    void seriesSlotAfterClickAndIdGaps()
    {
        QVERIFY(ClickTile(*FPage, 0, "单轨丝杆型"));
        // The series column shows exactly four tiles for this drive type, none checked yet.
        QCOMPARE(Captions(ShownTiles(*FPage, 1)), QStringList({"KBF50", "KBF65", "KBE100", "KBF100"}));
        for (const TItemFrame *tile : ShownTiles(*FPage, 1))
            QVERIFY(!tile->Checked());
        // After a click the series slot is the stored caption; unchosen, it reads as the others.
        QCOMPARE(FPage->TypeLabel->text(), QStringLiteral("[单轨丝杆型] - [未选择] - [未选择] - [未选择] - [未选择]"));
        // Choosing KBF50 fills column 2 with its variants.
        QVERIFY(ClickTile(*FPage, 1, "KBF50"));
        const QList<TItemFrame *> variants = ShownTiles(*FPage, 2);
        QCOMPARE(Captions(variants), QStringList{"加宽导轨"}); // its ID is 2: still at the top
        QCOMPARE(variants.first()->y(), 0);
        // TranslateSelf fills the series slot by the general rule again.
        FPage->TranslateSelf();
        // After TranslateSelf the slot shows "KBF50", as the general rule fills it.
        QCOMPARE(FPage->TypeLabel->text(), QStringLiteral("[单轨丝杆型] - [KBF50] - [未选择] - [未选择] - [未选择]"));
    }

    void anotherDriveTypeResetsThePath()
    {
        // A full screw path is completed first, so the button shows before the drive type changes.
        for (const char *click : {"0:单轨丝杆型", "1:KBE100", "2:2P(2个导轨滑块)", "4:MR"})
            QVERIFY(ClickTile(*FPage, QString(click).section(':', 0, 0).toInt(), QString(click).section(':', 1)));
        QVERIFY(!FPage->NextStepButton->isHidden());
        // Another drive type clears the chosen nodes of columns 1 to 4, hides the tiles of columns
        // 2 to 4 and hides the button again. Column 1 then lists that drive type's six series.
        QVERIFY(ClickTile(*FPage, 0, "双轨丝杆型"));
        QVERIFY(FPage->NextStepButton->isHidden());
        for (int column = 1; column < 5; ++column)
            QVERIFY(FPage->CheckedNode(column).isNull());
        for (int column = 2; column < 5; ++column)
            QVERIFY(ShownTiles(*FPage, column).isEmpty());
        QCOMPARE(Captions(ShownTiles(*FPage, 1)),
                 QStringList({"KBE110", "KBF110", "KBE135", "KBF135", "KBE170", "KBF170"}));
        // Clicking the chosen tile again resets everything below it as well.
        QVERIFY(ClickTile(*FPage, 1, "KBE135"));
        QVERIFY(ClickTile(*FPage, 2, "4P(4个导轨滑块)"));
        // The second click on KBE135 checks it again and clears the variant chosen below it.
        QVERIFY(ClickTile(*FPage, 1, "KBE135"));
        // No variant tile stays checked, and column 2 has no chosen node.
        QVERIFY(FPage->CheckedNode(2).isNull());
        for (const TItemFrame *tile : ShownTiles(*FPage, 2))
            QVERIFY(!tile->Checked());
    }

    void everyCatalogPathCompletes()
    {
        // All 151 catalog paths are walked on one page with no reset in between. Each path starts
        // with a click in column 0, and the test relies on that click clearing the previous path's
        // lower columns.
        const QList<TCatalogPath> paths = FPage->Catalog().Paths();
        QCOMPARE(paths.size(), 151);
        for (const TCatalogPath &path : paths) {
            const QStringList captions = path.Captions();
            for (int column = 0; column < 5; ++column) {
                // Placeholder columns are skipped: the page chooses them, and ClickTile would
                // return false on their disabled tiles.
                if (captions[column] == QStringLiteral("无需输入"))
                    continue;
                QVERIFY2(ClickTile(*FPage, column, captions[column]), qPrintable(captions.join('/')));
            }
            // The path's captions joined with "/" name the failing path in the message.
            QVERIFY2(!FPage->NextStepButton->isHidden(), qPrintable(captions.join('/')));
            for (int column = 0; column < 5; ++column)
                QCOMPARE(FPage->CheckedNode(column),
                         (QList<TCatalogNode>{path.A, path.B, path.C, path.D, path.E}[column]));
            // The list built from the path's five node fields is indexed by column. After the next
            // step, PXPath must be GetNodePXPath of path.E.
            FPage->NextStepButtonClick();
            QCOMPARE(FRecord->PXPath, GetNodePXPath(path.E));
        }
    }

    void designationLine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("complete");
        // Each row gives a language code, the line before any choice, and the line after the same
        // four clicks.
        QTest::newRow("Simplified Chinese") << "cn"
                                            << "[未选择] - [未选择] - [未选择] - [未选择] - [未选择]"
                                            << "[单轨丝杆型] - [KBE100] - [1P(1个导轨滑块)] - [无需输入] - [MS]";
        // The English line drops the bracketed remark of the variant and reads "1P". The Magyar
        // row keeps a translated remark.
        QTest::newRow("English") << "eg"
                                 << "[Not selected] - [Not selected] - [Not selected] - [Not selected] - [Not selected]"
                                 << "[Single rail screw type] - [KBE100] - [1P] - [No need to input] - [MS]";
        QTest::newRow("Magyar keeps the remark")
            << "hu"
            << "[Nincs kiválasztva] - [Nincs kiválasztva] - [Nincs kiválasztva] - [Nincs kiválasztva] - [Nincs "
               "kiválasztva]"
            << "[Egysínes orsós] - [KBE100] - [1P(1 vezetőkocsi)] - [无需输入] - [MS]";
    }

    void designationLine()
    {
        QFETCH(QString, code);
        // The cn table is registered from resources only when the registry holds it.
        EnsureTestLanguages();
        if (TResourceRegistry::Instance().Contains(QStringLiteral("cn")))
            TLanguageStore::Instance().Register(QStringLiteral("cn"), LoadResourceText(QStringLiteral("cn")));
        TLanguageStore::Instance().Choose(code);
        FPage->TranslateSelf();
        // When a bundled "hu" table is present it may word the line differently from the row, so
        // the exact start and complete lines are compared only for the other codes, or when no
        // such table exists.
        if (code != QStringLiteral("hu") || !TResourceRegistry::Instance().Contains(QStringLiteral("hu")))
            QTEST(FPage->TypeLabel->text(), "start");
        for (const char *click : {"0:单轨丝杆型", "1:KBE100", "2:1P(1个导轨滑块)", "4:MS"})
            QVERIFY(ClickTile(*FPage, QString(click).section(':', 0, 0).toInt(), QString(click).section(':', 1)));
        // TranslateSelf rebuilds the line in the chosen language after the clicks.
        FPage->TranslateSelf();
        if (code != QStringLiteral("hu") || !TResourceRegistry::Instance().Contains(QStringLiteral("hu")))
            QTEST(FPage->TypeLabel->text(), "complete");
        else // the built-in table words it its own way; only the remark rule is fixed
            QVERIFY(FPage->TypeLabel->text().contains(TranslateText(QStringLiteral("1P(1个导轨滑块)"))));
    }

    void longTitlesShrinkOrWrapInsteadOfClipping()
    {
        FPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
        // The fifth title label must be a TFitLabel for FittedFont to be called.
        auto *title = qobject_cast<TFitLabel *>(FPage->TitleLabels[4]);
        QVERIFY(title);
        // A long title that fits at full size on a 2000 px page, 400 px per column, but not at 128
        // px per column.
        title->setText(QStringLiteral("(E)Motor elhelyezése és tengelykimenet"));
        FPage->resize(2000, 600);
        bool wrapped = true;
        // wrapped starts true, so the false checked next must come from FittedFont. At 2000 px the
        // font keeps the label's own size and needs no wrap.
        QCOMPARE(title->FittedFont(&wrapped).pixelSize(), title->font().pixelSize());
        QVERIFY(!wrapped);
        FPage->resize(640, 600); // 128 per column
        const QFont fitted = title->FittedFont(&wrapped);
        const QFontMetrics metrics(fitted);
        // The fit is checked against the contents rect less 2 px on each side.
        const QRect area = title->contentsRect().adjusted(2, 0, -2, 0);
        // Word wrap is used in measuring only when FittedFont reported a wrap, so the measurement
        // matches the way the label draws the text.
        const QRect needed =
            metrics.boundingRect(area, Qt::AlignCenter | (wrapped ? Qt::TextWordWrap : 0), title->text());
        // At 640 px the shrunk or wrapped text must fit both the width and the height of the area.
        QVERIFY(needed.width() <= area.width());
        QVERIFY(needed.height() <= area.height());
        QCOMPARE(title->font().pixelSize(), 16); // the label's own size is kept
    }

    void columnsAreOneFifthOfTheWidth()
    {
        FPage->show();
        QVERIFY(QTest::qWaitForWindowExposed(FPage.get()));
        // At 1000 px each column is exactly 1000 / 5 = 200 px.
        FPage->resize(1000, 600);
        for (const TRectangle *column : FPage->ColumnRectangles)
            QCOMPARE(column->width(), 200);
        // 1278 / 5 = 255.6, which is not a whole number. Each column must be within 1 px of it and
        // the widths must still add up to 1278, so the remainder is spread over the columns rather
        // than lost.
        FPage->resize(1278, 600);
        int total = 0;
        for (const TRectangle *column : FPage->ColumnRectangles) {
            QVERIFY(qAbs(column->width() - 1278 / 5.0) < 1.0);
            total += column->width();
        }
        QCOMPARE(total, 1278);
    }
};

QTEST_MAIN(TestSelection)
#include "tst_ui_selection.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uTypeFrame.h"

#include "calc/LoadCase.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uFitLabel.h"
#include "pages/uItemFrame.h"
#include "pages/uPageParts.h"
#include "pages/uPictureBox.h"
#include "pages/uRectangle.h"
#include "pages/uVertScrollBox.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUuid>

#include <cmath>

namespace {
// The bar's height; the five columns start right under it.
constexpr int TopBarHeight = 36;
constexpr int OpenButtonMinimumWidth = 80;
// Each column's title strip; the scroll box starts under it, and the title label leaves one pixel
// above and below for the strip's borders.
constexpr int TitleBarHeight = 33;
const QColor TitleBorder(0xDD, 0xDD, 0xDD);
// Used for the odd columns, B and D; A, C and E are white.
const QColor ShadedColumn(0xF0, 0xF0, 0xF0);

// Indexed by column. The letters give the object names, and ColumnOf reads the same letters from
// the "Item" group names of the catalog.
const char *const ColumnTitles[TTypeFrame::ColumnCount] = {"(A)传动方式", "(B)型号系列", "(C)型号特征", "(D)出轴方向",
                                                           "(E)马达方向"};
const char *const ColumnLetters = "ABCDE";

// The guide-block remarks of the English variant captions; the designation line shows
// only "1P", "2P" or "4P" there.
const char *const EnglishBlockRemarks[] = {"(1 pc slide block)", "(2 pcs slide block)", "(4 pcs slide block)"};

void SetTextLook(QLabel *label, int pixelSize, bool bold)
{
    SetTextPixelSize(label, pixelSize, bold);
    SetTextColour(label, TextGrey);
    label->setAlignment(Qt::AlignCenter);
}

// Returns early when the size already matches, so a repeated language switch sets no font.
void SetPixelSize(QWidget *widget, int size)
{
    QFont font = widget->font();
    if (font.pixelSize() == size)
        return;
    font.setPixelSize(size);
    widget->setFont(font);
}
} // namespace

TTypeFrame::TTypeFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    // The layout comes first: BuildTiles puts tiles into the column scroll boxes made there.
    BuildLayout();
    // Only the root's children, the drive types, get tiles now (descend is false); the deeper
    // levels wait for BuildHiddenTiles.
    BuildTiles(XMLDoc.Root(), false);
    // The drive types show from the start: their pictures decode while the window is built.
    QStringList shownPictures;
    for (const TCatalogNode &child : TCatalog::Children(XMLDoc.Root()))
        if (const TItemFrame *tile = MadeTileOf(child))
            shownPictures.append(tile->PictureName());
    TPictureBox::PrefetchPictures(shownPictures);
    TranslateSelf();
    // Shown again only once column E holds a choice.
    NextStepButton->hide();
    FrameResize();
    ArrangeColumns();
}

TTypeFrame::~TTypeFrame()
{
    // Deleting the tiles here, before QWidget deletes its children, takes each one out of its
    // parent first, so none is deleted twice.
    qDeleteAll(FItemFrames);
    FItemFrames.clear();
}

void TTypeFrame::BuildLayout()
{
    TypeTopLayout = new QWidget(this);
    TypeTopLayout->setObjectName(QStringLiteral("TypeTopLayout"));
    TypeTopRectangle = new TRectangle(TypeTopLayout, Qt::white);
    TypeLabel = new TFitLabel(QString(), TypeTopLayout);
    TypeLabel->setObjectName(QStringLiteral("TypeLabel"));
    SetTextLook(TypeLabel, 16, true);

    // Beyond the catalog walk: a drive found from the load case. Its text is the page's own.
    FindDriveButton = new QPushButton(TypeTopLayout);
    FindDriveButton->setObjectName(QStringLiteral("FindDriveButton"));
    FindDriveButton->setFocusPolicy(Qt::NoFocus);
    FindDriveButton->setCursor(Qt::PointingHandCursor);
    FindDriveButton->setProperty(KeepTextProperty, true);
    SetTextPixelSize(FindDriveButton, 16, true);

    NextStepButton = new QPushButton(QStringLiteral("下一步"), TypeTopLayout);
    NextStepButton->setObjectName(QStringLiteral("NextStepButton"));
    NextStepButton->setFocusPolicy(Qt::NoFocus);
    NextStepButton->setCursor(Qt::PointingHandCursor);
    SetTextPixelSize(NextStepButton, 16, true);

    // Docked left, where the later pages have their way back.
    OpenSizingButton = MakeToolButton(QString(), OpenButtonMinimumWidth, TypeTopLayout);
    OpenSizingButton->setObjectName(QStringLiteral("OpenSizingButton"));
    OpenSizingButton->setProperty(KeepTextProperty, true);

    for (int i = 0; i < ColumnCount; ++i) {
        const QString letter = QString(QLatin1Char(ColumnLetters[i]));
        // Odd index gives the shaded colour: columns alternate white, grey, white, grey, white.
        auto *column = new TRectangle(this, i % 2 ? ShadedColumn : QColor(Qt::white));
        column->setObjectName(letter + QStringLiteral("Rectangle"));
        auto *title = new TRectangle(column, Qt::transparent);
        title->setObjectName(letter + QStringLiteral("TitleRectangle"));
        title->SetBorder(TRectangle::TSide::Top | TRectangle::TSide::Bottom, TitleBorder);
        auto *label = new TFitLabel(QString::fromUtf8(ColumnTitles[i]), title);
        label->setObjectName(letter + QStringLiteral("TitleLabel"));
        SetTextLook(label, 16, false);
        auto *box = new TVertScrollBox(column);
        box->setObjectName(letter + QStringLiteral("VertScrollBox"));
        ColumnRectangles[i] = column;
        TitleRectangles[i] = title;
        TitleLabels[i] = label;
        VertScrollBoxes[i] = box;
        TItemFrame::SetCaptionLook(box->Content()); // the tiles' captions inherit it
    }
    resize(1000, 600);
}

void TTypeFrame::resizeEvent(QResizeEvent *)
{
    FrameResize();
}

void TTypeFrame::FrameResize()
{
    const int w = width();
    const int h = height();
    TypeTopLayout->setGeometry(0, 0, w, TopBarHeight);
    TypeTopRectangle->setGeometry(0, 0, w, TopBarHeight);
    // The line keeps clear of the buttons, so a long line never runs under them.
    const int findWidth = qMax(114, FindDriveButton->sizeHint().width() + 8);
    FindDriveButton->setGeometry(1, 1, findWidth, 34);
    const int openWidth = OpenSizingButton->width();
    OpenSizingButton->setGeometry(findWidth + 2, 1, openWidth, 34);
    const int left = findWidth + openWidth + 3;
    // The 116 pixels kept on the right are the 114 of the next-step button, which starts at w -
    // 115, and a pixel of gap; qMax keeps the width at zero on a narrow frame.
    TypeLabel->setGeometry(left, 0, qMax(0, w - 116 - left), TopBarHeight);
    NextStepButton->setGeometry(w - 1 - 114, 1, 114, 34);
    const double columnWidth = w / double(ColumnCount);
    for (int i = 0; i < ColumnCount; ++i) {
        // Each edge is rounded on its own, so adjacent columns share an edge and the widths sum to
        // w. With w = 1003 the step is 200.6: column 1 runs from 201 to 401 and column 2 from 401
        // to 602.
        const int left = int(std::lround(i * columnWidth));
        const int right = int(std::lround((i + 1) * columnWidth));
        const int columnHeight = qMax(0, h - TopBarHeight);
        ColumnRectangles[i]->setGeometry(left, TopBarHeight, right - left, columnHeight);
        TitleRectangles[i]->setGeometry(0, 0, right - left, TitleBarHeight);
        TitleLabels[i]->setGeometry(0, 1, right - left, TitleBarHeight - 2);
        VertScrollBoxes[i]->setGeometry(0, TitleBarHeight, right - left, qMax(0, columnHeight - TitleBarHeight));
    }
}

int TTypeFrame::ColumnOf(const QString &groupName)
{
    // Only "Item" plus one character maps: "ItemC" gives 2; "ItemF", "Items" or any other length
    // give -1, which callers read as no column.
    if (groupName.size() != 5 || !groupName.startsWith(QLatin1String("Item")))
        return -1;
    const int column = groupName.at(4).unicode() - 'A';
    return column >= 0 && column < ColumnCount ? column : -1;
}

QString TTypeFrame::NewUniqueSuffix()
{
    // {XXXXXXXX-XXXX-...}: 32 hexadecimal digits once the braces and dashes are gone.
    QString text = QUuid::createUuid().toString().toUpper();
    text.remove(QLatin1Char('-')).remove(QLatin1Char('{')).remove(QLatin1Char('}'));
    // Takes 30 of the 32 digits, dropping the first and last; the suffix keeps apart tiles whose
    // tag and node id are alike.
    return text.mid(1, 30);
}

void TTypeFrame::BuildHiddenTiles()
{
    // The flag makes this run once; every later call finds the tiles already made.
    if (FHiddenTilesBuilt)
        return;
    FHiddenTilesBuilt = true;
    // In the order of a walk of the whole catalog, so that each column holds its tiles in
    // catalog order.
    for (const TCatalogNode &driveType : TCatalog::Children(XMLDoc.Root()))
        BuildTiles(driveType, true);
}

const QList<TItemFrame *> &TTypeFrame::ItemFrames()
{
    // Every level is built first, so the list returned holds a tile for every catalog node.
    BuildHiddenTiles();
    return FItemFrames;
}

void TTypeFrame::BuildTiles(const TCatalogNode &node, bool descend)
{
    // Only tiles directly under the root are shown when made; all deeper ones start hidden.
    const bool underRoot = node == XMLDoc.Root();
    for (TCatalogNode child : TCatalog::Children(node)) {
        // Most tiles stay hidden until their level is reached: their parts wait for that.
        auto *tile = new TItemFrame(this, TItemFrame::TParts::WhenShown);
        FItemFrames.append(tile);
        // Tag, node id and a unique suffix; the name is written to the node's ControlName, the
        // link MadeTileOf and FindNodeByControlName follow between node and tile.
        tile->setObjectName(child.tagName() + GetNodeID(child) + NewUniqueSuffix());
        tile->SetGroupName(child.tagName());
        const QString caption = GetNodeCaption(child);
        tile->SetCaption(caption);
        tile->SetChecked(false);
        // A node captioned NoInputCaption gets the forbidden picture and a disabled tile;
        // ShowChildTiles chooses such a node itself instead of waiting for a click.
        if (caption != NoInputCaption) {
            const QString picture = GetNodeImgPath(child);
            if (!picture.isEmpty())
                tile->LoadPicture(picture);
        } else {
            tile->LoadPicture(QStringLiteral("PngImage_fobbiden"));
            tile->setEnabled(false);
        }
        if (!underRoot)
            tile->hide();
        const int column = ColumnOf(child.tagName());
        // A tile whose group maps to no column stays a child of the frame itself.
        if (column >= 0)
            tile->setParent(VertScrollBoxes[column]->Content());
        if (!underRoot)
            tile->hide(); // re-parenting hides; keep the drive types shown
        else
            tile->show();
        child.setAttribute(QStringLiteral("ControlName"), tile->objectName());
        FTilesByName.insert(tile->objectName(), tile);
        tile->SetOnImgClick([this](TItemFrame *sender) { ItemFrameImgClick(sender); });
        // Only BuildHiddenTiles descends; going depth first appends tiles in the catalog's own
        // order.
        if (descend && child.hasChildNodes())
            BuildTiles(child, true);
    }
}

// Unlike MadeTileOf, builds the hidden levels first, so any node of the catalog can be asked for.
TItemFrame *TTypeFrame::TileOf(const TCatalogNode &node)
{
    BuildHiddenTiles();
    return MadeTileOf(node);
}

TItemFrame *TTypeFrame::MadeTileOf(const TCatalogNode &node) const
{
    // Does not build; a null node, or one not yet given a tile, gives null. The constructor uses
    // it before the deeper tiles exist.
    return node.isNull() ? nullptr : FTilesByName.value(node.attribute(QStringLiteral("ControlName")));
}

void TTypeFrame::FindNodeByControlName(const TCatalogNode &node, const QString &name)
{
    // Depth first over the subtree; a match is stored in FFindedNode without searching its
    // children. Where nothing matches, FFindedNode keeps what it held before.
    for (const TCatalogNode &child : TCatalog::Children(node)) {
        if (child.attribute(QStringLiteral("ControlName")) != name)
            FindNodeByControlName(child, name);
        else
            FFindedNode = child;
    }
}

void TTypeFrame::HideDescendantTiles(const TCatalogNode &node)
{
    // A null node, as an unchosen column holds, does nothing.
    if (node.isNull())
        return;
    for (const TCatalogNode &child : TCatalog::Children(node)) {
        // Every descendant at every depth is hidden and unchecked; the node's own tile is left as
        // it is.
        if (TItemFrame *tile = TileOf(child)) {
            if (!tile->isHidden())
                tile->hide();
            if (tile->Checked())
                tile->SetChecked(false);
        }
        HideDescendantTiles(child);
    }
}

void TTypeFrame::ChooseNode(int column, const TCatalogNode &node)
{
    // Columns to the right are cleared, so choosing in column B empties C, D and E and no choice
    // stays below a changed one.
    FCheckedNodes[column] = node;
    for (int right = column + 1; right < ColumnCount; ++right)
        FCheckedNodes[right] = TCatalogNode();
}

void TTypeFrame::ShowChildTiles(const TCatalogNode &node)
{
    TItemFrame *own = TileOf(node);
    // Children are shown only under a checked tile; an unchecked one hides them.
    const bool ownChecked = own && own->Checked();
    if (ownChecked) {
        const int column = ColumnOf(own->GroupName());
        if (column >= 0)
            ChooseNode(column, node);
    }
    for (const TCatalogNode &child : TCatalog::Children(node)) {
        TItemFrame *tile = TileOf(child);
        if (!tile)
            continue;
        tile->setVisible(ownChecked);
        // Placed by node id: id 3 puts the tile two tile heights down, so a column's tiles stand
        // in id order whatever was hidden.
        if (ownChecked)
            tile->move(0, tile->height() * (GetNodeID(child).toInt() - 1));
        tile->SetChecked(false);
        // A level with no choice is chosen at once and its children shown in turn, so the cascade
        // runs on until a level that needs a click.
        if (GetNodeCaption(child) == NoInputCaption) {
            const int column = ColumnOf(tile->GroupName());
            if (column >= 0)
                ChooseNode(column, child);
            tile->SetChecked(true);
            if (child.hasChildNodes())
                ShowChildTiles(child);
        }
    }
}

void TTypeFrame::ItemFrameImgClick(TItemFrame *tile)
{
    BuildHiddenTiles();
    // Painting is off while tiles are hidden, shown and moved, and comes back once the columns are
    // arranged.
    setUpdatesEnabled(false);
    FindNodeByControlName(XMLDoc.Root(), tile->objectName());
    const int column = ColumnOf(tile->GroupName());
    // The descendants of the column's previous choice are hidden first, so changing a choice in B
    // clears the tiles shown for C to E.
    if (column >= 0)
        HideDescendantTiles(FCheckedNodes[column]);
    ShowChildTiles(FFindedNode);
    UpdateDesignationLine(true);
    // Index 4 is column E, the last level.
    NextStepButton->setVisible(!FCheckedNodes[4].isNull());
    ArrangeColumns();
    setUpdatesEnabled(true);
}

void TTypeFrame::ArrangeColumns()
{
    for (TVertScrollBox *box : VertScrollBoxes)
        box->Arrange();
}

QString TTypeFrame::CaptionOrNotSelected(const QString &text)
{
    // An empty caption reads as "未选择"; any other caption is translated.
    return text.isEmpty() ? TranslateText(QStringLiteral("未选择")) : TranslateText(text);
}

void TTypeFrame::UpdateDesignationLine(bool afterTileClick)
{
    QStringList parts;
    for (int i = 0; i < ColumnCount; ++i) {
        const QString caption = GetNodeCaption(FCheckedNodes[i]);
        // After a click the series slot shows its caption as stored, untranslated; an
        // unchosen series reads as every other unchosen slot does.
        parts.append(i == 1 && afterTileClick && !caption.isEmpty() ? caption : CaptionOrNotSelected(caption));
    }
    // "[%s] - [%s] - [%s] - [%s] - [%s]", filled in one pass.
    QString out =
        QStringLiteral("[%1] - [%2] - [%3] - [%4] - [%5]").arg(parts[0], parts[1], parts[2], parts[3], parts[4]);
    // Removed case-sensitively wherever they stand in the joined line.
    for (const char *remark : EnglishBlockRemarks)
        out.remove(QString::fromLatin1(remark), Qt::CaseSensitive);
    // Bumping the generation makes a pending notice's timer leave this new line alone.
    ++FNoticeGeneration;
    SetTextColour(TypeLabel, TextGrey);
    TypeLabel->setText(out);
    FDesignationLine = out;
}

void TTypeFrame::ShowNotice(const QString &translatedText)
{
    // Shown in red in place of the designation line for a few seconds; the line returns
    // then, or at once when the path changes.
    const int generation = ++FNoticeGeneration;
    SetTextColour(TypeLabel, Qt::red);
    TypeLabel->setText(translatedText);
    // The timer restores the line only if no newer notice or line came since: a notice of
    // generation 7 followed by a click that makes 8 finds 7 ≠ 8 at timeout and returns. With this
    // as context the timer is dropped if the frame is destroyed.
    QTimer::singleShot(NoticeMs, this, [this, generation] {
        if (generation != FNoticeGeneration)
            return;
        SetTextColour(TypeLabel, TextGrey);
        TypeLabel->setText(FDesignationLine);
    });
}

void TTypeFrame::TranslateSelf()
{
    // False, so the series slot is translated like the others.
    UpdateDesignationLine(false);
    FindDriveButton->setText(tr("按负载找驱动"));
    FindDriveButton->setToolTip(tr("输入负载条件，列出所有能承载它的配置（Ctrl+F）"));
    OpenSizingButton->setText(tr("打开"));
    OpenSizingButton->setToolTip(tr("打开选型文件 (Ctrl+O)"));
    // The width is fitted to the new text before FrameResize reads OpenSizingButton's width.
    FitToolButtonWidth(OpenSizingButton, OpenButtonMinimumWidth);
    FrameResize();
}

void TTypeFrame::ApplyLanguageLayout(int languageIndex)
{
    // Indexes 0 and 1 count as Chinese; other languages get a 15-pixel line and a 12-pixel title
    // for column D, both scaled to the screen.
    const bool chinese = languageIndex <= 1;
    SetPixelSize(TypeLabel, ScaleFontToScreen(chinese ? 16 : 15));
    SetPixelSize(TitleLabels[3], ScaleFontToScreen(chinese ? 16 : 12));
}

void TTypeFrame::ChoosePath(const TCatalogPath &path)
{
    // Tiles are clicked from A to E as a user would click them. The first chosen node without a
    // tile ends it all, the scrolling too.
    for (const TCatalogNode &node : {path.A, path.B, path.C, path.D, path.E}) {
        // A level without a choice was chosen by the cascade of the level above.
        if (GetNodeCaption(node) == NoInputCaption)
            continue;
        TItemFrame *tile = TileOf(node);
        if (!tile)
            return;
        tile->FrameClick();
    }
    // Each chosen tile in sight, as if the user had scrolled to it.
    for (int column = 0; column < ColumnCount; ++column)
        if (TItemFrame *tile = TileOf(FCheckedNodes[column]))
            VertScrollBoxes[column]->ensureWidgetVisible(tile, 0, 0);
}

void TTypeFrame::NextStepButtonClick()
{
    // Passes the record and the five chosen nodes, A to E, to ChooseModel; the button shows only
    // once E is chosen.
    ChooseModel(FRecord, {FCheckedNodes[0], FCheckedNodes[1], FCheckedNodes[2], FCheckedNodes[3], FCheckedNodes[4]});
}

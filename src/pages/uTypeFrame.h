// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "catalog/Catalog.h"

#include <QHash>
#include <QList>
#include <QWidget>

#include <array>

class QLabel;
class QPushButton;
class TCaculate;
class TItemFrame;
class TRectangle;
class TVertScrollBox;

// The model selection page: the catalog as five columns of tiles, drive type to motor
// direction. A click shows the children of the clicked node and chooses every level
// that offers no choice by itself; "下一步" appears once the path is complete.
class TTypeFrame : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ColumnCount = 5;

    explicit TTypeFrame(TCaculate &record, QWidget *parent = nullptr);
    ~TTypeFrame() override;

    // Rebuilds the designation line in the active language.
    void TranslateSelf();
    // Sizes that depend on the language; index of the language selector, -1 for none.
    void ApplyLanguageLayout(int languageIndex);
    // Every column one fifth of the page width.
    void FrameResize();
    // Hands the chosen path and the name of its rendering to the record.
    void NextStepButtonClick();
    // A message in the designation line's place for a few seconds, in red.
    void ShowNotice(const QString &translatedText);
    static constexpr int NoticeMs = 4000;
    // Chooses a complete path as the user would, tile by tile, and shows its tiles.
    void ChoosePath(const TCatalogPath &path);

    // The chosen node of a column, 0 (drive type) to 4 (motor direction); null if none.
    TCatalogNode CheckedNode(int column) const { return FCheckedNodes.at(column); }
    // Every tile of the catalog; the hidden ones are made first if they are not there yet.
    const QList<TItemFrame *> &ItemFrames();
    TItemFrame *TileOf(const TCatalogNode &node);
    // Makes the tiles of the levels below the drive types, hidden, if they are not there
    // yet. The page shows only the drive types at first; the window makes the rest right
    // after its first frame, and whatever needs a tile before that makes them at once.
    void BuildHiddenTiles();
    const TCatalog &Catalog() const { return XMLDoc; }

    QWidget *TypeTopLayout = nullptr;
    TRectangle *TypeTopRectangle = nullptr;
    QLabel *TypeLabel = nullptr; // the designation line
    QPushButton *NextStepButton = nullptr;
    QPushButton *FindDriveButton = nullptr;                      // opens the search by load case (Ctrl+F)
    QPushButton *OpenSizingButton = nullptr;                     // opens a sizing file (beyond the language tables)
    std::array<TRectangle *, ColumnCount> ColumnRectangles{};    // ARectangle … ERectangle
    std::array<TRectangle *, ColumnCount> TitleRectangles{};     // ATitleRectangle …
    std::array<QLabel *, ColumnCount> TitleLabels{};             // ATitleLabel … ETitleLabel
    std::array<TVertScrollBox *, ColumnCount> VertScrollBoxes{}; // AVertScrollBox …

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildLayout();
    // Makes the tiles of the node's children and, with `descend`, of all their descendants.
    void BuildTiles(const TCatalogNode &node, bool descend);
    // The node's tile if it is made already, without making the hidden ones.
    TItemFrame *MadeTileOf(const TCatalogNode &node) const;
    void ItemFrameImgClick(TItemFrame *tile);
    void FindNodeByControlName(const TCatalogNode &node, const QString &name);
    void HideDescendantTiles(const TCatalogNode &node);
    void ShowChildTiles(const TCatalogNode &node);
    static QString CaptionOrNotSelected(const QString &text);
    static QString NewUniqueSuffix();

    // The column of a tile group ("ItemA" … "ItemE"), or -1.
    static int ColumnOf(const QString &groupName);
    // Makes the node the chosen one of its column and forgets the choices to its right.
    void ChooseNode(int column, const TCatalogNode &node);
    // The designation line; after a click the series slot shows the stored caption.
    void UpdateDesignationLine(bool afterTileClick);
    void ArrangeColumns();

    TCaculate &FRecord;
    TCatalog XMLDoc;
    QList<TItemFrame *> FItemFrames;
    QHash<QString, TItemFrame *> FTilesByName;
    bool FHiddenTilesBuilt = false;
    std::array<TCatalogNode, ColumnCount> FCheckedNodes; // FACheckedNode … FECheckedNode
    TCatalogNode FFindedNode;
    QString FDesignationLine;
    int FNoticeGeneration = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uCalculationSheetWindow.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The values are the tree's column numbers in order, and ColumnCount comes last so that it equals
// their count and bounds the loops over columns.
enum TColumn { SymbolColumn, MeaningColumn, FormulaColumn, NumbersColumn, ValueColumn, UnitColumn, ColumnCount };

// Headings are red for a failed group and green for a passed one; source lines are grey so they
// read apart from computed lines.
const QColor FailColor(0xD0, 0x20, 0x20);
const QColor PassColor(0x20, 0x80, 0x30);
const QColor SourceColor(0x55, 0x55, 0x55);

// A bold heading such as "✓  title    verdict  condition", all in the symbol column; ShowSheet
// spans it across the row once it is in the tree.
QTreeWidgetItem *GroupItem(const TSheetGroup &group)
{
    auto *item = new QTreeWidgetItem;
    item->setText(SymbolColumn,
                  QStringLiteral("%1  %2    %3")
                      .arg(group.Passed ? QStringLiteral("✓") : QStringLiteral("✗"), group.Title,
                           TSizingSheet::VerdictText(group.Passed) + QStringLiteral("  ") + group.Condition));
    QFont font = item->font(SymbolColumn);
    font.setBold(true);
    item->setFont(SymbolColumn, font);
    item->setForeground(SymbolColumn, group.Passed ? PassColor : FailColor);
    return item;
}

// One computed line, each field in its own column, with the value right-aligned so that numbers
// line up. Each cell's tip repeats its text, so a column that ShowSheet narrows still shows it
// whole on hover.
QTreeWidgetItem *LineItem(const TSheetLine &line)
{
    auto *item = new QTreeWidgetItem;
    item->setText(SymbolColumn, line.Symbol);
    item->setText(MeaningColumn, line.Meaning);
    item->setText(FormulaColumn, line.Formula);
    item->setText(NumbersColumn, line.Numbers);
    item->setText(ValueColumn, line.Value);
    item->setText(UnitColumn, line.Unit);
    item->setTextAlignment(ValueColumn, Qt::AlignRight | Qt::AlignVCenter);
    for (int column = 0; column < ColumnCount; ++column)
        item->setToolTip(column, item->text(column));
    return item;
}

} // namespace

// The tree takes stretch 1 and with it all spare height. The message label starts hidden and is
// shown only by ShowMessage. TranslateSelf runs last because it needs the buttons.
TCalculationSheetWindow::TCalculationSheetWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CalculationSheetWindow"));
    auto *layout = new QVBoxLayout(this);

    SheetView = new QTreeWidget(this);
    SheetView->setObjectName(QStringLiteral("SheetView"));
    SheetView->setColumnCount(ColumnCount);
    SheetView->setRootIsDecorated(false);
    SheetView->setItemsExpandable(false);
    SheetView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    SheetView->setAlternatingRowColors(true);
    SheetView->setUniformRowHeights(true);
    SheetView->header()->setStretchLastSection(false);
    layout->addWidget(SheetView, 1);

    MessageLabel = new QLabel(this);
    MessageLabel->setObjectName(QStringLiteral("MessageLabel"));
    MessageLabel->setWordWrap(true);
    MessageLabel->hide();
    layout->addWidget(MessageLabel);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    CopyButton = new QPushButton(this);
    CopyButton->setObjectName(QStringLiteral("CopyButton"));
    CloseButton = new QPushButton(this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    buttons->addWidget(CopyButton);
    buttons->addWidget(CloseButton);
    layout->addLayout(buttons);

    connect(CopyButton, &QPushButton::clicked, this, &TCalculationSheetWindow::CopyAsText);
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::close);
    TranslateSelf();
}

void TCalculationSheetWindow::TranslateSelf()
{
    // The title comes from the stored sheet: empty when called from the constructor, the new one
    // when called from ShowSheet.
    setWindowTitle(FSheet.Heading());
    SheetView->setHeaderLabels(TSizingSheet::ColumnCaptions());
    CopyButton->setText(tr("复制为文本"));
    CloseButton->setText(tr("关闭"));
}

void TCalculationSheetWindow::ShowSheet(const TSizingSheet &sheet)
{
    // Stored before TranslateSelf so that the title and CopyAsText both use this sheet.
    FSheet = sheet;
    TranslateSelf();
    // Undoes ShowMessage, which hid the tree and showed the label; the tree is shown again at the
    // end.
    MessageLabel->hide();
    SheetView->clear();
    for (const TSheetGroup &group : sheet.Groups) {
        QTreeWidgetItem *heading = GroupItem(group);
        // Added before spanning, because an item not yet in a tree cannot be spanned.
        SheetView->addTopLevelItem(heading);
        heading->setFirstColumnSpanned(true);
        // Source lines come before the computed ones and are spanned, so the symbol-width pass
        // below skips them.
        for (const QString &source : group.Sources) {
            auto *item = new QTreeWidgetItem(heading);
            item->setText(SymbolColumn, source);
            item->setForeground(SymbolColumn, SourceColor);
            item->setFirstColumnSpanned(true);
        }
        for (const TSheetLine &line : group.Lines)
            heading->addChild(LineItem(line));
    }
    SheetView->expandAll();
    // The numbers take what the other columns leave, so that result and unit stay in
    // sight; a number cut short shows in full as the row's tip.
    QHeaderView *header = SheetView->header();
    for (int column = 0; column < ColumnCount; ++column) {
        header->setSectionResizeMode(column, QHeaderView::Interactive);
        SheetView->resizeColumnToContents(column);
    }
    // A heading spans the row; the symbol column stays as narrow as the symbols.
    int symbolWidth = 0;
    // Only unspanned rows count, since headings and sources would otherwise widen the column. For
    // example, a widest symbol of 40 px gives a column of 64 px.
    for (int group = 0; group < SheetView->topLevelItemCount(); ++group) {
        QTreeWidgetItem *heading = SheetView->topLevelItem(group);
        for (int child = 0; child < heading->childCount(); ++child)
            if (!heading->child(child)->isFirstColumnSpanned())
                symbolWidth = qMax(
                    symbolWidth, SheetView->fontMetrics().horizontalAdvance(heading->child(child)->text(SymbolColumn)));
    }
    SheetView->setColumnWidth(SymbolColumn, symbolWidth + 24);
    // Long meanings and formulas are capped at 260 and 300 px; shorter ones keep their measured
    // width.
    SheetView->setColumnWidth(MeaningColumn, qMin(SheetView->columnWidth(MeaningColumn), 260));
    SheetView->setColumnWidth(FormulaColumn, qMin(SheetView->columnWidth(FormulaColumn), 300));
    // Set after the fixed widths, so that the numbers take whatever width is left.
    header->setSectionResizeMode(NumbersColumn, QHeaderView::Stretch);
    SheetView->show();
}

void TCalculationSheetWindow::ShowMessage(const QString &message)
{
    // Cleared so that a copy made now holds the empty sheet's text, not the last sheet's.
    FSheet = {};
    SheetView->clear();
    SheetView->hide();
    MessageLabel->setText(message);
    MessageLabel->show();
}

void TCalculationSheetWindow::CopyAsText()
{
    // Only when a clipboard is available; otherwise nothing is copied.
    if (QClipboard *clipboard = QApplication::clipboard())
        clipboard->setText(FSheet.Text());
}

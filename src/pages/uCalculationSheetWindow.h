// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "report/SizingSheet.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

// The calculation sheet of the sizing shown, laid out for reading: one heading per check
// with its verdict (a failing check in red), the product table rows it used, and one row
// per quantity with its symbol, meaning, formula, numbers, result and unit. The sheet can
// be copied as text.
class TCalculationSheetWindow : public QDialog
{
    Q_OBJECT

public:
    explicit TCalculationSheetWindow(QWidget *parent = nullptr);

    QTreeWidget *SheetView = nullptr;
    QLabel *MessageLabel = nullptr; // why there is no sheet, when there is none
    QPushButton *CopyButton = nullptr;
    QPushButton *CloseButton = nullptr;

    // Shows a sheet, or the calculation's message where it has none.
    void ShowSheet(const TSizingSheet &sheet);
    void ShowMessage(const QString &message);
    const TSizingSheet &Sheet() const { return FSheet; }
    // The window's own texts in the current language; the sheet is shown anew by its owner.
    void TranslateSelf();
    void CopyAsText();

private:
    TSizingSheet FSheet;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/Judgement.h"
#include "calc/SizingChain.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

class TCaculate;

// One quantity of the calculation sheet: what it is, how it is computed and what came out.
struct TSheetLine
{
    QString Symbol;  // "Fz"
    QString Meaning; // in the current language
    QString Formula; // "min(cap, rated / k)"; empty for a given value
    QString Numbers; // the formula with the numbers put in; empty for a given value
    QString Value;   // as shown: six significant digits
    QString Unit;    // "N·m"; empty for a pure number
};

// The quantities behind one of the five checks, in the order they are computed.
struct TSheetGroup
{
    TJudgement::TKind Check = TJudgement::TKind::BodyLoad;
    QString Title;       // the check's name
    bool Passed = true;  // as the report judges it
    QString Condition;   // what passes, in symbols: "R ≤ 100 %"
    QStringList Sources; // the product table rows and bands used, named
    QList<TSheetLine> Lines;
};

// The calculation sheet of one sizing: every intermediate quantity of the body load and
// the motor calculation with its formula, its numbers and its unit, grouped by check, in
// the current language. Formulas are written as the product data give them, with their
// constants as written (3.1415926, 6.2831852, 9.8, the 3 mm allowance).
class TSizingSheet
{
public:
    // The sheet's words in the current language. A sheet has some ninety, so each is looked
    // up once per language and kept (common/TranslatedTexts.h).
    static QString tr(const char *source);

    QList<TSheetGroup> Groups; // in the order they are computed

    // The sheet of a record sized with this chain recorded.
    static TSizingSheet Of(const TCaculate &record, const TSizingChain &chain);
    // Sizes a copy of the record with its chain recorded, as the last sizing of those
    // inputs did, and gives its sheet; false with the calculation's message when it refuses.
    static bool Explain(const TCaculate &record, TSizingSheet &sheet, QString &errorMessage);

    QString Heading() const; // "计算过程", translated
    // The sheet as plain text for a terminal or the clipboard: a heading per check with
    // its verdict, then one or two lines per quantity.
    QString Text() const;
    // The sheet as a section of the HTML report, starting on a new page: for the PDF and
    // the print after the report and the chart.
    QString Html() const;
    // Column captions of a table of lines: symbol, meaning, formula, numbers, value, unit.
    static QStringList ColumnCaptions();
    static QString VerdictText(bool passed); // "通过" / "不通过", translated
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// A plain-text table with aligned columns for the terminal. Chinese captions take two
// columns per character, so widths are counted in terminal cells, not characters.
class TTextTable
{
public:
    explicit TTextTable(const QStringList &header);

    void SetRightAligned(int column);
    void AddRow(const QStringList &cells);
    int RowCount() const { return static_cast<int>(FRows.size()); }
    QString Text() const;

    static int DisplayWidth(QStringView text);

private:
    QStringList FHeader;
    QList<QStringList> FRows;
    QList<bool> FRightAligned;
};

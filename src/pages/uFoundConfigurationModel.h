// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/Recommend.h"
#include "calc/RecommendColumns.h"

#include <QAbstractTableModel>
#include <QList>
#include <QSortFilterProxyModel>
#include <QString>

#include <array>

// The rows of a reverse sizing as a table, in the order the recommender ranked them: one
// row per model, or per model, lead and ratio (exits and motor directions with the same
// figures share a row). Texts are made when the rows are set and when the language
// changes, so that painting only reads them.
class TFoundConfigurationModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The designation begins with the series: it needs no column of its own.
    enum TColumn {
        Designation,
        DriveType,
        Variant,
        Choices,
        Lead,
        Ratio,
        Usage,
        Torque,
        Power,
        MotorSpeed,
        StrokeTime,
        Fastest,
        MassMax,
        FailedChecks,
        ColumnCount
    };
    // The drive-type caption as the catalog stores it (QString).
    static constexpr int DriveTypeRole = Qt::UserRole;

    explicit TFoundConfigurationModel(QObject *parent = nullptr);

    void SetRows(const TLoadCase &loadCase, const QList<TRecommender::TRow> &rows);
    const TRecommender::TRow &Row(int row) const { return FRows.at(row); }
    // The texts of the cells and headers in the current language, the rows' figures kept.
    void Retranslate();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The name of a check, in the current language.
    static QString CheckName(TJudgement::TKind kind);
    // A column's name in the current language, and its unit.
    static QString ColumnName(int column);
    static QString ColumnUnit(int column);
    // The figure a column shows, from the reverse sizing's column table; nullptr for the
    // columns that name or describe the row.
    static const TRecommendColumn *FigureColumn(int column);
    // Whether a column describes the row in words (drive type, variant, exits, failed
    // checks) rather than naming it or giving a figure: such a text may be shortened.
    static bool IsDescribing(int column);

private:
    static constexpr qsizetype LongName = 10; // characters; a longer column name takes two lines

    struct TCells
    {
        std::array<QString, ColumnCount> Texts;
        QString FastestMove; // the fastest move's acceleration and speed
    };
    TCells MakeCells(const TRecommender::TRow &row) const;
    // The cells that are words in the current language: drive type, variant, the fastest
    // move's tooltip, what failed.
    static void WordCells(TCells &cells, const TSizedConfiguration &configuration);

    TLoadCase FLoadCase;
    QList<TRecommender::TRow> FRows;
    QList<TCells> FCells;
};

// The rows of one drive type, or of all, in the order of the table.
class TFoundConfigurationFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit TFoundConfigurationFilter(QObject *parent = nullptr);

    void SetDriveType(const QString &caption); // empty: every drive type
    const QString &DriveType() const { return FDriveType; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString FDriveType;
};

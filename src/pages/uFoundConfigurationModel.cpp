// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uFoundConfigurationModel.h"

#include "calc/RecommendColumns.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"

TFoundConfigurationModel::TFoundConfigurationModel(QObject *parent)
    : QAbstractTableModel(parent)
{
}

// A kind outside the switch gives an empty name.
QString TFoundConfigurationModel::CheckName(TJudgement::TKind kind)
{
    switch (kind) {
    case TJudgement::TKind::BodyLoad:
        return tr("本体负载");
    case TJudgement::TKind::MotorTorque:
        return tr("电机扭矩");
    case TJudgement::TKind::MotorSpeed:
        return tr("电机转速");
    case TJudgement::TKind::Acceleration:
        return tr("加速时间");
    case TJudgement::TKind::SingleStroke:
        return tr("单行程时间");
    }
    return {};
}

TFoundConfigurationModel::TCells TFoundConfigurationModel::MakeCells(const TRecommender::TRow &row) const
{
    const TSizedConfiguration &c = row.Configuration;
    // The row's first path, sized as the report names it for this load case.
    const TCaculate record = TRecommender::RecordOf(FLoadCase, c);
    TCells cells;
    cells.Texts[Designation] = record.GetModelDesignation();
    cells.Texts[Choices] = row.Choices.join(QLatin1Char(' '));
    // Figure columns are the RecommendColumns entries that have a caption, placed one after
    // another from Lead. FigureColumn counts the same way, so the two stay in step. For example,
    // the second captioned entry lands in Ratio.
    int column = Lead;
    for (const TRecommendColumn &figure : RecommendColumns())
        if (figure.Caption)
            cells.Texts[column++] = figure.Cell(c, FLoadCase, QStringLiteral("–"));
    WordCells(cells, c);
    return cells;
}

void TFoundConfigurationModel::WordCells(TCells &cells, const TSizedConfiguration &c)
{
    cells.Texts[DriveType] = TranslateText(GetNodeCaption(c.Path.A));
    // A series without variants has only the placeholder: nothing to tell.
    const QString variant = GetNodeCaption(c.Path.C);
    cells.Texts[Variant] = variant == NoInputCaption ? QStringLiteral("–") : TranslateText(variant);
    // Without a fastest move, the tooltip carries NoPassingMoveMessage instead of figures.
    if (c.Fastest)
        cells.FastestMove = tr("加速度 %1 m/s²，最大速度 %2 mm/s")
                                .arg(FormatGeneral(c.Fastest->Acceleration), FormatGeneral(c.Fastest->Speed));
    else
        cells.FastestMove = NoPassingMoveMessage();
    // A row that could not be sized shows its refusal message. A sized row lists the names of its
    // failed checks, comma-separated, and shows nothing when every check passed.
    if (!c.Sized) {
        cells.Texts[FailedChecks] = c.ErrorMessage;
    } else {
        QStringList failed;
        for (TJudgement::TKind kind : c.Verdicts.Failed())
            failed << CheckName(kind);
        cells.Texts[FailedChecks] = failed.join(QStringLiteral(", "));
    }
}

void TFoundConfigurationModel::SetRows(const TLoadCase &loadCase, const QList<TRecommender::TRow> &rows)
{
    // The reset brackets the swap so that views and the filter drop every old index. FCells is
    // rebuilt to run parallel to FRows: cell i belongs to row i.
    beginResetModel();
    FLoadCase = loadCase;
    FRows = rows;
    FCells.clear();
    FCells.reserve(FRows.size());
    for (const TRecommender::TRow &row : FRows)
        FCells.append(MakeCells(row));
    endResetModel();
}

void TFoundConfigurationModel::Retranslate()
{
    // The figures stay as sized; only the worded cells are made again.
    for (qsizetype i = 0; i < FRows.size(); ++i) {
        TSizedConfiguration &configuration = FRows[i].Configuration;
        // The refusal message is worded text stored in the row itself. It is rebuilt from the load
        // case kept by SetRows.
        if (!configuration.Sized)
            configuration.ErrorMessage = TRecommender::RefusalMessage(FLoadCase, configuration);
        WordCells(FCells[i], configuration);
    }
    // Only the worded columns are announced: the designations and figures read the same in
    // every language.
    if (!FRows.isEmpty()) {
        const int last = rowCount() - 1;
        const QList<int> worded{Qt::DisplayRole, Qt::ToolTipRole};
        emit dataChanged(index(0, DriveType), index(last, Variant), worded);
        emit dataChanged(index(0, Fastest), index(last, Fastest), {Qt::ToolTipRole});
        emit dataChanged(index(0, FailedChecks), index(last, FailedChecks), worded);
    }
    // The header captions change with the language even when there are no rows.
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

int TFoundConfigurationModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(FRows.size());
}

int TFoundConfigurationModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TFoundConfigurationModel::data(const QModelIndex &index, int role) const
{
    // An index past the rows yields an empty value rather than reading FCells out of range.
    if (!index.isValid() || index.row() >= FRows.size())
        return {};
    const TCells &cells = FCells.at(index.row());
    const int column = index.column();
    // Right alignment assumes the figure columns fill exactly Lead through MassMax.
    const bool figure = column >= Lead && column <= MassMax;
    switch (role) {
    case Qt::DisplayRole:
        return cells.Texts.at(column);
    case Qt::TextAlignmentRole:
        return figure ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
    case Qt::ToolTipRole:
        // The fastest move's acceleration and speed; a describing text whole where the
        // column is too narrow for it.
        if (column == Fastest)
            return cells.FastestMove;
        return IsDescribing(column) ? QVariant(cells.Texts.at(column)) : QVariant();
    case DriveTypeRole:
        // The catalog caption is returned untranslated, so the filter's comparison does not depend
        // on the current language.
        return GetNodeCaption(FRows.at(index.row()).Configuration.Path.A);
    default:
        return {};
    }
}

const TRecommendColumn *TFoundConfigurationModel::FigureColumn(int column)
{
    // The counting matches MakeCells. Columns before Lead and after the last captioned figure give
    // nullptr.
    int shown = Lead;
    for (const TRecommendColumn &figure : RecommendColumns())
        if (figure.Caption && shown++ == column)
            return &figure;
    return nullptr;
}

QString TFoundConfigurationModel::ColumnName(int column)
{
    if (const TRecommendColumn *figure = FigureColumn(column))
        return tr(figure->Caption);
    switch (column) {
    case Designation:
        return tr("型号");
    case DriveType:
        return tr("传动方式");
    case Variant:
        return tr("型号特征");
    case Choices:
        return tr("出轴/马达方向");
    case FailedChecks:
        return tr("未通过的校核");
    default:
        return {};
    }
}

QString TFoundConfigurationModel::ColumnUnit(int column)
{
    const TRecommendColumn *figure = FigureColumn(column);
    return figure ? QString::fromUtf8(figure->Unit) : QString();
}

QVariant TFoundConfigurationModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section == Fastest)
        return tr("此配置对此负载最快的单行程：不受所输入的加速度和最大速度限制，只受驱动本身限制");
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    // A long name on two lines and the unit on a line of its own keep the figure columns
    // narrow.
    QString name = ColumnName(section);
    // The chosen space is the one nearest the middle; on a tie the earlier space is kept. Example:
    // "Motor speed at max" has 18 characters and middle 9, with spaces at 5, 11 and 14. These are
    // 4, 2 and 5 away, so it becomes "Motor speed\nat max". Names of 10 characters or fewer stay
    // on one line, and a space at position 0 never splits.
    const qsizetype middle = name.size() / 2;
    qsizetype split = -1;
    for (qsizetype i = name.indexOf(QLatin1Char(' ')); i >= 0; i = name.indexOf(QLatin1Char(' '), i + 1))
        if (split < 0 || qAbs(i - middle) < qAbs(split - middle))
            split = i;
    if (name.size() > LongName && split > 0)
        name[split] = QLatin1Char('\n');
    const QString unit = ColumnUnit(section);
    // The unit goes on a line of its own below the name; columns without a unit end with the name.
    return unit.isEmpty() ? name : name + QLatin1Char('\n') + unit;
}

bool TFoundConfigurationModel::IsDescribing(int column)
{
    return column == DriveType || column == Variant || column == Choices || column == FailedChecks;
}

// --- Filter -----------------------------------------------------------------------------

TFoundConfigurationFilter::TFoundConfigurationFilter(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

void TFoundConfigurationFilter::SetDriveType(const QString &caption)
{
    // An unchanged caption returns early, so re-committing the same filter does not refilter the
    // rows.
    if (caption == FDriveType)
        return;
    FDriveType = caption;
    invalidateFilter();
}

bool TFoundConfigurationFilter::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    // DriveTypeRole ignores the column, so column 0 serves for any row.
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    return FDriveType.isEmpty() || index.data(TFoundConfigurationModel::DriveTypeRole).toString() == FDriveType;
}

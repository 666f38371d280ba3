// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uFindDriveWindow.h"

#include "calc/LoadCaseFields.h"
#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "pages/uFoundConfigurationModel.h"
#include "pages/uGridTableView.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uPageParts.h"
#include "pages/uTextCellDelegate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>

namespace {

using TColumn = TFoundConfigurationModel::TColumn;
using TSortKey = TRecommender::TSortKey;

// The recommender's sort keys in the order the chooser lists them, each with the column
// it ranks by; the largest mass comes first, every other figure smallest first.
struct TSortChoice
{
    TSortKey Key;
    TColumn Column;
    Qt::SortOrder Order;
};
constexpr TSortChoice SortChoices[] = {
    {TSortKey::Power, TColumn::Power, Qt::AscendingOrder},
    {TSortKey::Time, TColumn::StrokeTime, Qt::AscendingOrder},
    {TSortKey::Usage, TColumn::Usage, Qt::AscendingOrder},
    {TSortKey::Margin, TColumn::MassMax, Qt::DescendingOrder},
    {TSortKey::Fastest, TColumn::Fastest, Qt::AscendingOrder},
};

// The width the widest of `widths` are cut to so that together they give up `excess`.
int CommonCap(QList<int> widths, int excess)
{
    std::sort(widths.begin(), widths.end(), std::greater<>());
    int cut = 0;
    for (qsizetype k = 0; k < widths.size(); ++k) {
        cut += widths[k];
        const int cap = (cut - excess) / static_cast<int>(k + 1);
        if (k + 1 == widths.size() || cap >= widths[k + 1])
            return cap;
    }
    return 0;
}

// One numeric input of the form, as the parameter page builds it.
TLabelEditFrame *MakeRow(const QString &objectName, QWidget *parent)
{
    auto *row = new TLabelEditFrame(parent);
    row->setObjectName(objectName);
    return row;
}

} // namespace

// --- The window -------------------------------------------------------------------------

TFindDriveWindow::TFindDriveWindow(const TCatalog &catalog, QWidget *parent)
    : QDialog(parent)
    , FRecommender(catalog)
{
    setObjectName(QStringLiteral("FindDriveWindow"));
    for (const TCatalogNode &driveType : TCatalog::Children(catalog.Root()))
        FDriveTypes << GetNodeCaption(driveType);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(6);
    layout->addWidget(BuildLoadCaseForm());
    layout->addWidget(MakeHorizontalLine(this));
    layout->addWidget(BuildFilterRow());

    CountLabel = new QLabel(this);
    CountLabel->setObjectName(QStringLiteral("CountLabel"));
    CountLabel->setWordWrap(true);
    layout->addWidget(CountLabel);

    Model = new TFoundConfigurationModel(this);
    Filter = new TFoundConfigurationFilter(this);
    Filter->setSourceModel(Model);
    ResultView = new TGridTableView(this);
    ResultView->setObjectName(QStringLiteral("ResultView"));
    ResultView->setModel(Filter);
    ForgetCellWidths(0, TFoundConfigurationModel::ColumnCount - 1);
    const auto forgetAll = [this] { ForgetCellWidths(0, TFoundConfigurationModel::ColumnCount - 1); };
    connect(Filter, &QAbstractItemModel::modelReset, this, forgetAll);
    connect(Filter, &QAbstractItemModel::layoutChanged, this, forgetAll);
    connect(Filter, &QAbstractItemModel::rowsInserted, this, forgetAll);
    connect(Filter, &QAbstractItemModel::rowsRemoved, this, forgetAll);
    connect(Filter, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::DisplayRole))
                    ForgetCellWidths(topLeft.column(), bottomRight.column());
            });
    ResultView->setItemDelegate(new TTextCellDelegate(ResultView));
    ResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultView->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultView->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    ResultView->setAlternatingRowColors(true);
    ResultView->setWordWrap(false);
    ResultView->verticalHeader()->hide();
    // The rows come ranked; a click on a ranked column's header asks for that ranking.
    QHeaderView *header = ResultView->horizontalHeader();
    header->setHighlightSections(false);
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    connect(header, &QHeaderView::sectionClicked, this, &TFindDriveWindow::SortByColumn);
    ResultView->verticalHeader()->setDefaultSectionSize(ResultView->fontMetrics().height() + 8);
    layout->addWidget(ResultView, 1);
    // Double-click, or Enter on the current row.
    connect(ResultView, &QAbstractItemView::activated, this, &TFindDriveWindow::ChooseRow);

    for (TLabelEditFrame *row :
         {PianXinXLabelEditFrame, PianXinYLabelEditFrame, PianXinZLabelEditFrame, ZhiLiangLabelEditFrame,
          JiaSuDuLabelEditFrame, YouXiaoXingChengLabelEditFrame, ZuiDaSuDuLabelEditFrame})
        connect(row->Edit, &QLineEdit::editingFinished, this, &TFindDriveWindow::Refresh);
    connect(InstallPositionComboBox, &QComboBox::currentIndexChanged, this, &TFindDriveWindow::Refresh);
    connect(DriveTypeComboBox, &QComboBox::currentIndexChanged, this, [this](int index) {
        Filter->SetDriveType(index > 0 ? FDriveTypes.value(index - 1) : QString());
        FitColumns();
        ShowCount();
    });
    connect(EveryLeadCheckBox, &QCheckBox::toggled, this, &TFindDriveWindow::ShowRows);
    connect(ShowFailingCheckBox, &QCheckBox::toggled, this, &TFindDriveWindow::ShowRows);
    connect(SortComboBox, &QComboBox::currentIndexChanged, this, &TFindDriveWindow::ShowRows);

    const QList<QWidget *> tabOrder{InstallPositionComboBox,
                                    PianXinXLabelEditFrame->Edit,
                                    PianXinYLabelEditFrame->Edit,
                                    PianXinZLabelEditFrame->Edit,
                                    ZhiLiangLabelEditFrame->Edit,
                                    JiaSuDuLabelEditFrame->Edit,
                                    YouXiaoXingChengLabelEditFrame->Edit,
                                    ZuiDaSuDuLabelEditFrame->Edit,
                                    XianWeiChuanGanQiComboBox,
                                    DriveTypeComboBox,
                                    SortComboBox,
                                    EveryLeadCheckBox,
                                    ShowFailingCheckBox,
                                    ResultView};
    for (qsizetype i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);

    // The window composes its own texts; the caption walk of a language switch leaves them.
    for (QWidget *widget : findChildren<QWidget *>())
        widget->setProperty(KeepTextProperty, true);
    SetTexts();
    Refresh();
}

TFindDriveWindow::~TFindDriveWindow() = default;

QWidget *TFindDriveWindow::BuildLoadCaseForm()
{
    auto *form = new QWidget(this);
    auto *grid = new QGridLayout(form);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(0);

    auto *positionRow = new QWidget(form);
    positionRow->setObjectName(QStringLiteral("PositionRow"));
    auto *positionBox = new QHBoxLayout(positionRow);
    positionBox->setContentsMargins(0, 4, 0, 4);
    positionBox->setSpacing(10);
    auto *positionLabel = new QLabel(positionRow);
    positionLabel->setObjectName(QStringLiteral("PositionLabel"));
    positionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    InstallPositionComboBox = new QComboBox(positionRow);
    InstallPositionComboBox->setObjectName(QStringLiteral("InstallPositionComboBox"));
    // Every position: the window sizes each model in those it mounts in.
    for (TInstallPosition position : AllInstallPositions)
        InstallPositionComboBox->addItem(TCaculate::InstallPositionSourceName(position));
    InstallPositionComboBox->setCurrentIndex(-1);
    positionLabel->setBuddy(InstallPositionComboBox);
    positionBox->addWidget(positionLabel);
    positionBox->addWidget(InstallPositionComboBox, 1);

    PianXinXLabelEditFrame = MakeRow(QStringLiteral("PianXinXLabelEditFrame"), form);
    PianXinYLabelEditFrame = MakeRow(QStringLiteral("PianXinYLabelEditFrame"), form);
    PianXinZLabelEditFrame = MakeRow(QStringLiteral("PianXinZLabelEditFrame"), form);
    ZhiLiangLabelEditFrame = MakeRow(QStringLiteral("ZhiLiangLabelEditFrame"), form);
    JiaSuDuLabelEditFrame = MakeRow(QStringLiteral("JiaSuDuLabelEditFrame"), form);
    YouXiaoXingChengLabelEditFrame = MakeRow(QStringLiteral("YouXiaoXingChengLabelEditFrame"), form);
    ZuiDaSuDuLabelEditFrame = MakeRow(QStringLiteral("ZuiDaSuDuLabelEditFrame"), form);

    auto *sensorRow = new QWidget(form);
    sensorRow->setObjectName(QStringLiteral("SensorRow"));
    auto *sensorBox = new QHBoxLayout(sensorRow);
    sensorBox->setContentsMargins(0, 4, 0, 4);
    sensorBox->setSpacing(10);
    auto *sensorLabel = new QLabel(sensorRow);
    sensorLabel->setObjectName(QStringLiteral("SensorLabel"));
    sensorLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    XianWeiChuanGanQiComboBox = new QComboBox(sensorRow);
    XianWeiChuanGanQiComboBox->setObjectName(QStringLiteral("XianWeiChuanGanQiComboBox"));
    XianWeiChuanGanQiComboBox->addItems(SensorCountItems);
    XianWeiChuanGanQiComboBox->setCurrentIndex(0);
    sensorLabel->setBuddy(XianWeiChuanGanQiComboBox);
    sensorBox->addWidget(sensorLabel);
    sensorBox->addWidget(XianWeiChuanGanQiComboBox, 1);

    // Three columns: where the load sits, how it moves, how far and how fast.
    grid->addWidget(positionRow, 0, 0);
    grid->addWidget(PianXinXLabelEditFrame, 1, 0);
    grid->addWidget(PianXinYLabelEditFrame, 2, 0);
    grid->addWidget(PianXinZLabelEditFrame, 3, 0);
    grid->addWidget(ZhiLiangLabelEditFrame, 0, 1);
    grid->addWidget(JiaSuDuLabelEditFrame, 1, 1);
    grid->addWidget(YouXiaoXingChengLabelEditFrame, 0, 2);
    grid->addWidget(ZuiDaSuDuLabelEditFrame, 1, 2);
    grid->addWidget(sensorRow, 2, 2);
    for (int column = 0; column < 3; ++column)
        grid->setColumnStretch(column, 1);
    return form;
}

QWidget *TFindDriveWindow::BuildFilterRow()
{
    // What to show and in which order on one line, which rows on the next: the switches'
    // texts are long in some languages.
    auto *rows = new QWidget(this);
    auto *lines = new QVBoxLayout(rows);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    auto *choosers = new QHBoxLayout;
    choosers->setSpacing(8);
    auto *switches = new QHBoxLayout;
    switches->setSpacing(16);
    lines->addLayout(choosers);
    lines->addLayout(switches);

    auto *driveTypeLabel = new QLabel(rows);
    driveTypeLabel->setObjectName(QStringLiteral("DriveTypeLabel"));
    DriveTypeComboBox = new QComboBox(rows);
    DriveTypeComboBox->setObjectName(QStringLiteral("DriveTypeComboBox"));
    DriveTypeComboBox->addItem(QString());
    for (const QString &caption : FDriveTypes)
        DriveTypeComboBox->addItem(caption);
    DriveTypeComboBox->setCurrentIndex(0);
    driveTypeLabel->setBuddy(DriveTypeComboBox);
    auto *sortLabel = new QLabel(rows);
    sortLabel->setObjectName(QStringLiteral("SortLabel"));
    SortComboBox = new QComboBox(rows);
    SortComboBox->setObjectName(QStringLiteral("SortComboBox"));
    for (qsizetype i = 0; i < std::ssize(SortChoices); ++i)
        SortComboBox->addItem(QString());
    sortLabel->setBuddy(SortComboBox);
    choosers->addWidget(driveTypeLabel);
    choosers->addWidget(DriveTypeComboBox);
    choosers->addSpacing(24);
    choosers->addWidget(sortLabel);
    choosers->addWidget(SortComboBox);
    choosers->addStretch(1);

    EveryLeadCheckBox = new QCheckBox(rows);
    EveryLeadCheckBox->setObjectName(QStringLiteral("EveryLeadCheckBox"));
    ShowFailingCheckBox = new QCheckBox(rows);
    ShowFailingCheckBox->setObjectName(QStringLiteral("ShowFailingCheckBox"));
    switches->addWidget(EveryLeadCheckBox);
    switches->addWidget(ShowFailingCheckBox);
    switches->addStretch(1);
    return rows;
}

void TFindDriveWindow::SetTexts()
{
    setWindowTitle(tr("按负载找驱动"));
    findChild<QLabel *>(QStringLiteral("PositionLabel"))->setText(TranslateText(QStringLiteral("负载位置：")));
    for (int i = 0; i < InstallPositionComboBox->count(); ++i)
        InstallPositionComboBox->setItemText(i, TCaculate::GetInstallPositionName(AllInstallPositions[i]));
    findChild<QLabel *>(QStringLiteral("SensorLabel"))
        ->setText(TranslateText(QStringLiteral("限位传感器")) + QLatin1Char(' ') +
                  TranslateText(QStringLiteral("数量：")));
    for (int i = 0; i < XianWeiChuanGanQiComboBox->count(); ++i)
        XianWeiChuanGanQiComboBox->setItemText(i, TranslateText(SensorCountItems.at(i)));

    struct TRowText
    {
        TLabelEditFrame *row;
        const char16_t *caption;
        const char *key; // the load-case field, whose unit the row shows
    };
    const TRowText rows[] = {
        {PianXinXLabelEditFrame, u"Dx：", "dx"},           {PianXinYLabelEditFrame, u"Dy：", "dy"},
        {PianXinZLabelEditFrame, u"Dz：", "dz"},           {ZhiLiangLabelEditFrame, u"质量：", "mass"},
        {JiaSuDuLabelEditFrame, u"加速度：", "accel"},     {YouXiaoXingChengLabelEditFrame, u"有效行程：", "stroke"},
        {ZuiDaSuDuLabelEditFrame, u"最大速度：", "speed"},
    };
    for (const TRowText &row : rows) {
        row.row->CaptionLabel->setText(TranslateText(QString::fromUtf16(row.caption)));
        row.row->UnitLabel->setText(QString::fromUtf8(LoadCaseField(QLatin1StringView(row.key))->Unit));
    }

    findChild<QLabel *>(QStringLiteral("DriveTypeLabel"))->setText(tr("传动方式："));
    DriveTypeComboBox->setItemText(0, tr("全部"));
    for (int i = 0; i < FDriveTypes.size(); ++i)
        DriveTypeComboBox->setItemText(i + 1, TranslateText(FDriveTypes.at(i)));
    EveryLeadCheckBox->setText(tr("所有导程和减速比"));
    ShowFailingCheckBox->setText(tr("也显示未通过的配置及其未通过的校核"));
    findChild<QLabel *>(QStringLiteral("SortLabel"))->setText(tr("排序："));
    // The recommended order is smallest motor power first.
    SortComboBox->setItemText(0, tr("推荐顺序"));
    for (qsizetype i = 1; i < std::ssize(SortChoices); ++i)
        SortComboBox->setItemText(i, TFoundConfigurationModel::ColumnName(SortChoices[i].Column));
    ResultView->setToolTip(tr("双击一行或按回车：选用该配置，显示其计算结果"));
    NameAfterCaption(InstallPositionComboBox, findChild<QLabel *>(QStringLiteral("PositionLabel")));
    for (const TRowText &row : rows)
        NameAfterCaption(row.row->Edit, row.row->CaptionLabel);
    NameAfterCaption(XianWeiChuanGanQiComboBox, findChild<QLabel *>(QStringLiteral("SensorLabel")));
    NameAfterCaption(DriveTypeComboBox, findChild<QLabel *>(QStringLiteral("DriveTypeLabel")));
    NameAfterCaption(SortComboBox, findChild<QLabel *>(QStringLiteral("SortLabel")));
    FitCaptions();
}

void TFindDriveWindow::FitCaptions()
{
    // The captions of a column of the form share the width its longest caption needs in
    // the language, so that the fields line up and no caption is cut.
    const QList<QList<QLabel *>> columns{
        {findChild<QLabel *>(QStringLiteral("PositionLabel")), PianXinXLabelEditFrame->CaptionLabel,
         PianXinYLabelEditFrame->CaptionLabel, PianXinZLabelEditFrame->CaptionLabel},
        {ZhiLiangLabelEditFrame->CaptionLabel, JiaSuDuLabelEditFrame->CaptionLabel},
        {YouXiaoXingChengLabelEditFrame->CaptionLabel, ZuiDaSuDuLabelEditFrame->CaptionLabel,
         findChild<QLabel *>(QStringLiteral("SensorLabel"))}};
    for (const QList<QLabel *> &captions : columns) {
        int width = 0;
        for (QLabel *label : captions)
            width = qMax(width, label->fontMetrics().horizontalAdvance(label->text()) + 6);
        for (QLabel *label : captions)
            label->setFixedWidth(width);
    }
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>())
        SetFittingWidth(row->UnitLabel, 40);
}

TLoadCaseEntry TFindDriveWindow::Entry() const
{
    TLoadCaseEntry entry;
    entry.PositionIndex = InstallPositionComboBox->currentIndex();
    entry.PianXinX = PianXinXLabelEditFrame->Edit->text();
    entry.PianXinY = PianXinYLabelEditFrame->Edit->text();
    entry.PianXinZ = PianXinZLabelEditFrame->Edit->text();
    entry.ZhiLiang = ZhiLiangLabelEditFrame->Edit->text();
    entry.JiaSuDu = JiaSuDuLabelEditFrame->Edit->text();
    entry.YouXiaoXingCheng = YouXiaoXingChengLabelEditFrame->Edit->text();
    entry.ZuiDaSuDu = ZuiDaSuDuLabelEditFrame->Edit->text();
    entry.SensorIndex = XianWeiChuanGanQiComboBox->currentIndex();
    return entry;
}

void TFindDriveWindow::ShowEntry(const TLoadCaseEntry &entry)
{
    {
        // One answer for the whole load case, not one for each field filled in.
        const QSignalBlocker quiet(InstallPositionComboBox);
        InstallPositionComboBox->setCurrentIndex(entry.PositionIndex);
    }
    PianXinXLabelEditFrame->Edit->setText(entry.PianXinX);
    PianXinYLabelEditFrame->Edit->setText(entry.PianXinY);
    PianXinZLabelEditFrame->Edit->setText(entry.PianXinZ);
    ZhiLiangLabelEditFrame->Edit->setText(entry.ZhiLiang);
    JiaSuDuLabelEditFrame->Edit->setText(entry.JiaSuDu);
    YouXiaoXingChengLabelEditFrame->Edit->setText(entry.YouXiaoXingCheng);
    ZuiDaSuDuLabelEditFrame->Edit->setText(entry.ZuiDaSuDu);
    XianWeiChuanGanQiComboBox->setCurrentIndex(entry.SensorIndex);
    Refresh();
}

void TFindDriveWindow::Refresh()
{
    const TLoadCaseEntry entry = Entry();
    if (FShownEntry == entry)
        return;
    FShownEntry = entry;
    FLoadCase = {};
    FComplete = entry.ToLoadCase(FLoadCase, FMessage);
    // Each configuration's fastest move alongside, within the drive's own limits.
    const TRecommender::TMoveRule fastestAlongside{true, false, {}};
    FSweep = FComplete ? FRecommender.Sweep(FLoadCase, fastestAlongside) : TRecommender::TSweep{};
    ShowRows();
}

TRecommender::TSortKey TFindDriveWindow::SortKey() const
{
    return SortChoices[qMax(0, SortComboBox->currentIndex())].Key;
}

void TFindDriveWindow::ShowRows()
{
    // The row the user stands on stays current when it is listed again, else the best.
    TChoice current;
    const bool stood = ChoiceAt(ResultView->currentIndex().row(), current);
    const TRecommender::TRowChoice choice{EveryLeadCheckBox->isChecked(), ShowFailingCheckBox->isChecked()};
    Model->SetRows(FLoadCase, TRecommender::Rows(FSweep, SortKey(), choice));
    ResultView->setColumnHidden(TFoundConfigurationModel::FailedChecks, !choice.Failing);
    ShowSortIndicator();
    FitColumns();
    ShowCount();
    int row = 0;
    for (int i = 0; stood && i < Filter->rowCount(); ++i) {
        const TSizedConfiguration &c = Model->Row(Filter->mapToSource(Filter->index(i, 0)).row()).Configuration;
        if (c.Path.C == current.Path.C && c.DaoCheng == current.DaoCheng && c.JianSuBi == current.JianSuBi)
            row = i;
    }
    if (Filter->rowCount() > 0) {
        ResultView->setCurrentIndex(Filter->index(row, 0));
        ResultView->scrollTo(Filter->index(row, 0));
    }
}

void TFindDriveWindow::ShowSortIndicator()
{
    const TSortChoice &sort = SortChoices[qMax(0, SortComboBox->currentIndex())];
    ResultView->horizontalHeader()->setSortIndicator(sort.Column, sort.Order);
}

void TFindDriveWindow::SortByColumn(int column)
{
    for (qsizetype i = 0; i < std::ssize(SortChoices); ++i)
        if (SortChoices[i].Column == column)
            SortComboBox->setCurrentIndex(static_cast<int>(i));
    // The header turned its arrow on the click; a column that ranks nothing leaves the ranking.
    ShowSortIndicator();
}

void TFindDriveWindow::FitColumns()
{
    QHeaderView *header = ResultView->horizontalHeader();
    {
        // The table follows each resized column on a timer of its own and repaints again,
        // after the repaint the new texts have asked for: the columns are set quietly and
        // the table laid out and repainted once for all of them.
        const QSignalBlocker quiet(header);
        SetColumnWidths();
    }
    ResultView->doItemsLayout();
}

void TFindDriveWindow::SetColumnWidths()
{
    // Each column as wide as its texts; only the ranked column needs room for the header's arrow.
    QHeaderView *header = ResultView->horizontalHeader();
    header->setSortIndicatorShown(false);
    for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column)
        if (!header->isSectionHidden(column))
            header->resizeSection(column, ContentWidth(column));
    header->setSortIndicatorShown(true);
    const int ranked = header->sortIndicatorSection();
    header->resizeSection(ranked, qMax(header->sectionSize(ranked), header->sectionSizeHint(ranked)));

    QList<int> shown;
    QList<int> describing;
    for (int column = 0; column < TFoundConfigurationModel::ColumnCount; ++column)
        if (!header->isSectionHidden(column)) {
            shown << column;
            if (TFoundConfigurationModel::IsDescribing(column))
                describing << column;
        }
    // Room for the vertical scroll bar, whether the rows need it yet or not.
    const int room = ResultView->contentsRect().width() - ResultView->verticalScrollBar()->sizeHint().width();
    const int spare = room - header->length();
    if (spare >= 0) {
        // What is left keeps the columns apart, up to a few characters each.
        const int gap = qMin(spare / static_cast<int>(shown.size()), 3 * ResultView->fontMetrics().averageCharWidth());
        for (int column : shown)
            header->resizeSection(column, header->sectionSize(column) + gap);
        return;
    }
    // Too narrow: the describing columns give up the difference, the widest first, and show
    // their texts shortened, whole in a tooltip. Designations and figures stay whole.
    QList<int> widths;
    for (int column : describing)
        widths << header->sectionSize(column);
    const int narrowest = ResultView->fontMetrics().horizontalAdvance(QStringLiteral("MMMMM"));
    const int cap = qMax(CommonCap(widths, -spare), narrowest);
    for (int column : describing)
        if (header->sectionSize(column) > cap)
            header->resizeSection(column, cap);
}

int TFindDriveWindow::ContentWidth(int column) const
{
    // As wide as the header or the widest cell, as the table's own fit to the contents
    // makes it.
    const int gridLine = ResultView->showGrid() ? 1 : 0;
    return qMax(CellWidth(column) + gridLine, ResultView->horizontalHeader()->sectionSizeHint(column));
}

int TFindDriveWindow::CellWidth(int column) const
{
    if (ResultView->font() != FCellFont) {
        FCellFont = ResultView->font();
        FCellWidths.fill(-1);
    }
    if (FCellWidths[column] >= 0)
        return FCellWidths[column];
    // Laying out only a few cells: the texts are ranked by the sum of their characters'
    // advances, and the widest few by that measure are measured as the table measures a
    // cell (kerning and the font's fallbacks only reorder texts that close).
    constexpr int Measured = 4;
    const QFontMetrics metrics(ResultView->font());
    QHash<QChar, int> advances;
    const auto estimate = [&](const QString &text) {
        int sum = 0;
        for (QChar c : text) {
            auto found = advances.constFind(c);
            if (found == advances.cend())
                found = advances.insert(c, metrics.horizontalAdvance(c));
            sum += *found;
        }
        return sum;
    };
    struct TCandidate
    {
        int Estimate = -1;
        int Row = -1;
        QString Text;
    };
    std::array<TCandidate, Measured> widest{}; // widest first
    for (int row = 0; row < Filter->rowCount(); ++row) {
        QString text = Filter->index(row, column).data().toString();
        const int width = estimate(text);
        if (width <= widest.back().Estimate ||
            std::any_of(widest.begin(), widest.end(), [&](const TCandidate &c) { return c.Text == text; }))
            continue;
        widest.back() = {width, row, std::move(text)};
        std::sort(widest.begin(), widest.end(),
                  [](const TCandidate &a, const TCandidate &b) { return a.Estimate > b.Estimate; });
    }
    int cells = 0;
    for (const TCandidate &candidate : widest)
        if (candidate.Row >= 0)
            cells = qMax(cells, ResultView->sizeHintForIndex(Filter->index(candidate.Row, column)).width());
    FCellWidths[column] = cells;
    return cells;
}

void TFindDriveWindow::ForgetCellWidths(int first, int last)
{
    FCellWidths.resize(TFoundConfigurationModel::ColumnCount, -1);
    for (int column = qMax(first, 0); column <= last && column < FCellWidths.size(); ++column)
        FCellWidths[column] = -1;
}

void TFindDriveWindow::ShowCount()
{
    if (!FComplete) {
        CountLabel->setText(FMessage);
        return;
    }
    // The counts of the drive type shown: the whole sweep unless one drive type is chosen.
    TRecommender::TSweep filtered;
    const QString &driveType = Filter->DriveType();
    if (!driveType.isEmpty()) {
        for (const TSizedConfiguration &configuration : FSweep.Configurations)
            if (GetNodeCaption(configuration.Path.A) == driveType)
                filtered.Configurations.append(configuration);
        for (const TCatalogPath &path : FSweep.SkippedPaths)
            if (GetNodeCaption(path.A) == driveType)
                filtered.SkippedPaths.append(path);
    }
    const TRecommender::TSweep &shown = driveType.isEmpty() ? FSweep : filtered;

    const int passing = shown.PassingCount();
    QString text = tr("%1 个配置中有 %2 个能承载此负载，表中显示 %3 行。")
                       .arg(shown.Configurations.size())
                       .arg(passing)
                       .arg(Filter->rowCount());
    if (!shown.SkippedPaths.isEmpty())
        text += QLatin1Char(' ') + tr("另有 %1 条路径未计算：其系列不能按“%2”安装。")
                                       .arg(shown.SkippedPaths.size())
                                       .arg(TCaculate::GetInstallPositionName(FLoadCase.InstallPosition));
    if (passing == 0) {
        const TRecommender::TFailure failure = TRecommender::MostFrequentFailure(shown);
        if (failure.Refusal)
            text += QLatin1Char(' ') + tr("计算拒绝了 %1 个配置：%2").arg(failure.Count).arg(failure.Message);
        else if (failure.Count > 0)
            text += QLatin1Char(' ') + tr("最常未通过的校核：%1（%2 个配置）")
                                           .arg(TFoundConfigurationModel::CheckName(failure.Kind))
                                           .arg(failure.Count);
    }
    CountLabel->setText(text);
}

void TFindDriveWindow::TranslateSelf(const std::function<void()> &takeFont)
{
    if (takeFont) {
        // The captions and columns are measured below, in the new font with the new texts:
        // not also on the font's arrival with the old texts.
        FTakingFont = true;
        takeFont();
        FTakingFont = false;
    }
    SetTexts();
    // The answer stays as sized and ranked: only what is worded follows the language, what
    // the entry lacks, the refusal messages, the rows' words and the headers.
    if (FShownEntry) {
        FLoadCase = {};
        FComplete = FShownEntry->ToLoadCase(FLoadCase, FMessage);
    }
    TRecommender::RewordRefusals(FSweep, FLoadCase);
    Model->Retranslate();
    FitColumns();
    ShowCount();
    if (isVisible())
        LayOutNow(this);
}

bool TFindDriveWindow::ChoiceAt(int viewRow, TChoice &choice) const
{
    if (viewRow < 0 || viewRow >= Filter->rowCount())
        return false;
    const QModelIndex source = Filter->mapToSource(Filter->index(viewRow, 0));
    const TRecommender::TRow &row = Model->Row(source.row());
    choice.Path = row.Paths.first();
    choice.DaoCheng = row.Configuration.DaoCheng;
    choice.JianSuBi = row.Configuration.JianSuBi;
    choice.Entry = Entry();
    return true;
}

void TFindDriveWindow::ChooseRow(const QModelIndex &viewIndex)
{
    TChoice choice;
    if (!viewIndex.isValid() || !ChoiceAt(viewIndex.row(), choice))
        return;
    close();
    emit ConfigurationChosen(choice);
}

void TFindDriveWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FitCaptions();
    FitColumns();
}

void TFindDriveWindow::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    FitColumns();
}

void TFindDriveWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The captions are measured in the font they are drawn in; a language switch that
    // hands the window its font measures them itself, with the new texts.
    if (event->type() == QEvent::FontChange && !FTakingFont) {
        FitCaptions();
        FitColumns();
    }
}

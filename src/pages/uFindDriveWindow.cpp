// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uFindDriveWindow.h"

#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "pages/uFoundConfigurationModel.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uPageParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

namespace {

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
    ResultView = new QTableView(this);
    ResultView->setObjectName(QStringLiteral("ResultView"));
    ResultView->setModel(Filter);
    ResultView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ResultView->setSelectionMode(QAbstractItemView::SingleSelection);
    ResultView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ResultView->setTabKeyNavigation(false); // Tab leaves the table, arrows move in it
    ResultView->setAlternatingRowColors(true);
    ResultView->setWordWrap(false);
    ResultView->setSortingEnabled(true);
    ResultView->sortByColumn(-1, Qt::AscendingOrder); // best first, as found
    ResultView->verticalHeader()->hide();
    ResultView->horizontalHeader()->setHighlightSections(false);
    ResultView->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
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
        ShowCount();
    });
    connect(ShowFailingCheckBox, &QCheckBox::toggled, this, [this](bool show) {
        Filter->SetShowFailing(show);
        ShowCount();
    });
    connect(SortComboBox, &QComboBox::currentIndexChanged, this, &TFindDriveWindow::ApplySort);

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
                                    ShowFailingCheckBox,
                                    SortComboBox,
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
    auto *row = new QWidget(this);
    auto *box = new QHBoxLayout(row);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(8);
    auto *driveTypeLabel = new QLabel(row);
    driveTypeLabel->setObjectName(QStringLiteral("DriveTypeLabel"));
    DriveTypeComboBox = new QComboBox(row);
    DriveTypeComboBox->setObjectName(QStringLiteral("DriveTypeComboBox"));
    DriveTypeComboBox->addItem(QString());
    for (const QString &caption : FDriveTypes)
        DriveTypeComboBox->addItem(caption);
    DriveTypeComboBox->setCurrentIndex(0);
    driveTypeLabel->setBuddy(DriveTypeComboBox);
    ShowFailingCheckBox = new QCheckBox(row);
    ShowFailingCheckBox->setObjectName(QStringLiteral("ShowFailingCheckBox"));
    auto *sortLabel = new QLabel(row);
    sortLabel->setObjectName(QStringLiteral("SortLabel"));
    SortComboBox = new QComboBox(row);
    SortComboBox->setObjectName(QStringLiteral("SortComboBox"));
    // Best first, then every figure column the table can sort by.
    for (int i = TFoundConfigurationModel::Lead - 1; i <= TFoundConfigurationModel::MassMax; ++i)
        SortComboBox->addItem(QString());
    sortLabel->setBuddy(SortComboBox);
    box->addWidget(driveTypeLabel);
    box->addWidget(DriveTypeComboBox);
    box->addSpacing(16);
    box->addWidget(ShowFailingCheckBox);
    box->addStretch(1);
    box->addWidget(sortLabel);
    box->addWidget(SortComboBox);
    return row;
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
        const char *unit;
    };
    const TRowText rows[] = {
        {PianXinXLabelEditFrame, u"Dx：", "mm"},          {PianXinYLabelEditFrame, u"Dy：", "mm"},
        {PianXinZLabelEditFrame, u"Dz：", "mm"},          {ZhiLiangLabelEditFrame, u"质量：", "kg"},
        {JiaSuDuLabelEditFrame, u"加速度：", "m/s²"},     {YouXiaoXingChengLabelEditFrame, u"有效行程：", "mm"},
        {ZuiDaSuDuLabelEditFrame, u"最大速度：", "mm/s"},
    };
    for (const TRowText &row : rows) {
        row.row->CaptionLabel->setText(TranslateText(QString::fromUtf16(row.caption)));
        row.row->UnitLabel->setText(QString::fromUtf8(row.unit));
    }

    findChild<QLabel *>(QStringLiteral("DriveTypeLabel"))->setText(tr("传动方式："));
    DriveTypeComboBox->setItemText(0, tr("全部"));
    for (int i = 0; i < FDriveTypes.size(); ++i)
        DriveTypeComboBox->setItemText(i + 1, TranslateText(FDriveTypes.at(i)));
    ShowFailingCheckBox->setText(tr("也显示未通过的配置及其未通过的校核"));
    findChild<QLabel *>(QStringLiteral("SortLabel"))->setText(tr("排序："));
    SortComboBox->setItemText(0, tr("推荐顺序"));
    for (int column = TFoundConfigurationModel::Lead; column <= TFoundConfigurationModel::MassMax; ++column)
        SortComboBox->setItemText(column - TFoundConfigurationModel::Lead + 1,
                                  (TFoundConfigurationModel::ColumnName(column) + QLatin1Char(' ') +
                                   TFoundConfigurationModel::ColumnUnit(column))
                                      .trimmed());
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
    TLoadCase loadCase;
    FComplete = entry.ToLoadCase(loadCase, FMessage);
    FSweep = FComplete ? FRecommender.Sweep(loadCase) : TRecommender::TSweep{};
    Model->SetRows(loadCase, TRecommender::Rows(FSweep, TRecommender::TSortKey::Power, true));
    ShowCount();
    if (Filter->rowCount() > 0)
        ResultView->setCurrentIndex(Filter->index(0, 0));
}

void TFindDriveWindow::ShowCount()
{
    if (!FComplete) {
        CountLabel->setText(FMessage);
        return;
    }
    const qsizetype evaluated = FSweep.Configurations.size();
    const int passing = FSweep.PassingCount();
    QString text = tr("%1 个配置中有 %2 个能承载此负载。").arg(evaluated).arg(passing);
    if (passing == 0) {
        const TRecommender::TFailure failure = TRecommender::MostFrequentFailure(FSweep);
        if (failure.Refusal)
            text += QLatin1Char(' ') + tr("计算拒绝了 %1 个配置：%2").arg(failure.Count).arg(failure.Message);
        else if (failure.Count > 0)
            text += QLatin1Char(' ') + tr("最常未通过的校核：%1（%2 个配置）")
                                           .arg(TFoundConfigurationModel::CheckName(failure.Kind))
                                           .arg(failure.Count);
    }
    CountLabel->setText(text);
}

void TFindDriveWindow::ApplySort()
{
    const int item = SortComboBox->currentIndex();
    if (item <= 0) {
        Filter->sort(-1);
        ResultView->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    const int column = TFoundConfigurationModel::Lead + item - 1;
    // The heaviest load first; every other figure smallest first.
    ResultView->sortByColumn(column,
                             column == TFoundConfigurationModel::MassMax ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void TFindDriveWindow::TranslateSelf()
{
    SetTexts();
    // The refusal messages and the drive types of the rows are worded in the language too.
    FShownEntry.reset();
    Refresh();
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
}

void TFindDriveWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The captions are measured in the font they are drawn in: the interface font of a
    // new language reaches this window after its texts.
    if (event->type() == QEvent::FontChange)
        FitCaptions();
}

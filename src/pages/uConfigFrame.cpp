// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uConfigFrame.h"

#include "calc/LoadCaseFields.h"
#include "calc/ProductRules.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uLoadCaseEntry.h"
#include "pages/uPageParts.h"
#include "pages/uPictureBox.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <iterator>

namespace {
// The top line fades from this grey prompt colour to the red message colour, over
// FadeMilliseconds, each time ShowMessage runs.
const QColor PromptColour = TextGrey;
const QColor MessageColour(0xFF, 0x00, 0x00);
constexpr int FadeMilliseconds = 300;
// UnitWidth is the unit column of the ordinary rows and the spacer width of list rows that have no
// unit. The Dx, Dy and Dz rows use the narrower Offset widths.
constexpr int UnitWidth = 150;
constexpr int OffsetUnitWidth = 54;
constexpr int OffsetCaptionWidth = 40;
// The spacing between the position column and the Dx/Dy/Dz column; a packed page uses
// PackedSpacing instead.
constexpr int PositionGroupSpacing = 10;
constexpr int PackedSpacing = 4;
// What a drop-down list draws besides its text: frame, padding and arrow.
constexpr int ListChromeWidth = 44;
// Below this page width the fixed caption and unit columns of the wider languages no longer
// fit beside each other (they need about 900 pixels); the page then packs its rows.
constexpr int CompactBelowWidth = 1000;

// The drawing of each installation position.
QString InstallationDrawing(TInstallPosition position)
{
    // UpsideDown, and any value outside the listed cases, falls through to the upside drawing.
    switch (position) {
    case TInstallPosition::Horizontal:
        return QStringLiteral("PngImage_vert");
    case TInstallPosition::SideHanging:
        return QStringLiteral("PngImage_slide");
    case TInstallPosition::Vertical:
        return QStringLiteral("PngImage_hori");
    case TInstallPosition::UpsideDown:
        break;
    }
    return QStringLiteral("PngImage_upside");
}

// The untranslated names of the positions; the caption walk translates them.
QStringList PositionSourceNames()
{
    // One name per entry of AllInstallPositions, in that order, so list index i stands for
    // AllInstallPositions[i], just as FOfferedPositions holds them until PrepareForModel.
    QStringList names;
    for (TInstallPosition position : AllInstallPositions)
        names << TCaculate::InstallPositionSourceName(position);
    return names;
}

// The one context menu that never opens, shared by every input of the page.
QPointer<TDisabledPopupMenu> SharedDisabledPopupMenu;

QStringList ItemsOf(const QComboBox *combo)
{
    // Used to compare a list with the items it should hold, so that a list is rebuilt, and its
    // choice lost, only when they differ.
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// A row's number: its text read with the full stop, 0 when it is not a number.
double NumberOf(const TLabelEditFrame *row)
{
    double value = 0;
    return ReadNumber(row->Edit->text(), &value) ? value : 0.0;
}

bool IsEmpty(const TLabelEditFrame *row)
{
    // A text of spaces alone counts as empty.
    return row->Edit->text().trimmed().isEmpty();
}

QLabel *MakeRowLabel(const QString &text, Qt::Alignment alignment, int width, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // Callers pass only the horizontal alignment; vertical centring is always added.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFixedWidth(width);
    SetTextPixelSize(label, RowTextPixelSize);
    label->setStyleSheet(QStringLiteral("color: #6B6B6B;"));
    return label;
}

TLabelEditFrame *MakeRow(const QString &caption, const QString &unit, int captionWidth, int unitWidth, QWidget *parent)
{
    // Both columns get fixed widths here; ApplyWidths later replaces them by language and page
    // width.
    auto *row = new TLabelEditFrame(parent);
    row->CaptionLabel->setText(caption);
    row->CaptionLabel->setFixedWidth(captionWidth);
    row->UnitLabel->setText(unit);
    row->UnitLabel->setFixedWidth(unitWidth);
    return row;
}

QComboBox *MakeList(const QStringList &items, QWidget *parent)
{
    auto *combo = new QComboBox(parent);
    combo->addItems(items);
    // Nothing is chosen at first, so CheckInputs, which tests currentIndex() < 0, catches a list
    // the user never touched.
    combo->setCurrentIndex(-1);
    SetTextPixelSize(combo, RowTextPixelSize);
    combo->setMinimumHeight(28);
    return combo;
}

// A row of label, list and unit space, 40 high like the numeric rows. The row is made
// first so that its label, list and unit are made inside it.
QWidget *NewListRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setFixedHeight(40);
    return row;
}

QWidget *LayOutListRow(QWidget *row, QLabel *label, QComboBox *list, QLabel *unit)
{
    auto *layout = new QHBoxLayout(row);
    // The 4-pixel top and bottom margins leave 32 of the row's 40 pixels for the list, whose
    // minimum height is 28.
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);
    layout->addWidget(label);
    layout->addSpacing(10);
    layout->addWidget(list, 1);
    layout->addSpacing(3);
    // A row without a unit still reserves the unit column, so its list ends where the lists of the
    // other rows end.
    if (unit) {
        layout->addWidget(unit);
    } else {
        // The unit column's room, given up first where a narrow page packs its rows.
        layout->addSpacerItem(new QSpacerItem(UnitWidth, 0, QSizePolicy::Preferred, QSizePolicy::Minimum));
    }
    return row;
}
} // namespace

TConfigFrame::TConfigFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
{
    setObjectName(QStringLiteral("ConfigFrame"));
    // BuildTopBar adds its bar to layout(), so the page layout has to be made first.
    QVBoxLayout *layout = MakePageLayout(this);
    BuildTopBar();

    // The two halves are built into the body and then placed side by side; FitHalves later sizes
    // the left half.
    QWidget *body = AddPageBody(this, layout);
    LeftLayout = BuildLeftHalf(body);
    RightLayout = BuildRightHalf(body);
    AddHalves(body, LeftLayout, RightLayout);

    // Tab runs through the inputs in form order. The lead and ratio lists sit in this chain,
    // unlike the Enter/arrow moves of LabelEditFrameEditKeyDown.
    setTabOrder(PianXinXLabelEditFrame->Edit, PianXinYLabelEditFrame->Edit);
    setTabOrder(PianXinYLabelEditFrame->Edit, PianXinZLabelEditFrame->Edit);
    setTabOrder(PianXinZLabelEditFrame->Edit, ZhiLiangLabelEditFrame->Edit);
    setTabOrder(ZhiLiangLabelEditFrame->Edit, DaochengComboBox);
    setTabOrder(DaochengComboBox, JiaSuDuComboEdit);
    setTabOrder(JiaSuDuComboEdit, YouXiaoXingChengLabelEditFrame->Edit);
    setTabOrder(YouXiaoXingChengLabelEditFrame->Edit, JianSuBiComboBox);
    setTabOrder(JianSuBiComboBox, ZuiDaSuDuLabelEditFrame->Edit);
    setTabOrder(ZuiDaSuDuLabelEditFrame->Edit, XianWeiChuanGanQiComboBox);

    // The acceleration field takes the numeric rows' commit filter and a prompt of its own.
    JiaSuDuComboEdit->lineEdit()->setPlaceholderText(QStringLiteral("请选择或者输入数字"));
    // The debug values are filled in before the InputsEdited connections below are made, so
    // filling them never emits InputsEdited.
    if (HasCommandLineSwitch(QStringLiteral("-debug")))
        FillDebugValues();
    AttachContextMenus();
    // A drawing is shown until a model is prepared; PrepareForModel then replaces it, or clears
    // it.
    ShowInstallationDrawing(QStringLiteral("PngImage_vert"));

    // Every edit row is connected, including the read-only fixed lead row, whose text
    // PrepareForModel sets.
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>())
        connect(row->Edit, &QLineEdit::textChanged, this, &TConfigFrame::InputsEdited);
    connect(JiaSuDuComboEdit, &QComboBox::editTextChanged, this, &TConfigFrame::InputsEdited);
    // A change of the position, lead, ratio or sensor list counts as an edit, just as typing does.
    for (QComboBox *list : {InstallPositionComboBox, DaochengComboBox, JianSuBiComboBox, XianWeiChuanGanQiComboBox})
        connect(list, &QComboBox::currentIndexChanged, this, &TConfigFrame::InputsEdited);
}

// The shared menu is parented to the page that created it. Deleting it there nulls the QPointer,
// so a page made later creates its own in AttachContextMenus.
TConfigFrame::~TConfigFrame()
{
    // The shared menu belongs to the page that made it and goes with it.
    if (SharedDisabledPopupMenu && SharedDisabledPopupMenu->parent() == this)
        delete SharedDisabledPopupMenu.data();
}

void TConfigFrame::BuildTopBar()
{
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("TopBar"));
    // The bar has a fixed height of 36. The caption takes every width the two buttons leave,
    // because of its stretch factor of 1.
    bar->setFixedHeight(36);
    auto *barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->setSpacing(0);

    PreSetupButton = MakeToolButton(QStringLiteral("上一步"), 120, bar);
    PreSetupButton->setObjectName(QStringLiteral("PreSetupButton"));
    TopLabel = new QLabel(QStringLiteral("请输入参数"), bar);
    TopLabel->setObjectName(QStringLiteral("TopLabel"));
    TopLabel->setAlignment(Qt::AlignCenter);
    SetTextPixelSize(TopLabel, 16);
    CaculateAllButton = MakeToolButton(QStringLiteral("计算"), 114, bar);
    CaculateAllButton->setObjectName(QStringLiteral("CaculateAllButton"));

    barLayout->addWidget(PreSetupButton);
    barLayout->addWidget(TopLabel, 1);
    barLayout->addWidget(CaculateAllButton);
    // The bar and a rule beneath it are added to the page layout from MakePageLayout, above the
    // body that the constructor adds next.
    layout()->addWidget(bar);
    layout()->addWidget(MakeHorizontalLine(this));

    // The animation interpolates between the two colours, and valueChanged recolours the top label
    // at each step. ShowMessage starts it, and ShowPrompt stops it.
    TopLabelFontColorAnimation = new QVariantAnimation(this);
    TopLabelFontColorAnimation->setDuration(FadeMilliseconds);
    TopLabelFontColorAnimation->setEasingCurve(QEasingCurve::InOutCubic);
    TopLabelFontColorAnimation->setStartValue(PromptColour);
    TopLabelFontColorAnimation->setEndValue(MessageColour);
    connect(TopLabelFontColorAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { SetTopLabelColour(value.value<QColor>()); });
    // The page opens in the prompt colour; the fade's start value is only applied once the
    // animation runs.
    SetTopLabelColour(PromptColour);
}

QWidget *TConfigFrame::BuildLeftHalf(QWidget *parent)
{
    auto *half = new QWidget(parent);
    half->setObjectName(QStringLiteral("LeftLayout"));
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MakeHeaderBar(QStringLiteral("本体负载"), half));

    auto *content = new QWidget(half);
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(16, 8, 16, 12);
    contentLayout->setSpacing(10);
    contentLayout->addWidget(BuildInstallPositionGroup(content));
    // The system parameter group gets stretch 1, so it takes all the height left under the fixed
    // 200-pixel position group.
    contentLayout->addWidget(BuildSystemParameterGroup(content), 1);
    layout->addWidget(content, 1);
    return half;
}

QGroupBox *TConfigFrame::BuildInstallPositionGroup(QWidget *parent)
{
    auto *group = MakeGroupBox(QStringLiteral("安装位置"), parent);
    group->setFixedHeight(200);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(10, 14, 10, 8);
    layout->setSpacing(PositionGroupSpacing);

    PosistionLayout = new QWidget(group);
    // This starting width of 153 is replaced in ApplyWidths, according to the language column and
    // the page width.
    PosistionLayout->setFixedWidth(153);
    auto *positionColumn = new QVBoxLayout(PosistionLayout);
    positionColumn->setContentsMargins(0, 0, 0, 0);
    positionColumn->setSpacing(4);
    auto *positionRow = new QBoxLayout(QBoxLayout::LeftToRight);
    // Kept so that ApplyWidths can turn the caption-and-list row into a column on a packed page.
    FPositionRow = positionRow;
    positionRow->setSpacing(4);
    PositionLabel = MakeRowLabel(QStringLiteral("负载位置："), Qt::AlignRight, 73, PosistionLayout);
    InstallPositionComboBox = MakeList(PositionSourceNames(), PosistionLayout);
    // FOfferedPositions runs parallel to the list items, so a list index maps to a position;
    // PrepareForModel refills both together.
    FOfferedPositions = QList<TInstallPosition>(std::begin(AllInstallPositions), std::end(AllInstallPositions));
    InstallPositionComboBox->setObjectName(QStringLiteral("InstallPositionComboBox"));
    // The list's size hint follows its longest item, and ApplyWidths uses that hint to size the
    // position column.
    InstallPositionComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    positionRow->addWidget(PositionLabel);
    positionRow->addWidget(InstallPositionComboBox, 1);
    positionColumn->addLayout(positionRow);
    InstallPositionImage = new TPictureBox(PosistionLayout);
    InstallPositionImage->setObjectName(QStringLiteral("InstallPositionImage"));
    positionColumn->addWidget(InstallPositionImage, 1);
    layout->addWidget(PosistionLayout);
    // The drawing follows the chosen position. While PrepareForModel refills the list, its signal
    // blocker keeps this from firing.
    connect(InstallPositionComboBox, &QComboBox::currentIndexChanged, this,
            &TConfigFrame::InstallPositionComboBoxChange);

    layout->addWidget(MakeVerticalLine(group));

    auto *offsets = new QVBoxLayout;
    offsets->setSpacing(0);
    PianXinXLabelEditFrame =
        MakeRow(QStringLiteral("Dx："), QStringLiteral("mm"), OffsetCaptionWidth, OffsetUnitWidth, group);
    PianXinYLabelEditFrame =
        MakeRow(QStringLiteral("Dy："), QStringLiteral("mm"), OffsetCaptionWidth, OffsetUnitWidth, group);
    PianXinZLabelEditFrame =
        MakeRow(QStringLiteral("Dz："), QStringLiteral("mm"), OffsetCaptionWidth, OffsetUnitWidth, group);
    for (TLabelEditFrame *row : {PianXinXLabelEditFrame, PianXinYLabelEditFrame, PianXinZLabelEditFrame})
        offsets->addWidget(row);
    // The stretch keeps the three offset rows packed at the top of the group.
    offsets->addStretch();
    layout->addLayout(offsets, 1);
    return group;
}

QGroupBox *TConfigFrame::BuildSystemParameterGroup(QWidget *parent)
{
    auto *group = MakeGroupBox(QStringLiteral("系统参数"), parent);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(10, 14, 10, 8);
    layout->setSpacing(0);

    ZhiLiangLabelEditFrame = MakeRow(QStringLiteral("质量："), QStringLiteral("kg(value>0)"), 90, UnitWidth, group);

    // The lead has two forms: this read-only row when the model has at most one lead, and
    // DaoChengLayout's list when it has several. PrepareForModel shows exactly one of them.
    DaoChengLabelEditFrame = MakeRow(QStringLiteral("导程："), QStringLiteral("mm"), 90, UnitWidth, group);
    QLineEdit *fixedLead = DaoChengLabelEditFrame->Edit;
    fixedLead->setReadOnly(true);
    // With no focus, neither Tab nor CheckInputs can move into the fixed lead.
    fixedLead->setFocusPolicy(Qt::NoFocus);
    fixedLead->setCursor(Qt::ForbiddenCursor);
    fixedLead->setObjectName(QStringLiteral("EditStyle_Fobidden"));
    // The selector uses the object name set just above, so the style reaches this edit only.
    fixedLead->setStyleSheet(QStringLiteral("QLineEdit#EditStyle_Fobidden { background: #F0F0F0; color: #8A8A8A;"
                                            " border: 1px solid #D7D7D7; border-radius: 2px; padding: 1px 3px; }"));

    DaoChengLayout = NewListRow(group);
    DaochengLabel = MakeRowLabel(QStringLiteral("导程："), Qt::AlignRight, 90, DaoChengLayout);
    DaochengComboBox = MakeList({}, DaoChengLayout);
    DaochengComboBox->setObjectName(QStringLiteral("DaochengComboBox"));
    DaochengUnitLabel = MakeRowLabel(QStringLiteral("mm"), Qt::AlignLeft, UnitWidth, DaoChengLayout);
    LayOutListRow(DaoChengLayout, DaochengLabel, DaochengComboBox, DaochengUnitLabel);
    // Hidden until PrepareForModel finds that a model offers more than one lead.
    DaoChengLayout->hide();

    YouXiaoXingChengLabelEditFrame =
        MakeRow(QStringLiteral("有效行程："), QStringLiteral("mm(0<value<=3000)"), 90, UnitWidth, group);

    layout->addWidget(ZhiLiangLabelEditFrame);
    layout->addWidget(DaoChengLabelEditFrame);
    layout->addWidget(DaoChengLayout);
    layout->addWidget(BuildAccelerationRow(group));
    layout->addWidget(YouXiaoXingChengLabelEditFrame);
    layout->addStretch();
    return group;
}

QWidget *TConfigFrame::BuildAccelerationRow(QWidget *parent)
{
    JiaSuDuLayout = NewListRow(parent);
    JiaSuDuCaptionLabel = MakeRowLabel(QStringLiteral("加速度："), Qt::AlignRight, 90, JiaSuDuLayout);
    JiaSuDuComboEdit = new QComboBox(JiaSuDuLayout);
    JiaSuDuComboEdit->setObjectName(QStringLiteral("JiaSuDuComboEdit"));
    JiaSuDuComboEdit->setEditable(true);
    // Typed values are the user's own: no item is added for them and none is completed.
    JiaSuDuComboEdit->setInsertPolicy(QComboBox::NoInsert);
    JiaSuDuComboEdit->setCompleter(nullptr);
    JiaSuDuComboEdit->addItems(AccelerationPresetTexts(true));
    // No preset is chosen and the text is empty, so the field starts blank and CheckInputs reports
    // it as missing.
    JiaSuDuComboEdit->setCurrentIndex(-1);
    JiaSuDuComboEdit->setEditText(QString());
    SetTextPixelSize(JiaSuDuComboEdit, RowTextPixelSize);
    JiaSuDuComboEdit->setMinimumHeight(28);
    JiaSuDuUnitLabel = MakeRowLabel(QStringLiteral("m/s²(value>0)"), Qt::AlignLeft, UnitWidth, JiaSuDuLayout);
    LayOutListRow(JiaSuDuLayout, JiaSuDuCaptionLabel, JiaSuDuComboEdit, JiaSuDuUnitLabel);

    // The filter goes on both widgets: keys, focus and the wheel arrive at the combo box, and
    // mouse releases and the wheel at its line edit.
    JiaSuDuComboEdit->installEventFilter(this);
    JiaSuDuComboEdit->lineEdit()->installEventFilter(this);
    connect(JiaSuDuComboEdit->lineEdit(), &QLineEdit::textChanged, this, [this] {
        // A chosen preset or an assigned text is stored at once, so it is filtered at once.
        if (!JiaSuDuComboEdit->lineEdit()->isModified())
            CommitAcceleration();
    });
    return JiaSuDuLayout;
}

QWidget *TConfigFrame::BuildRightHalf(QWidget *parent)
{
    auto *half = new QWidget(parent);
    half->setObjectName(QStringLiteral("RightLayout"));
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *motorPanel = new QWidget(half);
    // The motor panel has a fixed height of 236; the sensor part below gets all the height that is
    // left, through its stretch factor.
    motorPanel->setFixedHeight(236);
    auto *motorLayout = new QVBoxLayout(motorPanel);
    motorLayout->setContentsMargins(0, 0, 0, 0);
    motorLayout->setSpacing(0);
    motorLayout->addWidget(MakeHeaderBar(QStringLiteral("电机能力"), motorPanel));
    auto *driveGroup = MakeGroupBox(QStringLiteral("电机驱动"), motorPanel);
    auto *driveLayout = new QVBoxLayout(driveGroup);
    driveLayout->setContentsMargins(10, 14, 10, 8);
    driveLayout->setSpacing(0);
    JianSuBiLayout = NewListRow(driveGroup);
    JianSuBiLabel = MakeRowLabel(QStringLiteral("减速比："), Qt::AlignRight, 90, JianSuBiLayout);
    JianSuBiComboBox = MakeList(OfferedReductionRatioTexts(), JianSuBiLayout);
    JianSuBiComboBox->setObjectName(QStringLiteral("JianSuBiComboBox"));
    // Unlike the other lists, the ratio starts on its first item, so it is never empty at first.
    JianSuBiComboBox->setCurrentIndex(0);
    // No unit label: the spacer keeps the unit column's room.
    LayOutListRow(JianSuBiLayout, JianSuBiLabel, JianSuBiComboBox, nullptr);
    ZuiDaSuDuLabelEditFrame =
        MakeRow(QStringLiteral("最大速度："), QStringLiteral("mm/s(value>0)"), 90, UnitWidth, driveGroup);
    driveLayout->addWidget(JianSuBiLayout);
    driveLayout->addWidget(ZuiDaSuDuLabelEditFrame);
    driveLayout->addStretch();
    auto *driveMargins = new QVBoxLayout;
    driveMargins->setContentsMargins(16, 8, 16, 8);
    driveMargins->addWidget(driveGroup);
    motorLayout->addLayout(driveMargins, 1);
    layout->addWidget(motorPanel);

    layout->addWidget(MakeHeaderBar(QStringLiteral("其他"), half));
    auto *sensorGroup = MakeGroupBox(QStringLiteral("限位传感器"), half);
    auto *sensorLayout = new QVBoxLayout(sensorGroup);
    sensorLayout->setContentsMargins(10, 14, 10, 8);
    sensorLayout->setSpacing(0);
    QWidget *countRow = NewListRow(sensorGroup);
    CountLabel = MakeRowLabel(QStringLiteral("数量："), Qt::AlignRight, 90, countRow);
    // The chosen index is stored as the sensor value itself: in CopyInputsToRecord, index 2 gives
    // XianWeiChuanGanQi = 2.
    XianWeiChuanGanQiComboBox = MakeList(SensorCountItems, countRow);
    XianWeiChuanGanQiComboBox->setObjectName(QStringLiteral("XianWeiChuanGanQiComboBox"));
    sensorLayout->addWidget(LayOutListRow(countRow, CountLabel, XianWeiChuanGanQiComboBox, nullptr));
    sensorLayout->addStretch();
    auto *sensorMargins = new QVBoxLayout;
    sensorMargins->setContentsMargins(16, 8, 16, 12);
    sensorMargins->addWidget(sensorGroup);
    layout->addLayout(sensorMargins, 1);

    // These six edits get the page's filter for Enter and the arrow keys; the read-only lead edit
    // is not among them.
    for (TLabelEditFrame *row : {PianXinXLabelEditFrame, PianXinYLabelEditFrame, PianXinZLabelEditFrame,
                                 ZhiLiangLabelEditFrame, YouXiaoXingChengLabelEditFrame, ZuiDaSuDuLabelEditFrame})
        row->Edit->installEventFilter(this);
    return half;
}

void TConfigFrame::FillDebugValues()
{
    // Choosing the first position also shows its drawing, through InstallPositionComboBoxChange.
    // The lead list and the sensor count are left as they are.
    InstallPositionComboBox->setCurrentIndex(0);
    PianXinXLabelEditFrame->Edit->setText(QStringLiteral("0"));
    PianXinYLabelEditFrame->Edit->setText(QStringLiteral("0"));
    PianXinZLabelEditFrame->Edit->setText(QStringLiteral("0"));
    ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("1"));
    JiaSuDuComboEdit->setEditText(QStringLiteral("1"));
    YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("600"));
    JianSuBiComboBox->setCurrentIndex(0);
    ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("100"));
}

void TConfigFrame::AttachContextMenus()
{
    // Created only if no live instance exists, so every page shares one menu while its owner
    // lives.
    if (!SharedDisabledPopupMenu)
        SharedDisabledPopupMenu = new TDisabledPopupMenu(this);
    // This covers every edit row, the read-only lead included, so no input of the page shows the
    // toolkit's context menu.
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>())
        SharedDisabledPopupMenu->AttachTo(row->Edit);
    SharedDisabledPopupMenu->AttachTo(JiaSuDuComboEdit);
    // Both the combo box and its line edit are covered, because a right click inside the text
    // reaches the line edit.
    SharedDisabledPopupMenu->AttachTo(JiaSuDuComboEdit->lineEdit());
}

// --- Model ------------------------------------------------------------------------------

void TConfigFrame::PrepareForModel()
{
    // Lead: one value is fixed for the model, several are offered in a list.
    QStringList leads;
    // FormatRoundTrip gives texts that read back to the same double, so a lead chosen from the
    // list sizes with the model's exact value.
    for (double lead : FRecord.OfferedLeads())
        leads << FormatRoundTrip(lead);
    // With no offered lead, the fixed row shows an empty text, because value(0) on an empty list
    // returns an empty string; CheckInputs then stops with the missing-lead message.
    if (leads.size() <= 1) {
        DaoChengLayout->hide();
        DaoChengLabelEditFrame->show();
        DaoChengLabelEditFrame->Edit->setText(leads.value(0));
    } else {
        DaoChengLabelEditFrame->hide();
        DaoChengLayout->show();
        // The list is rebuilt only when its items differ, so the lead chosen for the same model
        // survives a second call.
        if (ItemsOf(DaochengComboBox) != leads) {
            DaochengComboBox->clear();
            DaochengComboBox->addItems(leads);
            FitListsToItems();
        }
        // A lead is always chosen, so only a text that is not a number can make CopyInputsToRecord
        // report the lead missing.
        if (DaochengComboBox->currentIndex() < 0)
            DaochengComboBox->setCurrentIndex(0);
    }

    // Acceleration presets by drive type; what the user typed stays.
    const bool belt = FRecord.IsBeltDrive();
    const QStringList presets = AccelerationPresetTexts(belt);
    // clear() also empties the edit text, so the typed text is saved first and restored last.
    // Setting the index to -1 before and after keeps a preset from being left chosen over it. The
    // restore fires textChanged with isModified() false, so the restored text is filtered at once.
    if (ItemsOf(JiaSuDuComboEdit) != presets) {
        const QString typed = JiaSuDuComboEdit->currentText();
        JiaSuDuComboEdit->setCurrentIndex(-1);
        JiaSuDuComboEdit->clear();
        JiaSuDuComboEdit->addItems(presets);
        JiaSuDuComboEdit->setCurrentIndex(-1);
        JiaSuDuComboEdit->setEditText(typed);
    }

    // The reduction ratio is offered for belt drives only.
    JianSuBiLayout->setVisible(belt);

    // Installation position: a model that mounts one way only shows it fixed; elsewhere
    // the user chooses anew.
    FOfferedPositions = FRecord.OfferedInstallPositions();
    const bool fixedPosition = FOfferedPositions.size() == 1;
    {
        // The blocker keeps the clear and the refill from firing InstallPositionComboBoxChange and
        // InputsEdited; the drawing is set explicitly after the block.
        const QSignalBlocker blocker(InstallPositionComboBox);
        InstallPositionComboBox->clear();
        for (TInstallPosition position : FOfferedPositions)
            InstallPositionComboBox->addItem(TCaculate::GetInstallPositionName(position));
        // With several positions nothing is chosen, so the user must choose anew, and CheckInputs
        // enforces it. A single position is chosen and locked, and EnterLoadCase then leaves it.
        InstallPositionComboBox->setCurrentIndex(fixedPosition ? 0 : -1);
        InstallPositionComboBox->setEnabled(!fixedPosition);
    }
    // FitListsToItems runs again because the position items have changed.
    FitListsToItems();
    ShowInstallationDrawing(fixedPosition ? InstallationDrawing(FOfferedPositions.first()) : QString());

    // The unit shows the model's upper limit: a maximum of 3000 gives "mm(0<value<=3000)".
    YouXiaoXingChengLabelEditFrame->UnitLabel->setText(
        QStringLiteral("mm(0<value<=%1)").arg(FormatGeneral(FRecord.GetYouXiaoXingChengMaxValue())));
}

void TConfigFrame::InstallPositionComboBoxChange()
{
    const int index = InstallPositionComboBox->currentIndex();
    // -1 (nothing chosen) or an index beyond FOfferedPositions clears the drawing rather than
    // showing a wrong one.
    if (index >= 0 && index < FOfferedPositions.size())
        ShowInstallationDrawing(InstallationDrawing(FOfferedPositions.at(index)));
    else
        ShowInstallationDrawing(QString());
}

void TConfigFrame::ShowInstallationDrawing(const QString &pictureName)
{
    // An empty name, or a picture that fails to load, leaves an empty pixmap, so no stale drawing
    // stays behind.
    if (pictureName.isEmpty() || !InstallPositionImage->LoadPicture(pictureName))
        InstallPositionImage->SetPixmap(QPixmap());
}

// --- Keys and the acceleration field -----------------------------------------------------

void TConfigFrame::LabelEditFrameEditKeyDown(QObject *input, int key)
{
    // Return, Enter and Down move forward and Up moves back; every other key leaves the focus
    // where it is.
    const bool forward = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Down;
    const bool back = key == Qt::Key_Up;
    if (!forward && !back)
        return;

    QWidget *acceleration = JiaSuDuComboEdit;
    struct TMove
    {
        QObject *from;
        QWidget *next;
        QWidget *previous;
    };
    // The chain skips the lead, ratio and sensor lists. A nullptr ends it: Up on the first input
    // or Down on the last keeps the focus where it is.
    const TMove moves[] = {
        {PianXinXLabelEditFrame->Edit, PianXinYLabelEditFrame->Edit, nullptr},
        {PianXinYLabelEditFrame->Edit, PianXinZLabelEditFrame->Edit, PianXinXLabelEditFrame->Edit},
        {PianXinZLabelEditFrame->Edit, ZhiLiangLabelEditFrame->Edit, PianXinYLabelEditFrame->Edit},
        {ZhiLiangLabelEditFrame->Edit, acceleration, PianXinZLabelEditFrame->Edit},
        {acceleration, YouXiaoXingChengLabelEditFrame->Edit, ZhiLiangLabelEditFrame->Edit},
        {YouXiaoXingChengLabelEditFrame->Edit, ZuiDaSuDuLabelEditFrame->Edit, acceleration},
        {ZuiDaSuDuLabelEditFrame->Edit, nullptr, YouXiaoXingChengLabelEditFrame->Edit},
    };
    for (const TMove &move : moves) {
        if (move.from != input)
            continue;
        // Focused as Tab focuses: the text is selected, so typing replaces the old value.
        if (QWidget *target = forward ? move.next : move.previous)
            target->setFocus(Qt::TabFocusReason);
        // The search ends at the first entry for the input, and an input that has no entry is left
        // alone.
        return;
    }
}

void TConfigFrame::JiaSuDuComboEditCanFocus()
{
    // Set on focus-in and used at the first left-button release, so the first click into the field
    // selects all of it, while later clicks only place the cursor.
    FIsGoSelectAll = true;
}

void TConfigFrame::JiaSuDuComboEditClick()
{
    if (!FIsGoSelectAll)
        return;
    JiaSuDuComboEdit->lineEdit()->selectAll();
    FIsGoSelectAll = false;
}

void TConfigFrame::CommitAcceleration()
{
    QLineEdit *edit = JiaSuDuComboEdit->lineEdit();
    const QString filtered = TLabelEditFrame::CommitFilter(edit->text());
    // The text is replaced only when the filter changes it, which avoids a needless textChanged
    // and a cursor reset.
    if (filtered != edit->text())
        edit->setText(filtered);
}

bool TConfigFrame::eventFilter(QObject *watched, QEvent *event)
{
    // Events are told apart by their source: the combo box itself, or its line edit.
    const bool acceleration = watched == JiaSuDuComboEdit;
    const bool accelerationEdit = JiaSuDuComboEdit && watched == JiaSuDuComboEdit->lineEdit();
    switch (event->type()) {
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter commits first, so the value is filtered before LabelEditFrameEditKeyDown moves the
        // focus away.
        if (acceleration && (key == Qt::Key_Return || key == Qt::Key_Enter))
            CommitAcceleration();
        // Navigation runs for every watched input, the acceleration field included, with the key
        // still delivered unless it is consumed below.
        LabelEditFrameEditKeyDown(watched, key);
        // Up and Down would otherwise step the acceleration through its presets and
        // overwrite what was typed; everywhere else the key goes on to the input.
        if (acceleration && (key == Qt::Key_Up || key == Qt::Key_Down))
            return true;
        break;
    }
    case QEvent::FocusIn:
        if (acceleration)
            JiaSuDuComboEditCanFocus();
        break;
    case QEvent::FocusOut:
        if (acceleration)
            CommitAcceleration();
        break;
    case QEvent::MouseButtonRelease:
        if (accelerationEdit && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
            JiaSuDuComboEditClick();
        break;
    case QEvent::Wheel:
        // The wheel never steps through the presets.
        if (acceleration || accelerationEdit) {
            event->accept();
            return true;
        }
        break;
    default:
        break;
    }
    // Everything not consumed above goes on to the watched input as usual.
    return QWidget::eventFilter(watched, event);
}

void TConfigFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A narrow page packs its rows so that both halves keep everything they show.
    const bool compact = width() < CompactBelowWidth;
    if (compact != FCompact) {
        FCompact = compact;
        ApplyWidths();
    }
    FitHalves();
}

void TConfigFrame::FitHalves()
{
    // The body's layout holds both halves, and the left half's stretch factor is set in it.
    auto *body = static_cast<QBoxLayout *>(LeftLayout->parentWidget()->layout());
    if (FCompact) {
        // Packed, the halves share the width evenly, neither below what its rows need.
        LeftLayout->setMinimumWidth(0);
        LeftLayout->setMaximumWidth(QWIDGETSIZE_MAX);
        body->setStretchFactor(LeftLayout, 1);
    } else {
        body->setStretchFactor(LeftLayout, 0);
        // Wide, the left half is fixed at half the page, so a 1200-pixel page gives it 600, and
        // with stretch 0 the right half takes the rest.
        LeftLayout->setFixedWidth(width() / 2);
    }
}

// --- Calculation -------------------------------------------------------------------------

void TConfigFrame::CaculateAllButtonClick()
{
    // The button never takes the focus, so the field being typed in keeps its text as
    // typed: it is committed first, as leaving the field would, so that what is sized is
    // what the field then shows ("20,5" is 20.5 kg, never 0 or 20).
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>())
        row->CommitText();
    // The acceleration field is not an edit row, so it is committed separately.
    CommitAcceleration();
    // Check, copy, calculate: each step that fails has already shown its message and ends the
    // click.
    if (!CheckInputs())
        return;
    if (!CopyInputsToRecord())
        return;
    QString errorMessage;
    // On success the top line goes back to the prompt; on failure it shows the calculation's own
    // message.
    if (FRecord.CaculateAllHtml(errorMessage))
        ShowPrompt();
    else
        ShowMessage(errorMessage);
}

bool TConfigFrame::CheckInputs()
{
    struct TCheck
    {
        bool failed;
        QString message;
        QWidget *focus;
        bool emptyField;
    };
    // isHidden() follows the page's own choice and does not depend on whether the page is on
    // screen.
    const bool fixedLeadShown = !DaoChengLabelEditFrame->isHidden();
    using enum TLoadCaseInput;
    // The first check that fails decides the outcome. With both the mass and the acceleration
    // empty, only the mass is reported, and only its field is focused.
    const TCheck checks[] = {
        {InstallPositionComboBox->currentIndex() < 0, MissingInputMessage(Position), nullptr, false},
        {IsEmpty(PianXinXLabelEditFrame), MissingInputMessage(PianXinX), PianXinXLabelEditFrame->Edit, true},
        {IsEmpty(PianXinYLabelEditFrame), MissingInputMessage(PianXinY), PianXinYLabelEditFrame->Edit, true},
        {IsEmpty(PianXinZLabelEditFrame), MissingInputMessage(PianXinZ), PianXinZLabelEditFrame->Edit, true},
        {IsEmpty(ZhiLiangLabelEditFrame), MissingInputMessage(ZhiLiang), ZhiLiangLabelEditFrame->Edit, true},
        {JiaSuDuComboEdit->currentText().trimmed().isEmpty(), MissingInputMessage(JiaSuDu), JiaSuDuComboEdit, false},
        // The fixed lead cannot take the focus, so the focus stays where it is.
        {fixedLeadShown && IsEmpty(DaoChengLabelEditFrame), LeadMissingMessage(), nullptr, true},
        {IsEmpty(YouXiaoXingChengLabelEditFrame), MissingInputMessage(YouXiaoXingCheng),
         YouXiaoXingChengLabelEditFrame->Edit, true},
        {IsEmpty(ZuiDaSuDuLabelEditFrame), MissingInputMessage(ZuiDaSuDu), ZuiDaSuDuLabelEditFrame->Edit, true},
        {JianSuBiComboBox->currentIndex() < 0, RatioMissingMessage(), nullptr, false},
    };
    for (const TCheck &check : checks) {
        if (!check.failed)
            continue;
        ShowMessage(check.message);
        if (check.focus)
            check.focus->setFocus(Qt::OtherFocusReason);
        // Only an empty field clears the record's last result, which a list with nothing chosen
        // leaves as it is.
        if (check.emptyField)
            FRecord.CaculateAllHtmlResult = false;
        return false;
    }
    return true;
}

bool TConfigFrame::CopyInputsToRecord()
{
    // A number beyond what a double holds (1e309, 309 digits, 1e-400) would be read as 0
    // and sized: it stops here with the calculation-error message, ready to be overtyped.
    QLineEdit *const numberFields[] = {PianXinXLabelEditFrame->Edit,         PianXinYLabelEditFrame->Edit,
                                       PianXinZLabelEditFrame->Edit,         ZhiLiangLabelEditFrame->Edit,
                                       JiaSuDuComboEdit->lineEdit(),         DaoChengLabelEditFrame->Edit,
                                       YouXiaoXingChengLabelEditFrame->Edit, ZuiDaSuDuLabelEditFrame->Edit};
    for (QLineEdit *field : numberFields) {
        // Only fields shown on this page are tested, so the hidden fixed lead row is skipped while
        // the lead list is shown.
        if (field->isVisibleTo(this) && IsNumberOutOfRange(field->text())) {
            ShowMessage(TCaculate::BadFigureMessage());
            field->setFocus(Qt::OtherFocusReason);
            field->selectAll();
            return false;
        }
    }

    // The load case enters the record as a whole, as the command line's does, and only
    // once every field has been read.
    TLoadCase load;
    // CheckInputs has already made sure a position is chosen; value() would give a default-built
    // position for an index out of range.
    load.InstallPosition = FOfferedPositions.value(InstallPositionComboBox->currentIndex());
    load.PianXinX = NumberOf(PianXinXLabelEditFrame);
    load.PianXinY = NumberOf(PianXinYLabelEditFrame);
    load.PianXinZ = NumberOf(PianXinZLabelEditFrame);
    load.ZhiLiang = NumberOf(ZhiLiangLabelEditFrame);

    // The acceleration has no fallback: a text that is not a number stops here, before
    // anything is calculated, with the field ready to be overtyped.
    if (!ReadNumber(JiaSuDuComboEdit->currentText(), &load.JiaSuDu)) {
        ShowMessage(MissingInputMessage(TLoadCaseInput::JiaSuDu));
        JiaSuDuComboEdit->setFocus(Qt::OtherFocusReason);
        JiaSuDuComboEdit->lineEdit()->selectAll();
        return false;
    }

    const int sensors = XianWeiChuanGanQiComboBox->currentIndex();
    // A sensor list with nothing chosen counts as index 0.
    load.XianWeiChuanGanQi = sensors < 0 ? 0 : sensors;

    double lead = 0;
    // The lead comes from whichever form is shown. The fixed row reads as 0 if its text is not a
    // number, while a list text that is not a number stops the calculation.
    if (!DaoChengLabelEditFrame->isHidden()) {
        lead = NumberOf(DaoChengLabelEditFrame);
    } else if (!ReadNumber(DaochengComboBox->currentText(), &lead)) {
        ShowMessage(LeadMissingMessage());
        return false;
    }
    load.YouXiaoXingCheng = NumberOf(YouXiaoXingChengLabelEditFrame);

    // A model with one ratio (a screw drive: 1) takes it whatever the hidden list holds.
    const QList<double> ratios = FRecord.OfferedReductionRatios();
    // With no offered ratio the value is 1, and with one it is that ratio. Only with several is
    // the list read, and a text that is not a number stops here.
    double ratio = ratios.value(0, 1);
    if (ratios.size() > 1 && !ReadNumber(JianSuBiComboBox->currentText(), &ratio)) {
        ShowMessage(RatioMissingMessage());
        return false;
    }
    // The field takes mm/s and the record takes m/s; ShowLoadCase converts back through
    // EnteredSpeed.
    load.ZuiDaSuDu = SpeedInMetresPerSecond(NumberOf(ZuiDaSuDuLabelEditFrame));

    // The load case is copied as a whole; the lead and the ratio go into the record as separate
    // members after it.
    load.CopyTo(FRecord);
    FRecord.DaoCheng = lead;
    FRecord.JianSuBi = ratio;
    return true;
}

// --- A kept sizing ----------------------------------------------------------------------

TSizingInputs TConfigFrame::Inputs() const
{
    TSizingInputs inputs;
    // The chosen nodes A to E are kept as the path to the model being sized.
    inputs.Path = {FRecord.ACheckedNode, FRecord.BCheckedNode, FRecord.CCheckedNode, FRecord.DCheckedNode,
                   FRecord.ECheckedNode};
    TLoadCaseEntry &entry = inputs.Entry;
    const int position = InstallPositionComboBox->currentIndex();
    // The enum's value is stored, not the list index, and -1 when nothing is chosen; EnterLoadCase
    // maps it back with indexOf.
    entry.PositionIndex =
        position >= 0 && position < FOfferedPositions.size() ? static_cast<int>(FOfferedPositions.at(position)) : -1;
    // Fields are kept as the texts typed, not as numbers, so showing the entry again restores
    // exactly what the user saw.
    entry.PianXinX = PianXinXLabelEditFrame->Edit->text();
    entry.PianXinY = PianXinYLabelEditFrame->Edit->text();
    entry.PianXinZ = PianXinZLabelEditFrame->Edit->text();
    entry.ZhiLiang = ZhiLiangLabelEditFrame->Edit->text();
    entry.JiaSuDu = JiaSuDuComboEdit->currentText();
    entry.YouXiaoXingCheng = YouXiaoXingChengLabelEditFrame->Edit->text();
    entry.ZuiDaSuDu = ZuiDaSuDuLabelEditFrame->Edit->text();
    entry.SensorIndex = qMax(0, XianWeiChuanGanQiComboBox->currentIndex());
    // The lead text comes from whichever form is shown.
    inputs.DaoCheng =
        DaoChengLabelEditFrame->isHidden() ? DaochengComboBox->currentText() : DaoChengLabelEditFrame->Edit->text();
    // With the ratio row hidden, JianSuBi keeps its default, since the model then decides the
    // ratio.
    if (!JianSuBiLayout->isHidden())
        inputs.JianSuBi = JianSuBiComboBox->currentText();
    return inputs;
}

namespace {

// The text a user would type for a figure: plain decimals, as short as reads back exactly.
QString TypedText(double value)
{
    // Fixed notation with the shortest exact digits: 0.1 gives "0.1" and 1e-7 gives "0.0000001",
    // never an exponent.
    return QString::number(value, 'f', QLocale::FloatingPointShortest);
}

struct TShownFigure
{
    QLatin1StringView key; // as in the sizing file
    double value;
};

// The figures typed into fields; the lead and ratio are chosen from lists.
QList<TShownFigure> TypedFigures(const TSizing &sizing)
{
    QList<TShownFigure> figures;
    // Fields that belong to the model are skipped, as they are not typed.
    for (const TLoadCaseField &field : LoadCaseFields())
        if (!field.OfModel)
            figures.append({field.Key, field.Entered(sizing)});
    return figures;
}

} // namespace

bool TConfigFrame::CanShowLoadCase(const TSizing &sizing, QString &reason) const
{
    for (const TShownFigure &figure : TypedFigures(sizing)) {
        const QString text = TypedText(figure.value);
        double typed = 0;
        // A figure can be shown only if its text passes the commit filter unchanged and reads back
        // to exactly the same double. Otherwise the reason names the field's key and the value.
        if (TLabelEditFrame::CommitFilter(text) != text || !ReadNumber(text, &typed) || typed != figure.value) {
            reason = tr("“%1”的值 %2 无法在参数页输入（只能输入不带符号的十进制数）。")
                         .arg(QString(figure.key), FormatRoundTrip(figure.value));
            return false;
        }
    }
    return true;
}

void TConfigFrame::ShowLoadCase(const TSizing &sizing)
{
    const TLoadCase &loadCase = sizing.LoadCase;
    TLoadCaseEntry entry;
    // The stored position is the enum value, which EnterLoadCase looks up among the positions on
    // offer.
    entry.PositionIndex = static_cast<int>(loadCase.InstallPosition);
    entry.PianXinX = TypedText(loadCase.PianXinX);
    entry.PianXinY = TypedText(loadCase.PianXinY);
    entry.PianXinZ = TypedText(loadCase.PianXinZ);
    entry.ZhiLiang = TypedText(loadCase.ZhiLiang);
    entry.JiaSuDu = TypedText(loadCase.JiaSuDu);
    entry.YouXiaoXingCheng = TypedText(loadCase.YouXiaoXingCheng);
    // The speed is shown in the field's own unit, the reverse of SpeedInMetresPerSecond in
    // CopyInputsToRecord.
    entry.ZuiDaSuDu = TypedText(loadCase.EnteredSpeed());
    entry.SensorIndex = loadCase.XianWeiChuanGanQi;
    // The lead and the ratio travel separately, because they are chosen from lists and not typed.
    EnterLoadCase(entry, sizing.DaoCheng, sizing.JianSuBi);
}

// --- Top line ----------------------------------------------------------------------------

void TConfigFrame::ShowMessage(const QString &translatedText)
{
    // The label turns red at once. Restarting the animation then replays the fade from the prompt
    // colour, so a repeated message flashes again.
    TopLabel->setText(translatedText);
    SetTopLabelColour(MessageColour);
    TopLabelFontColorAnimation->stop();
    TopLabelFontColorAnimation->start();
}

void TConfigFrame::ShowPrompt()
{
    // Stopped first, so a fade still running cannot recolour the prompt.
    TopLabelFontColorAnimation->stop();
    TopLabel->setText(TranslateText(QStringLiteral("请输入参数")));
    SetTopLabelColour(PromptColour);
}

void TConfigFrame::SetTopLabelColour(const QColor &colour)
{
    SetTextColour(TopLabel, colour);
}

QColor TConfigFrame::TopLabelColour() const
{
    return TopLabel->palette().color(QPalette::WindowText);
}

// --- Language ----------------------------------------------------------------------------

void TConfigFrame::TranslateSelf()
{
    // Each input is paired with its caption label, the lists included, which have separate labels.
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>())
        NameAfterCaption(row->Edit, row->CaptionLabel);
    NameAfterCaption(InstallPositionComboBox, PositionLabel);
    NameAfterCaption(DaochengComboBox, DaochengLabel);
    NameAfterCaption(JiaSuDuComboEdit, JiaSuDuCaptionLabel);
    NameAfterCaption(JianSuBiComboBox, JianSuBiLabel);
    NameAfterCaption(XianWeiChuanGanQiComboBox, CountLabel);
}

void TConfigFrame::ApplyLanguageLayout(int languageIndex)
{
    // The language picks the column of the widths table in ApplyWidths, from 0 to 4.
    FLanguageColumn = LanguageLayoutColumn(languageIndex);
    ApplyWidths();
    FitHalves();
}

void TConfigFrame::ApplyWidths()
{
    // In a narrow window captions and units take only what their text needs, so that
    // both halves fit beside each other; in a wide one, the language's fixed columns.
    const int column = FLanguageColumn;
    for (TLabelEditFrame *row : findChildren<TLabelEditFrame *>()) {
        const bool offset =
            row == PianXinXLabelEditFrame || row == PianXinYLabelEditFrame || row == PianXinZLabelEditFrame;
        const int unitWidth = offset ? OffsetUnitWidth : UnitWidth;
        // Packed, a unit column may shrink to nothing; in both modes it never grows past its fixed
        // width.
        row->UnitLabel->setMinimumWidth(FCompact ? 0 : unitWidth);
        row->UnitLabel->setMaximumWidth(unitWidth);
        if (offset)
            SetFittingWidth(row->CaptionLabel, FCompact ? 0 : OffsetCaptionWidth);
        // A packed page lowers the edits' minimum width too, so that both halves fit.
        row->Edit->setMinimumWidth(FCompact ? TLabelEditFrame::PackedEditMinimumWidth
                                            : TLabelEditFrame::EditMinimumWidth);
    }
    for (QLabel *unit : {DaochengUnitLabel, JiaSuDuUnitLabel}) {
        unit->setMinimumWidth(FCompact ? 0 : UnitWidth);
        unit->setMaximumWidth(UnitWidth);
    }
    struct TWidths
    {
        QLabel *label;
        int widths[5];
    };
    // One width per language column: in column 3 the maximum speed and ratio captions get 170, and
    // the others get 120.
    const TWidths table[] = {
        {PositionLabel, {73, 120, 120, 120, 80}},
        {YouXiaoXingChengLabelEditFrame->CaptionLabel, {90, 120, 120, 120, 120}},
        {ZuiDaSuDuLabelEditFrame->CaptionLabel, {90, 120, 120, 170, 170}},
        {DaoChengLabelEditFrame->CaptionLabel, {90, 120, 120, 120, 120}},
        {ZhiLiangLabelEditFrame->CaptionLabel, {90, 120, 120, 120, 120}},
        {JiaSuDuCaptionLabel, {90, 120, 120, 120, 120}},
        {DaochengLabel, {90, 120, 120, 120, 120}},
        {JianSuBiLabel, {90, 120, 120, 170, 170}},
        {CountLabel, {90, 120, 120, 120, 120}},
    };
    for (const TWidths &row : table)
        SetFittingWidth(row.label, FCompact ? 0 : row.widths[column]);
    // Captions of one group share one width, so that their inputs line up.
    const QList<QList<QLabel *>> groups = {
        {ZhiLiangLabelEditFrame->CaptionLabel, DaoChengLabelEditFrame->CaptionLabel, DaochengLabel, JiaSuDuCaptionLabel,
         YouXiaoXingChengLabelEditFrame->CaptionLabel},
        {JianSuBiLabel, ZuiDaSuDuLabelEditFrame->CaptionLabel},
    };
    for (const QList<QLabel *> &group : groups) {
        int widest = 0;
        // Each group takes the widest width just set. Captions of 90, 90 and 120 become 120 each.
        for (QLabel *label : group)
            widest = qMax(widest, label->width());
        for (QLabel *label : group)
            label->setFixedWidth(widest);
    }
    // The lists are fitted once FCompact and the caption widths are final.
    FitListsToItems();
    // The position list keeps room for its longest item beside a caption that grew; packed,
    // the column is as wide as the caption and the list ask, whenever the list's items change.
    PosistionLayout->parentWidget()->layout()->setSpacing(FCompact ? PackedSpacing : PositionGroupSpacing);
    // Packed, the caption stands above its list: beside it, the longer captions and
    // positions of some languages need more than half of a narrow page.
    FPositionRow->setDirection(FCompact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // Packed, the caption stands above its list, left-aligned; beside it, it is right-aligned
    // toward the list.
    PositionLabel->setAlignment((FCompact ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    if (FCompact) {
        PosistionLayout->setMinimumWidth(0);
        PosistionLayout->setMaximumWidth(QWIDGETSIZE_MAX);
        return;
    }
    // Wide, the column is 153 for language column 0 and 220 otherwise, grown to fit the caption,
    // the row's 4-pixel spacing and the list. A caption of 120 and a list of 150 give 274.
    const int positionWidth = column == 0 ? 153 : 220;
    const int listWidth =
        qMax(InstallPositionComboBox->sizeHint().width(), InstallPositionComboBox->minimumSizeHint().width());
    PosistionLayout->setFixedWidth(qMax(positionWidth, PositionLabel->width() + 4 + listWidth));
}

void TConfigFrame::FitListsToItems()
{
    for (QComboBox *list : {InstallPositionComboBox, DaochengComboBox, JianSuBiComboBox, XianWeiChuanGanQiComboBox}) {
        int longestItem = 0;
        for (int i = 0; i < list->count(); ++i)
            longestItem = qMax(longestItem, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        // Packed, each list is kept at least as wide as its longest item plus the chrome, so 100
        // pixels of text give 144; wide, the layout decides.
        list->setMinimumWidth(FCompact ? longestItem + ListChromeWidth : 0);
    }
}

// --- A load case entered elsewhere ----------------------------------------------------------

void TConfigFrame::EnterMove(double accel, double speed)
{
    // The fields take decimals with a full stop, never an exponent.
    JiaSuDuComboEdit->setEditText(FormatGeneral(accel, QLatin1Char('.')));
    // Both fields get the same formatting, so a move entered from elsewhere reads like typed text.
    ZuiDaSuDuLabelEditFrame->Edit->setText(FormatGeneral(speed, QLatin1Char('.')));
}

void TConfigFrame::EnterLoadCase(const TLoadCaseEntry &entry, double lead, double ratio)
{
    // A series fixed to one mounting offers only that one, already chosen.
    if (InstallPositionComboBox->isEnabled()) {
        const std::optional<TInstallPosition> position = entry.Position();
        // If the entry's position is not among those on offer, indexOf gives -1 and nothing is
        // chosen.
        InstallPositionComboBox->setCurrentIndex(position ? FOfferedPositions.indexOf(*position) : -1);
    }
    PianXinXLabelEditFrame->Edit->setText(entry.PianXinX);
    PianXinYLabelEditFrame->Edit->setText(entry.PianXinY);
    PianXinZLabelEditFrame->Edit->setText(entry.PianXinZ);
    ZhiLiangLabelEditFrame->Edit->setText(entry.ZhiLiang);
    // Setting the text in code leaves isModified() false, so the acceleration is filtered at once.
    JiaSuDuComboEdit->setEditText(entry.JiaSuDu);
    YouXiaoXingChengLabelEditFrame->Edit->setText(entry.YouXiaoXingCheng);
    ZuiDaSuDuLabelEditFrame->Edit->setText(entry.ZuiDaSuDu);
    // The sensor index is chosen directly, the reverse of CopyInputsToRecord, which stores the
    // index as the value.
    XianWeiChuanGanQiComboBox->setCurrentIndex(entry.SensorIndex);

    auto choose = [](QComboBox *list, double value) {
        for (int i = 0; i < list->count(); ++i) {
            double item = 0;
            // Items are matched by number, not text, so "2" and "2.0" both match 2. With no match,
            // the current choice stays.
            if (ReadNumber(list->itemText(i), &item) && item == value) {
                list->setCurrentIndex(i);
                return;
            }
        }
    };
    // Only a list that is shown is set; the fixed lead row keeps the model's value from
    // PrepareForModel.
    if (!DaoChengLayout->isHidden())
        choose(DaochengComboBox, lead);
    if (!JianSuBiLayout->isHidden())
        choose(JianSuBiComboBox, ratio);
}

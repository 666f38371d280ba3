// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/InstallPosition.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QBoxLayout;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QVariantAnimation;
class TCaculate;
class TLabelEditFrame;
class TPictureBox;
struct TLoadCaseEntry;
struct TSizing;
struct TSizingInputs;

// The parameter page: the load case for the chosen model. The controls are the state;
// the record receives the values only when "计算" is pressed.
class TConfigFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TConfigFrame(TCaculate &record, QWidget *parent = nullptr);
    ~TConfigFrame() override;

    // --- Top bar ------------------------------------------------------------------------
    QPushButton *PreSetupButton = nullptr;    // "上一步"
    QLabel *TopLabel = nullptr;               // "请输入参数", or the message of the last check
    QPushButton *CaculateAllButton = nullptr; // "计算"
    QVariantAnimation *TopLabelFontColorAnimation = nullptr;

    // --- Left half: body load -----------------------------------------------------------
    QWidget *LeftLayout = nullptr;
    QWidget *PosistionLayout = nullptr;
    QLabel *PositionLabel = nullptr; // "负载位置："
    QComboBox *InstallPositionComboBox = nullptr;
    TPictureBox *InstallPositionImage = nullptr;
    TLabelEditFrame *PianXinXLabelEditFrame = nullptr;
    TLabelEditFrame *PianXinYLabelEditFrame = nullptr;
    TLabelEditFrame *PianXinZLabelEditFrame = nullptr;
    TLabelEditFrame *ZhiLiangLabelEditFrame = nullptr;
    TLabelEditFrame *DaoChengLabelEditFrame = nullptr; // the model's one lead, read-only
    QWidget *DaoChengLayout = nullptr;                 // the model's leads to choose from
    QLabel *DaochengLabel = nullptr;
    QComboBox *DaochengComboBox = nullptr;
    QLabel *DaochengUnitLabel = nullptr;
    QWidget *JiaSuDuLayout = nullptr;
    QLabel *JiaSuDuCaptionLabel = nullptr;
    QComboBox *JiaSuDuComboEdit = nullptr; // typed or chosen from the presets
    QLabel *JiaSuDuUnitLabel = nullptr;
    TLabelEditFrame *YouXiaoXingChengLabelEditFrame = nullptr;

    // --- Right half: motor drive, limit sensors -----------------------------------------
    QWidget *RightLayout = nullptr;
    QWidget *JianSuBiLayout = nullptr; // belt drives only
    QLabel *JianSuBiLabel = nullptr;
    QComboBox *JianSuBiComboBox = nullptr;
    TLabelEditFrame *ZuiDaSuDuLabelEditFrame = nullptr;
    QLabel *CountLabel = nullptr;
    QComboBox *XianWeiChuanGanQiComboBox = nullptr;

    // Adapts leads, acceleration presets, ratio, positions and the stroke limit to the
    // model the record holds.
    void PrepareForModel();
    // Checks and copies the inputs into the record and runs the calculation.
    void CaculateAllButtonClick();
    // Fills the inputs of a prepared page as the user would type and choose them: the
    // entry's texts, and the lead and ratio of the lists (a ratio only where it is shown).
    void EnterLoadCase(const TLoadCaseEntry &entry, double lead, double ratio);
    // Types an acceleration (m/s²) and a maximum speed (mm/s) into their fields.
    void EnterMove(double accel, double speed);
    // Whether every figure of the sizing can be typed into its field as it is (the fields
    // take unsigned decimals only); when not, `reason` names the first that cannot.
    bool CanShowLoadCase(const TSizing &sizing, QString &reason) const;
    // Fills the inputs with the sizing's load case, as the user would type and choose it;
    // the page must have been prepared for the sizing's model.
    void ShowLoadCase(const TSizing &sizing);
    // What the page shows: the record's model, the load case as typed, the lead and ratio.
    TSizingInputs Inputs() const;
    // Shows a message in the page's top line, in red, as its own checks do.
    void ShowMessage(const QString &translatedText);
    void PreSetupButtonClick() {}
    // Names every input after its caption in the language shown (the captions themselves
    // are translated by the language switch's walk).
    void TranslateSelf();
    // Widths that depend on the language; index of the language selector, -1 for none.
    void ApplyLanguageLayout(int languageIndex);

    // The colour the top line is drawn in right now.
    QColor TopLabelColour() const;

signals:
    // An input changed, by the user or by the program.
    void InputsEdited();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildTopBar();
    // Each piece is made under its final parent: moving a styled subtree restyles all of it.
    QWidget *BuildLeftHalf(QWidget *parent);
    QWidget *BuildRightHalf(QWidget *parent);
    QGroupBox *BuildInstallPositionGroup(QWidget *parent);
    QGroupBox *BuildSystemParameterGroup(QWidget *parent);
    QWidget *BuildAccelerationRow(QWidget *parent);
    void FillDebugValues();
    void AttachContextMenus();
    // Caption, unit and position-column widths for the language and the page's width.
    void ApplyWidths();
    // Packed, each list is still as wide as its longest item.
    void FitListsToItems();
    // The left half: half the page; packed, an even share but never less than its rows need.
    void FitHalves();

    void InstallPositionComboBoxChange();
    // Moves the focus between the inputs on Enter, Down and Up.
    void LabelEditFrameEditKeyDown(QObject *input, int key);
    void JiaSuDuComboEditCanFocus();
    void JiaSuDuComboEditClick();
    void CommitAcceleration();

    bool CheckInputs();
    bool CopyInputsToRecord();
    void ShowPrompt();
    void SetTopLabelColour(const QColor &colour);
    void ShowInstallationDrawing(const QString &pictureName);

    TCaculate &FRecord;
    bool FIsGoSelectAll = false;
    QList<TInstallPosition> FOfferedPositions; // of the chosen model, as the position list shows them
    QBoxLayout *FPositionRow = nullptr;        // the position's caption and list
    int FLanguageColumn = 0;
    bool FCompact = false;
};

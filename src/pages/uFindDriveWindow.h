// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/Recommend.h"
#include "pages/uLoadCaseEntry.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QTableView;
class TFoundConfigurationFilter;
class TFoundConfigurationModel;
class TLabelEditFrame;

// Finding a drive for a load case without a model: the load case in the same fields as
// the parameter page, and below it what carries it, ranked as the recommender ranks it
// (by default each model once with its best lead and ratio), in a table that follows each
// committed field at once. A click on a ranked column's header ranks by it. Choosing a row
// (double-click or Enter) hands it on and closes the window.
class TFindDriveWindow : public QDialog
{
    Q_OBJECT

public:
    // The catalog must be the selection page's: the paths found are its nodes.
    explicit TFindDriveWindow(const TCatalog &catalog, QWidget *parent = nullptr);
    ~TFindDriveWindow() override;

    // What the user chose: the configuration and the load case as typed.
    struct TChoice
    {
        TCatalogPath Path; // the first exit or motor direction of the row
        double DaoCheng = 0;
        double JianSuBi = 1;
        TLoadCaseEntry Entry;
    };

    QComboBox *InstallPositionComboBox = nullptr;
    TLabelEditFrame *PianXinXLabelEditFrame = nullptr;
    TLabelEditFrame *PianXinYLabelEditFrame = nullptr;
    TLabelEditFrame *PianXinZLabelEditFrame = nullptr;
    TLabelEditFrame *ZhiLiangLabelEditFrame = nullptr;
    TLabelEditFrame *JiaSuDuLabelEditFrame = nullptr;
    TLabelEditFrame *YouXiaoXingChengLabelEditFrame = nullptr;
    TLabelEditFrame *ZuiDaSuDuLabelEditFrame = nullptr;
    QComboBox *XianWeiChuanGanQiComboBox = nullptr;
    QComboBox *DriveTypeComboBox = nullptr; // filter: all, or one drive type
    QCheckBox *EveryLeadCheckBox = nullptr; // every lead and ratio, not each model's best
    QCheckBox *ShowFailingCheckBox = nullptr;
    QComboBox *SortComboBox = nullptr; // the recommender's sort keys
    QLabel *CountLabel = nullptr;      // how many pass, or what is missing, or what fails
    QTableView *ResultView = nullptr;
    TFoundConfigurationModel *Model = nullptr;
    TFoundConfigurationFilter *Filter = nullptr;

    TLoadCaseEntry Entry() const;
    // Fills the form with a load case, as typed on the parameter page, and answers it.
    void ShowEntry(const TLoadCaseEntry &entry);
    // Sizes the load case of the fields on every configuration and shows the answer; a
    // commit that changed nothing leaves the table as it is.
    void Refresh();
    // Every text in the current language (the rows' texts too). `takeFont`, where given,
    // hands the window the language's interface font first.
    void TranslateSelf(const std::function<void()> &takeFont = {});
    // The row of the view, or false.
    bool ChoiceAt(int viewRow, TChoice &choice) const;
    // The key the table is ranked by.
    TRecommender::TSortKey SortKey() const;

signals:
    void ConfigurationChosen(const TFindDriveWindow::TChoice &choice);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *BuildLoadCaseForm();
    QWidget *BuildFilterRow();
    void SetTexts();
    void FitCaptions();
    void ShowRows();
    void ShowSortIndicator();
    void SortByColumn(int column);
    void FitColumns();
    void SetColumnWidths();
    int ContentWidth(int column) const; // of the header and the widest cells shown
    int CellWidth(int column) const;    // of the widest cells shown
    void ForgetCellWidths(int first, int last);
    void ShowCount();
    void ChooseRow(const QModelIndex &viewIndex);

    TRecommender FRecommender;
    QStringList FDriveTypes; // catalog captions of the drive types, in catalog order
    TRecommender::TSweep FSweep;
    TLoadCase FLoadCase;                       // of the sweep
    std::optional<TLoadCaseEntry> FShownEntry; // the entry the table answers
    bool FComplete = false;
    QString FMessage; // what is missing, while the load case is incomplete
    // Each column's widest cell as measured in FCellFont, -1 where not measured since its
    // texts changed: a language switch rewords a few columns and leaves the figures.
    mutable QList<int> FCellWidths;
    mutable QFont FCellFont;
    bool FTakingFont = false; // the font of a language switch arrives before its texts
};

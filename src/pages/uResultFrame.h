// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QWidget>

#include <memory>

class QDateTime;
class QPushButton;
class QVBoxLayout;
class TCaculate;
class TCalculationSheetWindow;
class TMarginsBox;
class TPictureBox;
class TUserDialogs;

// The result page: the HTML report beside the product rendering, and the export of the
// Word report.
class TResultFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TResultFrame(TCaculate &record, QWidget *parent = nullptr);
    ~TResultFrame() override;

    QPushButton *PreSetupButton = nullptr;     // "上一步"
    QPushButton *ExportReportButton = nullptr; // "导出报告"
    QPushButton *DataGraphsButton = nullptr;   // "数据分析图"
    // Beyond the language tables: keep the sizing as a file, and the report as a PDF.
    QPushButton *SaveSizingButton = nullptr;
    QPushButton *ExportPdfButton = nullptr;
    // Opens the calculation sheet of the sizing shown: every figure with its formula.
    QPushButton *CalculationButton = nullptr;
    QWidget *TopLayout = nullptr;        // the button bar
    QWidget *ResultRectangleA = nullptr; // "(A)详细报告"
    QWidget *ResultRectangleB = nullptr; // "(B)预览图"
    // The report view is created on first use, not at start-up; null until then. Where
    // the browser cannot be loaded it is a message saying so, in place of the report.
    QWidget *WebBrowser = nullptr;
    TPictureBox *ThDImage = nullptr; // the rendering, hidden until the first successful calculation
    // Under the rendering: the margins of the configuration, hidden until the first
    // successful calculation. Not part of the reports.
    TMarginsBox *MarginsBox = nullptr;
    // Under the margins, beyond the language tables: the operating window of the sizing.
    QPushButton *OperatingWindowButton = nullptr;

    void LoadReport(const QString &html);
    // Makes the report view and brings its browser up on an empty page, so that the first
    // report shows without that wait. Does nothing once the view exists.
    void PrepareReportView();
    void SetReportVisible(bool visible);
    // Shows or hides "数据分析图"; when shown it is the rightmost button of the bar.
    void SetDataGraphsButtonShown(bool shown);
    // Shows the built-in rendering of the configured product.
    void ShowRendering(const QString &pictureName);
    // Shows the margins of the configuration the record holds (sized).
    void ShowMargins();

    // The calculation sheet of the record's sizing in its own window; while the window is
    // open it follows every new report and the language switch.
    void ShowCalculationSheet();
    TCalculationSheetWindow *CalculationSheetWindow() const { return FSheetWindow; }

    // Rebuilds the Word report and saves it where the user chooses.
    void ExportReportButtonClick();
    void PreSetupButtonClick() {}
    void DataGraphsButtonClick() {}
    // Re-runs the calculation so that the report is shown in the new language.
    void TranslateSelf();
    // The texts of the buttons beyond the language tables, and their widths.
    void TranslateOwnTexts();
    void ApplyLanguageLayout(int languageIndex);

    // Puts other dialogs in place of the toolkit's (tests script them).
    void SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs);
    // ProductTitle + " Design Report" + " yyyy-mm-dd hhnnss".
    static QString SuggestedReportFileName(const QDateTime &now);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void BuildTopBar();
    QWidget *BuildReportHalf(QWidget *parent);
    QWidget *BuildRenderingHalf(QWidget *parent);
    QWidget *EnsureWebBrowser();
    void RefreshCalculationSheet();

    TCaculate &FRecord;
    std::unique_ptr<TUserDialogs> FDialogs;
    QVBoxLayout *FReportLayout = nullptr;
    TCalculationSheetWindow *FSheetWindow = nullptr; // made at the first click
    bool FReportVisible = true;
};

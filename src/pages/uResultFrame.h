#pragma once

#include <QWidget>

class QPushButton;
class TCaculate;

// The result page: the HTML report beside the product rendering, and the export.
class TResultFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TResultFrame(TCaculate &record, QWidget *parent = nullptr);

    QPushButton *PreSetupButton = nullptr;     // "上一步"
    QPushButton *ExportReportButton = nullptr; // "导出报告"
    QPushButton *DataGraphsButton = nullptr;   // "数据分析图"
    QWidget *TopLayout = nullptr;              // the button bar

    // The report view is created on first use, not at start-up.
    void LoadReport(const QString &html);
    void SetReportVisible(bool visible);
    // Shows or hides "数据分析图"; when shown it is the rightmost button of the bar.
    void SetDataGraphsButtonShown(bool shown);
    // Shows the built-in rendering of the configured product.
    void ShowRendering(const QString &pictureName);

    void PreSetupButtonClick() {}
    void DataGraphsButtonClick() {}
    // Re-runs the calculation so that the report is shown in the new language.
    void TranslateSelf();
    void ApplyLanguageLayout(int languageIndex);

private:
    TCaculate &FRecord;
};

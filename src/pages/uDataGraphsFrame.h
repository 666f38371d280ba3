#pragma once

#include <QWidget>

class QPushButton;
class TCaculate;

// The chart page: speed and acceleration over one stroke.
class TDataGraphsFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TDataGraphsFrame(TCaculate &record, QWidget *parent = nullptr);

    QPushButton *PreSetupButton = nullptr; // "上一步"

    // Rebuilds the chart from the record's last results.
    void GenerateGraphs();
    void SetChartVisible(bool visible);
    void PreSetupButtonClick() {}
    void TranslateSelf() {}

private:
    TCaculate &FRecord;
};

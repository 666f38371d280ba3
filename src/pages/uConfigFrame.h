#pragma once

#include <QWidget>

class QPushButton;
class TCaculate;

// The parameter page: the load case for the chosen model.
class TConfigFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TConfigFrame(TCaculate &record, QWidget *parent = nullptr);

    QPushButton *PreSetupButton = nullptr;    // "上一步"
    QPushButton *CaculateAllButton = nullptr; // "计算"

    // Adapts leads, acceleration presets, ratio, positions and the stroke limit to the model.
    void PrepareForModel();
    // Checks and copies the inputs into the record and runs the calculation.
    void CaculateAllButtonClick();
    void PreSetupButtonClick() {}
    void TranslateSelf() {}
    // Widths that depend on the language; index of the language selector, -1 for none.
    void ApplyLanguageLayout(int languageIndex);

private:
    TCaculate &FRecord;
};

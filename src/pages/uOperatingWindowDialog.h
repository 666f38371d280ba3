// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TCaculate;
class TOperatingWindowChart;

// The operating window of the sizing on the result page, in a window of its own: the
// chart, the fastest move in words with the button that takes it, and the chart's saving
// and copying. A move chosen here goes to the parameter page and is sized again.
class TOperatingWindowDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TOperatingWindowDialog(QWidget *parent = nullptr);

    QLabel *FastestLabel = nullptr;       // the fastest move, or that none passes
    QPushButton *FastestButton = nullptr; // sizes again at the fastest move
    QPushButton *SaveButton = nullptr;    // the chart as PNG or SVG
    TOperatingWindowChart *Chart = nullptr;

    // Shows the window of the record's sizing (the last successful one).
    void ShowSizing(const TCaculate &record);
    // Every text in the current language.
    void TranslateSelf();
    // The picture's title: the window's name and the model.
    QString PictureTitle() const;
    // Puts the chart on the clipboard, as a picture and as SVG.
    void CopyChart() const;

signals:
    // Acceleration (m/s²) and maximum speed (mm/s) to enter and size.
    void MoveChosen(double accel, double speed);
    void SaveRequested();

private:
    void ShowFastest();

    QString FDesignation;
};

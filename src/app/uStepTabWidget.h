// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QTabWidget>

class TStepTabBar;

// The tab control of the four steps. Pages change only through the page buttons, so
// the keyboard shortcuts of a tab control are switched off as well as the mouse.
class TStepTabWidget : public QTabWidget
{
    Q_OBJECT

public:
    explicit TStepTabWidget(QWidget *parent = nullptr);

    TStepTabBar *StepTabBar() const { return FTabBar; }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The headers share the full width, whatever width the tab control would give them.
    void StretchTabBar();

    TStepTabBar *FTabBar;
};

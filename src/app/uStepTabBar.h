// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QTabBar>

// The step headers of the wizard: stretched over the full width, 36 high, drawn flat.
// They only show where the user is; the mouse and the keyboard cannot change the step.
class TStepTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TStepTabBar(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The font a header is drawn with: the bar's, bold for the current step, smaller where
    // the header would not fit its share of the width.
    QFont TabFont(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    void paintEvent(QPaintEvent *event) override;
};

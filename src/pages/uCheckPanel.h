// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QWidget>

// The check mark of a selection tile: an accent frame round the tile and a corner
// badge with a tick. It ignores the mouse; its opacity can hide the mark entirely.
class TCheckPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TCheckPanel(QWidget *parent = nullptr);

    double Opacity() const { return FOpacity; }
    void SetOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double FOpacity = 1.0;
};

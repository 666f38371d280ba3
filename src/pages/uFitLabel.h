// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QLabel>

// A one-line caption that never shows clipped: when its text is wider than the label it
// breaks into lines where the height allows, else it is drawn in a smaller size until it
// fits. The label's own font stays as set; only the drawing adapts.
class TFitLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TFitLabel(const QString &text = QString(), QWidget *parent = nullptr);

    // The font the text is drawn with at the current size.
    QFont FittedFont(bool *wrapped = nullptr) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool Fits(const QFont &font, bool wrap) const;
};

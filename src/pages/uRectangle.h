// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle with a one-unit border on any of its sides, and an opacity the
// hover fades animate. The banner, the title bars and the status bar are made of it.
class TRectangle : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(double Opacity READ Opacity WRITE SetOpacity)

public:
    enum class TSide { None = 0, Left = 1, Top = 2, Right = 4, Bottom = 8 };
    Q_DECLARE_FLAGS(TSides, TSide)

    explicit TRectangle(QWidget *parent = nullptr, QColor fill = Qt::white);

    void SetFill(QColor fill);
    void SetBorder(TSides sides, QColor colour);
    double Opacity() const { return FOpacity; }
    void SetOpacity(double opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor FFill;
    QColor FBorder;
    TSides FSides = TSide::None;
    double FOpacity = 1.0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TRectangle::TSides)

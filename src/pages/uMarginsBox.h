// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/Margins.h"

#include <QFrame>

class QLabel;

// The margins of the configuration on the result page: how far mass, acceleration and
// maximum speed may each move, everything else unchanged, with every check passing.
// For a configuration that fails, the ranges that would make it pass.
class TMarginsBox : public QFrame
{
    Q_OBJECT

public:
    explicit TMarginsBox(QWidget *parent = nullptr);

    // Shows the margins of the record's configuration (sized) in the current language.
    void ShowMargins(const TCaculate &record);
    const TMargins &Margins() const { return FMargins; }

    QLabel *TitleLabel = nullptr;
    QLabel *MassLabel = nullptr;
    QLabel *AccelerationLabel = nullptr;
    QLabel *SpeedLabel = nullptr;

private:
    QString IntervalText(TMarginQuantity quantity, const QString &unit) const;

    TMargins FMargins;
};

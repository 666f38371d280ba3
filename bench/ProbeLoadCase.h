// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// The load case the desktop probes size, entered through the pages as a user enters it:
// KBF50, wide rail, motor MS; horizontal, 5 kg at Dz 10 mm, lead 10, 3 m/s², 300 mm at
// 500 mm/s, no limit sensors.

#include "app/uMain.h"
#include "app/uStepTabWidget.h"
#include "pages/uConfigFrame.h"
#include "pages/uItemFrame.h"
#include "pages/uLabelEditFrame.h"
#include "pages/uTypeFrame.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

inline bool ClickTile(TTypeFrame *page, const QString &caption)
{
    for (TItemFrame *tile : page->ItemFrames())
        if (tile->isVisible() && tile->Caption() == caption) {
            tile->FrameClick();
            return true;
        }
    return false;
}

// Picks the model, goes to the parameter page and fills it; "计算" is left to the caller.
inline bool EnterProbeLoadCase(TMainForm &form)
{
    for (const char *caption : {"单轨丝杆型", "KBF50", "加宽导轨", "MS"})
        if (!ClickTile(form.TypeFrame, QString::fromUtf8(caption)))
            return false;
    form.TypeFrame->NextStepButton->click();
    TConfigFrame *page = form.ConfigFrame;
    page->InstallPositionComboBox->setCurrentIndex(0);
    page->PianXinXLabelEditFrame->Edit->setText(QStringLiteral("0"));
    page->PianXinYLabelEditFrame->Edit->setText(QStringLiteral("0"));
    page->PianXinZLabelEditFrame->Edit->setText(QStringLiteral("10"));
    page->ZhiLiangLabelEditFrame->Edit->setText(QStringLiteral("5"));
    page->DaochengComboBox->setCurrentIndex(page->DaochengComboBox->findText(QStringLiteral("10")));
    page->JiaSuDuComboEdit->setEditText(QStringLiteral("3"));
    page->YouXiaoXingChengLabelEditFrame->Edit->setText(QStringLiteral("300"));
    page->ZuiDaSuDuLabelEditFrame->Edit->setText(QStringLiteral("500"));
    page->XianWeiChuanGanQiComboBox->setCurrentIndex(0);
    return form.TabControl->currentIndex() == 1;
}

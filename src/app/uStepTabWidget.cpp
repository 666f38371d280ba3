// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uStepTabWidget.h"

#include "app/uStepTabBar.h"

#include <QKeyEvent>

TStepTabWidget::TStepTabWidget(QWidget *parent)
    : QTabWidget(parent)
    , FTabBar(new TStepTabBar(this))
{
    setTabBar(FTabBar);
    setDocumentMode(true);
    setTabPosition(QTabWidget::North);
}

void TStepTabWidget::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+Tab, Ctrl+PgUp/PgDn and the like would switch pages: not here.
    event->ignore();
}

void TStepTabWidget::resizeEvent(QResizeEvent *event)
{
    QTabWidget::resizeEvent(event);
    // This runs after the base handler has laid out the bar at the width the tab control chooses;
    // run before it, the stretch would be undone by that layout.
    StretchTabBar();
}

void TStepTabWidget::showEvent(QShowEvent *event)
{
    QTabWidget::showEvent(event);
    StretchTabBar();
}

void TStepTabWidget::StretchTabBar()
{
    const QRect bar = FTabBar->geometry();
    // The geometry is set only when it differs, so a repeated resize or show leaves the bar alone.
    // The top and height stay as the tab control placed them.
    if (bar.left() != 0 || bar.width() != width())
        FTabBar->setGeometry(0, bar.top(), width(), bar.height());
}

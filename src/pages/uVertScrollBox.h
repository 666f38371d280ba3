// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QScrollArea>

// A vertical scroll box whose controls are docked to its top: the shown ones stack
// downwards without gaps, ordered by the vertical position each was last given, and
// take the full width.
class TVertScrollBox : public QScrollArea
{
    Q_OBJECT

public:
    explicit TVertScrollBox(QWidget *parent = nullptr);

    // The parent for the controls the box stacks.
    QWidget *Content() const { return FContent; }
    // Restacks the shown controls; call after showing, hiding or moving some.
    void Arrange();

protected:
    bool viewportEvent(QEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QWidget *FContent = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QTableView>

// A table that fills its grid lines instead of stroking them. The toolkit strokes each
// row's and column's line with a pen, pixel by pixel, which in a table of a few hundred
// cells costs as much as their backgrounds; a one-pixel-wide fill in the style's grid
// colour covers the same pixels with the same colour at a fraction of that. The cells
// keep their one-pixel gaps for the lines (the toolkit's own grid is set to no pen, not
// hidden). A grid colour that is not opaque is stroked as the toolkit strokes it.
class TGridTableView : public QTableView
{
    Q_OBJECT

public:
    explicit TGridTableView(QWidget *parent = nullptr);

    // The grid filled here (the default), or stroked by the toolkit in solid lines.
    void SetFilledGrid(bool filled);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void PaintGrid(QPaintEvent *event);
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uOperatingWindowDialog.h"

#include "common/NumberText.h"
#include "pages/uOperatingWindowChart.h"
#include "pages/uPageParts.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int ButtonMinimumWidth = 100;
} // namespace

TOperatingWindowDialog::TOperatingWindowDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("OperatingWindowDialog"));
    // The dialog's background is filled with white from its palette, to match the chart.
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 6, 8, 8);
    layout->setSpacing(4);

    auto *bar = new QHBoxLayout;
    bar->setSpacing(6);
    FastestLabel = new QLabel(this);
    FastestLabel->setObjectName(QStringLiteral("FastestLabel"));
    FastestLabel->setWordWrap(true);
    SetTextPixelSize(FastestLabel, 14);
    SetTextColour(FastestLabel, TextGrey);
    // Both buttons start without text. TranslateSelf sets their text and then their width.
    FastestButton = MakeToolButton(QString(), ButtonMinimumWidth, this);
    FastestButton->setObjectName(QStringLiteral("FastestButton"));
    SaveButton = MakeToolButton(QString(), ButtonMinimumWidth, this);
    SaveButton->setObjectName(QStringLiteral("SaveButton"));
    for (QPushButton *button : {FastestButton, SaveButton})
        button->setProperty(KeepTextProperty, true);
    bar->addWidget(FastestLabel, 1);
    bar->addWidget(FastestButton);
    bar->addWidget(SaveButton);
    layout->addLayout(bar);
    layout->addWidget(MakeHorizontalLine(this));

    Chart = new TOperatingWindowChart(this);
    layout->addWidget(Chart, 1);

    // A click on the chart is passed on unchanged as the dialog's own MoveChosen.
    connect(Chart, &TOperatingWindowChart::MoveChosen, this, &TOperatingWindowDialog::MoveChosen);
    connect(FastestButton, &QPushButton::clicked, this, [this] {
        // The button is enabled only when a fastest move exists, and this check covers a click
        // that arrives anyway.
        if (const std::optional<TMove> &fastest = Chart->Fastest())
            emit MoveChosen(fastest->Acceleration, fastest->Speed);
    });
    connect(SaveButton, &QPushButton::clicked, this, &TOperatingWindowDialog::SaveRequested);
    // Ctrl+C anywhere in the window copies the chart, as on the chart page.
    auto *copy = new QAction(this);
    copy->setShortcut(QKeySequence::Copy);
    connect(copy, &QAction::triggered, this, &TOperatingWindowDialog::CopyChart);
    addAction(copy);
    // Runs last, because it reads Chart and calls into it.
    TranslateSelf();
}

void TOperatingWindowDialog::ShowSizing(const TCaculate &record)
{
    // The designation is stored before TranslateSelf, so the window title and the picture titles
    // include the model.
    FDesignation = record.GetModelDesignation();
    Chart->ShowSizing(record);
    TranslateSelf();
}

void TOperatingWindowDialog::ShowFastest()
{
    const std::optional<TMove> &fastest = Chart->Fastest();
    FastestButton->setEnabled(fastest.has_value());
    // There are three cases: before any sizing the label is empty; with no passing move it says
    // so; otherwise it describes the fastest move. The button's enabled state is set first, in
    // every case.
    if (!Chart->HasSizing()) {
        FastestLabel->clear();
        return;
    }
    if (!fastest) {
        FastestLabel->setText(NoPassingMoveMessage());
        return;
    }
    FastestLabel->setText(tr("最快运动：加速度 %1 m/s²，最大速度 %2 mm/s，单行程时间 %3 s")
                              .arg(FormatGeneral(fastest->Acceleration), FormatGeneral(fastest->Speed),
                                   FormatRounded(3, fastest->StrokeTime)));
}

void TOperatingWindowDialog::TranslateSelf()
{
    setWindowTitle(PictureTitle());
    FastestButton->setText(tr("采用最快运动"));
    FastestButton->setToolTip(tr("以最快运动的加速度和最大速度重新计算"));
    SaveButton->setText(tr("保存图表"));
    SaveButton->setToolTip(tr("图表保存为PNG或SVG；Ctrl+C 复制"));
    // The widths are fitted after the texts are set, because the fit measures the current text.
    FitToolButtonWidth(FastestButton, ButtonMinimumWidth);
    FitToolButtonWidth(SaveButton, ButtonMinimumWidth);
    ShowFastest();
    Chart->TranslateSelf();
}

QString TOperatingWindowDialog::PictureTitle() const
{
    return FDesignation.isEmpty() ? tr("工作范围") : tr("工作范围") + QStringLiteral(" – ") + FDesignation;
}

void TOperatingWindowDialog::CopyChart() const
{
    // The clipboard takes ownership of the data. One copy offers both a bitmap and SVG, and the
    // pasting program picks the format it reads.
    auto *data = new QMimeData;
    data->setImageData(Chart->Image(PictureTitle()));
    data->setData(QStringLiteral("image/svg+xml"), Chart->Svg(PictureTitle()));
    QGuiApplication::clipboard()->setMimeData(data);
}

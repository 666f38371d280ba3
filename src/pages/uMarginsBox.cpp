// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uMarginsBox.h"

#include "common/NumberText.h"
#include "common/uDefVar.h"
#include "pages/uPageParts.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Every line wraps, is grey and uses the row text size. The title is made bold afterwards.
QLabel *MakeLine(const QString &objectName, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setProperty(KeepTextProperty, true);
    SetTextPixelSize(label, RowTextPixelSize);
    SetTextColour(label, TextGrey);
    return label;
}

} // namespace

TMarginsBox::TMarginsBox(QWidget *parent)
    : QFrame(parent)
{
    setObjectName(QStringLiteral("MarginsBox"));
    // The object-name selector confines the border to the box, so the labels inside take none.
    setStyleSheet(QStringLiteral("#MarginsBox { border: 1px solid #D7D7D7; border-radius: 3px; }"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 6, 10, 6);
    layout->setSpacing(2);
    TitleLabel = MakeLine(QStringLiteral("MarginsTitleLabel"), this);
    QFont bold = TitleLabel->font();
    bold.setBold(true);
    TitleLabel->setFont(bold);
    MassLabel = MakeLine(QStringLiteral("MassMarginLabel"), this);
    AccelerationLabel = MakeLine(QStringLiteral("AccelerationMarginLabel"), this);
    SpeedLabel = MakeLine(QStringLiteral("SpeedMarginLabel"), this);
    // Shown top to bottom: the title, then mass, acceleration and speed.
    for (QLabel *label : {TitleLabel, MassLabel, AccelerationLabel, SpeedLabel})
        layout->addWidget(label);
}

QString TMarginsBox::IntervalText(TMarginQuantity quantity, const QString &unit) const
{
    // Three outcomes: no interval means no value passes; an empty text means no limit within the
    // 1/1000 to 1000 range; otherwise the text and its unit are shown.
    const std::optional<TMarginInterval> &interval = FMargins.Of(quantity);
    if (!interval)
        return tr("无可通过的值");
    const QString text = MarginIntervalText(*interval, DecimalSeparator());
    if (text.isEmpty())
        return tr("在 1/1000 至 1000 倍范围内不受限");
    return text + QLatin1Char(' ') + unit;
}

void TMarginsBox::ShowMargins(const TCaculate &record)
{
    // FMargins must be set first, since IntervalText reads it for each line below.
    FMargins = FindMargins(record);
    // The title says whether the record already passes, or what each quantity would need so that
    // it passes.
    TitleLabel->setText(FMargins.Passing ? tr("余量：其他条件不变时，各项单独在以下范围内，全部校核均通过")
                                         : tr("要通过全部校核（其他条件不变，各项单独调整）："));
    MassLabel->setText(TranslateText(QStringLiteral("质量：")) + QLatin1Char(' ') +
                       IntervalText(TMarginQuantity::Mass, QStringLiteral("kg")));
    AccelerationLabel->setText(TranslateText(QStringLiteral("加速度：")) + QLatin1Char(' ') +
                               IntervalText(TMarginQuantity::Acceleration, QStringLiteral("m/s²")));
    SpeedLabel->setText(TranslateText(QStringLiteral("最大速度：")) + QLatin1Char(' ') +
                        IntervalText(TMarginQuantity::Speed, QStringLiteral("mm/s")));
}

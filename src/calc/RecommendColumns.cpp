// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/RecommendColumns.h"

#include "calc/ProductRules.h"
#include "common/NumberText.h"

#include <QtGlobal>

namespace {

using TText = std::optional<QString>;

// Every row has a lead, so this column never falls back to the none mark.
TText Lead(const TSizedConfiguration &row, const TLoadCase &)
{
    return FormatGeneral(row.DaoCheng);
}

// A screw drive has no reduction stage.
TText Ratio(const TSizedConfiguration &row, const TLoadCase &)
{
    // A belt drive is recognised from the captions of the row's path; a screw row shows the none
    // mark instead of the default ratio of 1 it still holds.
    if (!IsBeltDrive(ModelCaptionsOf(row.Path)))
        return std::nullopt;
    return FormatGeneral(row.JianSuBi);
}

// Absent when the sweep did not look for a fastest move or no acceleration and speed passed; the
// cell then shows the none mark.
TText FastestAcceleration(const TSizedConfiguration &row, const TLoadCase &)
{
    return row.Fastest ? TText(FormatGeneral(row.Fastest->Acceleration)) : std::nullopt;
}

TText FastestSpeed(const TSizedConfiguration &row, const TLoadCase &)
{
    return row.Fastest ? TText(FormatGeneral(row.Fastest->Speed)) : std::nullopt;
}

TText Usage(const TSizedConfiguration &row, const TLoadCase &)
{
    // Percent, to two decimals.
    return FormatRounded(2, row.BenTiFuZaiJiSuanJieGuo);
}

TText Torque(const TSizedConfiguration &row, const TLoadCase &)
{
    return FormatRounded(4, row.DianJiXuYaoNiuJu);
}

TText Power(const TSizedConfiguration &row, const TLoadCase &)
{
    // -1 marks a torque above every motor of the series, and also a refused row, which keeps the
    // default; this column does not need sizing, so both show the none mark.
    if (row.RecommendedMotorPower < 0)
        return std::nullopt;
    return QString::number(row.RecommendedMotorPower);
}

TText MotorSpeed(const TSizedConfiguration &row, const TLoadCase &)
{
    // Whole revolutions per minute.
    return FormatRounded(0, row.ZuiDaZhuanSu);
}

TText StrokeTime(const TSizedConfiguration &row, const TLoadCase &)
{
    return FormatRounded(3, row.YiGeXingChengShiJian);
}

TText FastestStrokeTime(const TSizedConfiguration &row, const TLoadCase &)
{
    return row.Fastest ? TText(FormatRounded(3, row.Fastest->StrokeTime)) : std::nullopt;
}

// The largest mass that passes, rounded down; beyond the searched limit the limit itself
// with ">".
TText MassMax(const TSizedConfiguration &row, const TLoadCase &loadCase)
{
    // No margin: not sized, no mass passes, or the sweep left margins out and FindMassMargins has
    // not filled them.
    if (!row.MassMargin)
        return std::nullopt;
    // No upper bound was found within the search, so the limit searched from the load case's mass
    // is shown after ">".
    if (!row.MassMargin->Max)
        return QLatin1Char('>') + FormatGeneral(MarginSearchLimit(loadCase.ZhiLiang, true));
    return FormatGeneral(ShownMarginBound(*row.MassMargin->Max, false));
}

} // namespace

std::span<const TRecommendColumn> RecommendColumns()
{
    // Built once on first call; being static, the returned span stays valid for the whole run.
    static const TRecommendColumn columns[] = {
        {"lead", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "导程"), "mm", false, false, Lead},
        {"ratio", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "减速比"), "", false, false, Ratio},
        {"accel", nullptr, "m/s²", false, true, FastestAcceleration},
        {"speed", nullptr, "mm/s", false, true, FastestSpeed},
        {"usage", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "使用率"), "%", true, false, Usage},
        {"torque", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "扭矩"), "N·m", true, false, Torque},
        // Not sized, no motor is recommended: the command line has always shown none.
        {"power", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "电机"), "W", false, false, Power},
        {"speed", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "转速"), "r/min", true, false, MotorSpeed},
        {"stroke", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "单行程"), "s", true, false, StrokeTime},
        {nullptr, QT_TRANSLATE_NOOP("TFoundConfigurationModel", "最快单行程"), "s", false, true, FastestStrokeTime},
        {"mass max", QT_TRANSLATE_NOOP("TFoundConfigurationModel", "最大质量"), "kg", true, false, MassMax},
    };
    return columns;
}

QString TRecommendColumn::Cell(const TSizedConfiguration &row, const TLoadCase &loadCase, const QString &noneMark) const
{
    // An empty cell for a refused row is distinct from the none mark, which means the sized row
    // has no such figure.
    if (NeedsSizing && !row.Sized)
        return {};
    return Text(row, loadCase).value_or(noneMark);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ModelDesignation.h"

#include "calc/ProductCaptions.h"
#include "calc/ProductRules.h"
#include "calc/uCaculate.h"
#include "common/uDefVar.h"

namespace {

// "-SG", "-WG", a slider count such as "-2P", or nothing.
QString RailSuffix(const QString &variant, const QString &series)
{
    if (variant == NoInputCaption)
        return {};
    if (variant == StandardRail)
        return QStringLiteral("-SG");
    if (variant == WideRail)
        return DesignationOmitsWideRail(series) ? QString() : QStringLiteral("-WG");
    return QLatin1Char('-') + variant.left(2);
}

// A paired series caption such as "NRE60/NRF60" names one rail kind on each side of the
// slash; a rail suffix picks the side that carries it and then goes away itself.
void FoldRailIntoSeries(QString &series, QString &suffix)
{
    const qsizetype slash = series.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return;
    const QString left = series.left(slash);
    if (suffix == QLatin1String("-SG")) {
        if (left.contains(QLatin1String("SG"))) {
            series = left;
        } else {
            series.remove(left);
            series.remove(QLatin1Char('/'));
        }
        suffix.clear();
    } else if (suffix == QLatin1String("-WG")) {
        if (left.contains(QLatin1String("WG")))
            series = left;
        else
            series.remove(left + QLatin1Char('/'));
        suffix.clear();
    }
}

} // namespace

QString FormatModelDesignation(const TDesignationInput &input)
{
    QString series = input.Series;
    QString rail = RailSuffix(input.Variant, series);
    FoldRailIntoSeries(series, rail);

    const QString exit = input.ShaftExit == NoInputCaption ? input.MotorDirection : input.ShaftExit;
    const QString stroke = FormatGeneral(input.YouXiaoXingCheng);
    const bool sliderCount = rail.contains(QLatin1Char('P'));

    // Series, then "-L" and the lead when the lead is a choice, then the stroke with a rail
    // suffix before it or a slider count after it, the exit code, and the sensor count.
    QString out = series;
    if (input.SeveralLeads)
        out += QStringLiteral("-L") + FormatGeneral(input.DaoCheng);
    if (sliderCount)
        out += QLatin1Char('-') + stroke + rail;
    else
        out += rail + QLatin1Char('-') + stroke;
    out += QLatin1Char('-') + exit;
    if (input.LimitSensors != 0)
        out += QStringLiteral("-P") + QString::number(input.LimitSensors);
    return out;
}

QString ModelDesignationOf(const TCaculate &record)
{
    TDesignationInput input;
    input.Series = GetNodeCaption(record.BCheckedNode);
    input.Variant = GetNodeCaption(record.CCheckedNode);
    input.ShaftExit = GetNodeCaption(record.DCheckedNode);
    input.MotorDirection = GetNodeCaption(record.ECheckedNode);
    input.DaoCheng = record.DaoCheng;
    input.YouXiaoXingCheng = record.YouXiaoXingCheng;
    input.LimitSensors = record.XianWeiChuanGanQi;
    input.SeveralLeads = record.HasSeveralLeads();
    return FormatModelDesignation(input);
}

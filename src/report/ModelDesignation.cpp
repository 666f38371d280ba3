// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ModelDesignation.h"

#include "calc/ProductCaptions.h"
#include "calc/ProductRules.h"
#include "calc/uCaculate.h"
#include "common/JoinedText.h"
#include "common/uDefVar.h"

#include <algorithm>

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

// The captions of the record's chosen path.
void EnterCaptions(const TCaculate &record, TDesignationInput &input)
{
    input.Series = GetNodeCaption(record.BCheckedNode);
    input.Variant = GetNodeCaption(record.CCheckedNode);
    input.ShaftExit = GetNodeCaption(record.DCheckedNode);
    input.MotorDirection = GetNodeCaption(record.ECheckedNode);
}

// The record's figures that go into the designation.
void EnterFigures(const TCaculate &record, TDesignationInput &input)
{
    input.DaoCheng = record.DaoCheng;
    input.YouXiaoXingCheng = record.YouXiaoXingCheng;
    input.LimitSensors = record.XianWeiChuanGanQi;
    input.SeveralLeads = record.HasSeveralLeads();
}

} // namespace

TModelDesignations::TModelPart TModelDesignations::ModelPartOf(const TDesignationInput &input)
{
    TModelPart part;
    part.Series = input.Series;
    part.Rail = RailSuffix(input.Variant, part.Series);
    FoldRailIntoSeries(part.Series, part.Rail);
    part.Exit = input.ShaftExit == NoInputCaption ? input.MotorDirection : input.ShaftExit;
    return part;
}

QString TModelDesignations::Designation(const TModelPart &model, const TDesignationInput &input)
{
    const QString stroke = FormatGeneral(input.YouXiaoXingCheng);
    const QString lead = input.SeveralLeads ? FormatGeneral(input.DaoCheng) : QString();
    const QString sensors = input.LimitSensors != 0 ? QString::number(input.LimitSensors) : QString();
    const bool sliderCount = model.Rail.contains(QLatin1Char('P'));
    const QStringView dash = u"-";

    // Series, then "-L" and the lead when the lead is a choice, then the stroke with a rail
    // suffix before it or a slider count after it, the exit code, and the sensor count.
    return JoinedText({
        model.Series,
        lead.isEmpty() ? QStringView() : u"-L",
        lead,
        sliderCount ? dash : QStringView(model.Rail),
        sliderCount ? QStringView(stroke) : dash,
        sliderCount ? QStringView(model.Rail) : QStringView(stroke),
        dash,
        model.Exit,
        sensors.isEmpty() ? QStringView() : u"-P",
        sensors,
    });
}

QString TModelDesignations::Of(const TCaculate &record)
{
    TDesignationInput input;
    EnterFigures(record, input);
    const auto matches = [&record](const TModel &model) {
        return model.Variant == record.CCheckedNode && model.Exit == record.DCheckedNode &&
               model.Direction == record.ECheckedNode && model.Series == record.BCheckedNode;
    };
    if (FLast >= FModels.size() || !matches(FModels[FLast])) {
        FLast = static_cast<std::size_t>(std::find_if(FModels.cbegin(), FModels.cend(), matches) - FModels.cbegin());
        if (FLast == FModels.size()) {
            EnterCaptions(record, input);
            FModels.push_back({record.BCheckedNode, record.CCheckedNode, record.DCheckedNode, record.ECheckedNode,
                               ModelPartOf(input)});
        }
    }
    return Designation(FModels[FLast].Part, input);
}

QString FormatModelDesignation(const TDesignationInput &input)
{
    return TModelDesignations::Designation(TModelDesignations::ModelPartOf(input), input);
}

QString ModelDesignationOf(const TCaculate &record)
{
    TDesignationInput input;
    EnterCaptions(record, input);
    EnterFigures(record, input);
    return FormatModelDesignation(input);
}

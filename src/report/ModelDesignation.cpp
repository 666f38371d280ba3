// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "report/ModelDesignation.h"

#include "calc/ProductCaptions.h"
#include "calc/ProductRules.h"
#include "calc/uCaculate.h"
#include "common/JoinedText.h"
#include "common/uDefVar.h"

namespace {

// "-SG", "-WG", a slider count such as "-2P", or nothing.
QString RailSuffix(const QString &variant, const QString &series)
{
    // No variant chosen at the rail or slider level gives no suffix, so the stroke then follows
    // the series directly.
    if (variant == NoInputCaption)
        return {};
    if (variant == StandardRail)
        return QStringLiteral("-SG");
    // Some series leave the wide rail out of their designation; for those the wide rail adds
    // nothing.
    if (variant == WideRail)
        return DesignationOmitsWideRail(series) ? QString() : QStringLiteral("-WG");
    // Any other variant is read as a slider count, and its first two characters follow a dash: a
    // caption starting "2P" gives "-2P".
    return QLatin1Char('-') + variant.left(2);
}

// A paired series caption such as "NRE60/NRF60" names one rail kind on each side of the
// slash; a rail suffix picks the side that carries it and then goes away itself.
void FoldRailIntoSeries(QString &series, QString &suffix)
{
    // A caption without a slash names a single rail kind and keeps both series and suffix
    // unchanged.
    const qsizetype slash = series.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return;
    const QString left = series.left(slash);
    // With "-SG", the left side is kept when it carries "SG"; otherwise the left side and the
    // slash are removed, so "AB/ASG" becomes "ASG".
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
        // A slider count or an empty suffix falls through both branches and stays, leaving the
        // paired caption whole.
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

// The record's figures that go into the designation, but whether the lead is named.
void EnterLoadFigures(const TCaculate &record, TDesignationInput &input)
{
    // The lead is always copied; whether it is printed depends on SeveralLeads, which each caller
    // sets from its own source.
    input.DaoCheng = record.DaoCheng;
    input.YouXiaoXingCheng = record.YouXiaoXingCheng;
    input.LimitSensors = record.XianWeiChuanGanQi;
}

void EnterFigures(const TCaculate &record, TDesignationInput &input)
{
    EnterLoadFigures(record, input);
    input.SeveralLeads = record.HasSeveralLeads();
}

bool SameFigures(const TDesignationInput &a, const TDesignationInput &b)
{
    // The leads are compared only when they are printed, so a new lead on a single-lead series
    // does not force new texts.
    return a.YouXiaoXingCheng == b.YouXiaoXingCheng && a.SeveralLeads == b.SeveralLeads &&
           (!a.SeveralLeads || a.DaoCheng == b.DaoCheng) && a.LimitSensors == b.LimitSensors;
}

} // namespace

TModelDesignations::TModelPart TModelDesignations::ModelPartOf(const TDesignationInput &input)
{
    TModelPart part;
    part.Series = input.Series;
    part.Rail = RailSuffix(input.Variant, part.Series);
    FoldRailIntoSeries(part.Series, part.Rail);
    // When the exit level offered no choice, the motor direction caption takes the exit code's
    // place.
    part.Exit = input.ShaftExit == NoInputCaption ? input.MotorDirection : input.ShaftExit;
    return part;
}

TModelDesignations::TFigureTexts TModelDesignations::FigureTextsOf(const TDesignationInput &input)
{
    // The stroke is always written; the lead only for a series with several leads, and the sensors
    // only when their count is not zero.
    return {FormatGeneral(input.YouXiaoXingCheng), input.SeveralLeads ? FormatGeneral(input.DaoCheng) : QString(),
            input.LimitSensors != 0 ? QString::number(input.LimitSensors) : QString()};
}

QString TModelDesignations::Designation(const TModelPart &model, const TFigureTexts &figures)
{
    // A rail part with 'P' is a slider count and goes after the stroke. For example, "KBF50", lead
    // "10", stroke "300", exit "MS" and two sensors give "KBF50-L10-300-MS-P2"; rail "-SG" gives
    // "…-SG-300-…", and rail "-2P" gives "…-300-2P-…".
    const bool sliderCount = model.Rail.contains(QLatin1Char('P'));
    const QStringView dash = u"-";

    // Series, then "-L" and the lead when the lead is a choice, then the stroke with a rail
    // suffix before it or a slider count after it, the exit code, and the sensor count.
    return JoinedText({
        model.Series,
        figures.Lead.isEmpty() ? QStringView() : u"-L",
        figures.Lead,
        sliderCount ? dash : QStringView(model.Rail),
        sliderCount ? QStringView(figures.Stroke) : dash,
        sliderCount ? QStringView(model.Rail) : QStringView(figures.Stroke),
        dash,
        model.Exit,
        figures.Sensors.isEmpty() ? QStringView() : u"-P",
        figures.Sensors,
    });
}

QString TModelDesignations::Of(const TCaculate &record)
{
    // Models are matched by their catalog nodes, not by their captions.
    const auto matches = [&record](const TModel &model) {
        return model.Variant == record.CCheckedNode && model.Exit == record.DCheckedNode &&
               model.Direction == record.ECheckedNode && model.Series == record.BCheckedNode;
    };
    const std::size_t count = FModels.size();
    std::size_t found = count;
    // The search wraps around from the last match: with four models and FLast 2, it tries 2, 3, 0,
    // 1 and stops at the first hit.
    for (std::size_t step = 0; step < count && found == count; ++step) {
        const std::size_t i = (FLast + step) % count;
        if (matches(FModels[i]))
            found = i;
    }
    // On a miss, found equals the old size, which is the very index push_back gives the new model,
    // so FModels[found] below is that model.
    if (found == count) {
        TDesignationInput input;
        EnterCaptions(record, input);
        input.SeveralLeads = record.HasSeveralLeads();
        FModels.push_back({record.BCheckedNode, record.CCheckedNode, record.DCheckedNode, record.ECheckedNode,
                           ModelPartOf(input), input.SeveralLeads});
    }
    FLast = found;
    const TModel &model = FModels[found];

    TDesignationInput figures;
    EnterLoadFigures(record, figures);
    // The lead choice comes from the cached model, so it stays fixed for the path.
    figures.SeveralLeads = model.SeveralLeads;
    const QChar separator = DecimalSeparator();
    // The figure texts are remade only on the first call, on a change of decimal separator, or
    // when the printed figures differ.
    if (FFigureTexts.Stroke.isEmpty() || separator != FSeparator || !SameFigures(figures, FFigures)) {
        FFigures = figures;
        FSeparator = separator;
        FFigureTexts = FigureTextsOf(figures);
    }
    return Designation(model.Part, FFigureTexts);
}

QString FormatModelDesignation(const TDesignationInput &input)
{
    // This is the same two-step path as Of, without any caching, for a single designation.
    return TModelDesignations::Designation(TModelDesignations::ModelPartOf(input), input);
}

QString ModelDesignationOf(const TCaculate &record)
{
    TDesignationInput input;
    EnterCaptions(record, input);
    EnterFigures(record, input);
    return FormatModelDesignation(input);
}

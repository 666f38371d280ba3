// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/ProductRules.h"

#include "calc/BodyLoadTable.h"
#include "calc/MotorSeriesTable.h"
#include "common/NumberText.h"

#include <algorithm>

TModelCaptions ModelCaptionsOf(const TCatalogPath &path)
{
    // Nodes A, B and C of the path give the drive type, series and variant in that order; nodes D
    // and E play no part.
    return {GetNodeCaption(path.A), GetNodeCaption(path.B), GetNodeCaption(path.C)};
}

bool IsBeltDrive(const TModelCaptions &model)
{
    // The first table row that takes the model decides, whatever its install position, since no
    // position is passed here.
    for (const TMotorSeriesRow &row : MotorSeriesRows())
        if (RowTakesModel(row, model))
            return row.Transmission == TTransmission::Belt;
    // Reached only when no row takes the model. It is a substring test, so any drive-type caption
    // containing "皮带" counts as a belt drive.
    return model.DriveType.contains(u"皮带");
}

QList<TInstallPosition> OfferedInstallPositions(const TModelCaptions &model)
{
    QList<TInstallPosition> positions;
    for (TInstallPosition position : AllInstallPositions)
        if (FindBodyLoadRow(model, position) && FindMotorSeriesRow(model, position))
            positions.append(position);
    return positions;
}

QList<TInstallPosition> OfferedInstallPositions(const TCatalogPath &path)
{
    return OfferedInstallPositions(ModelCaptionsOf(path));
}

QStringList AccelerationPresetTexts(bool beltDrive)
{
    if (beltDrive)
        return {QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("10")};
    return {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")};
}

bool IsShaftExitCode(QStringView caption)
{
    // At least one digit must follow D: "D" alone and "MD" fail, while "D01" passes.
    return caption.size() > 1 && caption.front() == u'D' &&
           std::all_of(caption.begin() + 1, caption.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool DesignationOmitsWideRail(QStringView series)
{
    return series == u"KBF50" || series == u"KBF65";
}

QStringList OfferedReductionRatioTexts()
{
    return {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2.2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"),   QStringLiteral("7"),
            QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10")};
}

namespace {

const QList<double> &BeltReductionRatios()
{
    // Parsed once on the first call; the static then returns the same list on every later call.
    static const QList<double> ratios = [] {
        QList<double> numbers;
        for (const QString &text : OfferedReductionRatioTexts()) {
            double ratio = 0;
            ReadNumber(text, &ratio);
            numbers.append(ratio);
        }
        return numbers;
    }();
    return ratios;
}

} // namespace

QList<double> OfferedReductionRatios(bool beltDrive)
{
    // Screw drives get a list holding only the first ratio, 1.
    return beltDrive ? BeltReductionRatios() : BeltReductionRatios().first(1);
}

QList<double> OfferedReductionRatios(const TModelCaptions &model)
{
    return OfferedReductionRatios(IsBeltDrive(model));
}

QList<double> OfferedReductionRatios(const TCatalogPath &path)
{
    return OfferedReductionRatios(ModelCaptionsOf(path));
}

QStringList OfferedReductionRatioTexts(bool beltDrive)
{
    const QStringList texts = OfferedReductionRatioTexts();
    // Mirrors the numeric overload: a screw drive keeps only the "1" text.
    return beltDrive ? texts : texts.first(1);
}

QStringList OfferedReductionRatioTexts(const TModelCaptions &model)
{
    return OfferedReductionRatioTexts(IsBeltDrive(model));
}

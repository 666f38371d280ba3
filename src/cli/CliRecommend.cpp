// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The recommend command: every model, lead and reduction ratio for one load case.

#include "cli/CliApp.h"

#include "calc/Recommend.h"
#include "cli/CliArguments.h"
#include "cli/FigureKeys.h"
#include "cli/SizingText.h"
#include "cli/TextTable.h"
#include "cli/UsageError.h"
#include "common/JsonObject.h"
#include "common/NumberText.h"

#include <algorithm>

namespace {

TRecommender::TSortKey ReadSortKey(const TCliArguments &arguments)
{
    if (!arguments.IsSet(QStringLiteral("sort")))
        return TRecommender::TSortKey::Power;
    const QString key = arguments.Text(QStringLiteral("sort"));
    if (key == QLatin1String("power"))
        return TRecommender::TSortKey::Power;
    if (key == QLatin1String("time"))
        return TRecommender::TSortKey::Time;
    if (key == QLatin1String("usage"))
        return TRecommender::TSortKey::Usage;
    if (key == QLatin1String("margin"))
        return TRecommender::TSortKey::Margin;
    if (key == QLatin1String("fastest"))
        return TRecommender::TSortKey::Fastest;
    throw TUsageError(
        QStringLiteral("--sort %1 is not a sort key; use power, time, usage, margin or fastest").arg(EchoedValue(key)));
}

// The designation of one path of a row, for the load case of the sweep.
QString Designation(const TLoadCase &loadCase, const TSizedConfiguration &configuration, const TCatalogPath &path)
{
    TCaculate record;
    ChooseModel(record, path);
    loadCase.CopyTo(record);
    record.DaoCheng = configuration.DaoCheng;
    record.JianSuBi = configuration.JianSuBi;
    return record.GetModelDesignation();
}

QString CheckLabel(TJudgement::TKind kind)
{
    return TSizingText::JudgementName(kind).replace(QLatin1Char('_'), QLatin1Char(' '));
}

QStringList FailedChecks(const TSizedConfiguration &configuration)
{
    QStringList failed;
    for (TJudgement::TKind kind : configuration.Verdicts.Failed())
        failed << TSizingText::JudgementName(kind);
    return failed;
}

// The largest mass that passes, shown rounded down; beyond the searched limit the limit
// itself with ">", and "-" when no mass passes.
QString MassMaxCell(const TSizedConfiguration &configuration, double enteredMass)
{
    if (!configuration.MassMargin)
        return QStringLiteral("-");
    if (!configuration.MassMargin->Max)
        return QLatin1Char('>') + FormatGeneral(MarginSearchLimit(enteredMass, true));
    return FormatGeneral(ShownMarginBound(*configuration.MassMargin->Max, false));
}

QString Outcome(const TSizedConfiguration &configuration, bool fastest)
{
    // Ranked by the fastest moves, a configuration is not sized where no move passes.
    if (!configuration.Sized)
        return (fastest ? QStringLiteral("no move: ") : QStringLiteral("refused: ")) + configuration.ErrorMessage;
    QStringList labels;
    for (TJudgement::TKind kind : configuration.Verdicts.Failed())
        labels << CheckLabel(kind);
    if (labels.isEmpty())
        return QStringLiteral("pass");
    return QStringLiteral("fails: ") + labels.join(QStringLiteral(", "));
}

// Each row's own acceleration and speed when every configuration moves its fastest.
QStringList MoveCells(const TSizedConfiguration &configuration)
{
    if (!configuration.Fastest)
        return {QStringLiteral("-"), QStringLiteral("-")};
    return {FormatGeneral(configuration.Fastest->Acceleration), FormatGeneral(configuration.Fastest->Speed)};
}

QStringList TableRow(const TLoadCase &loadCase, const TRecommender::TRow &row, bool all, bool fastest)
{
    const TSizedConfiguration &c = row.Configuration;
    const QStringList captions = c.Path.Captions();
    const bool sized = c.Sized;
    QStringList cells{Designation(loadCase, c, row.Paths.first()),
                      captions.at(0),
                      captions.at(1),
                      captions.at(2),
                      row.Choices.join(QLatin1Char(' ')),
                      FormatGeneral(c.DaoCheng),
                      IsBeltDrive(ModelCaptionsOf(c.Path)) ? FormatGeneral(c.JianSuBi) : QStringLiteral("-")};
    if (fastest)
        cells << MoveCells(c);
    cells << QStringList{sized ? FormatRounded(2, c.BenTiFuZaiJiSuanJieGuo) : QString(),
                         sized ? FormatRounded(4, c.DianJiXuYaoNiuJu) : QString(),
                         sized && c.RecommendedMotorPower >= 0 ? QString::number(c.RecommendedMotorPower)
                                                               : QStringLiteral("-"),
                         sized ? FormatRounded(0, c.ZuiDaZhuanSu) : QString(),
                         sized ? FormatRounded(3, c.YiGeXingChengShiJian) : QString(),
                         sized ? MassMaxCell(c, loadCase.ZhiLiang) : QString()};
    if (all)
        cells << Outcome(c, fastest);
    return cells;
}

QString RowJson(const TLoadCase &loadCase, const TRecommender::TRow &row, bool fastest)
{
    const TSizedConfiguration &c = row.Configuration;
    const QStringList captions = c.Path.Captions();
    QStringList designations;
    for (const TCatalogPath &path : row.Paths)
        designations << TJsonObject::Quote(Designation(loadCase, c, path));
    QStringList choices;
    for (const QString &choice : row.Choices)
        choices << TJsonObject::Quote(choice);
    QStringList failed;
    for (const QString &name : FailedChecks(c))
        failed << TJsonObject::Quote(name);

    TJsonObject json;
    json.AddJson(QStringLiteral("designation"), designations.first())
        .AddJson(QStringLiteral("designations"), TJsonObject::Array(designations))
        .AddString(QStringLiteral("drive_type"), captions.at(0))
        .AddString(QStringLiteral("series"), captions.at(1))
        .AddString(QStringLiteral("variant"), captions.at(2))
        .AddJson(QStringLiteral("choices"), TJsonObject::Array(choices))
        .AddNumber(QStringLiteral("lead_mm"), c.DaoCheng)
        .AddNumber(QStringLiteral("ratio"), c.JianSuBi)
        .AddBool(QStringLiteral("belt_drive"), IsBeltDrive(ModelCaptionsOf(c.Path)))
        .AddBool(QStringLiteral("pass"), c.Passed())
        .AddString(QStringLiteral("error"), c.ErrorMessage);
    if (fastest)
        json.AddJson(QStringLiteral("fastest"),
                     c.Fastest ? TSizingText::FastestJson(*c.Fastest) : QStringLiteral("null"));
    if (c.Sized) {
        json.AddNumber(FigureKey::UsagePercent, c.BenTiFuZaiJiSuanJieGuo)
            .AddNumber(FigureKey::TorqueNm, c.DianJiXuYaoNiuJu);
        TSizingText::AddRecommendedPower(json, c.RecommendedMotorPower);
        json.AddNumber(FigureKey::SpeedRpm, c.ZuiDaZhuanSu)
            .AddNumber(FigureKey::AccelTimeS, c.JiaSuShiJian)
            .AddNumber(FigureKey::StrokeTimeS, c.YiGeXingChengShiJian);
        if (c.MassMargin && c.MassMargin->Max)
            json.AddNumber(QStringLiteral("mass_max_kg"), *c.MassMargin->Max);
        else
            json.AddNull(QStringLiteral("mass_max_kg"));
        json.AddJson(QStringLiteral("failed"), TJsonObject::Array(failed))
            .AddJson(QStringLiteral("judgements"), TSizingText::JudgementsJson(c.Verdicts.Judgements()));
    }
    return json.Text();
}

QString FailureText(const TRecommender::TFailure &failure, qsizetype evaluated)
{
    if (failure.Count == 0)
        return {};
    if (failure.Refusal)
        return QStringLiteral("The calculation refuses %1 of %2 configurations: %3")
            .arg(failure.Count)
            .arg(evaluated)
            .arg(failure.Message);
    return QStringLiteral("The check that fails most often: %1 (in %2 of %3 configurations).")
        .arg(CheckLabel(failure.Kind))
        .arg(failure.Count)
        .arg(evaluated);
}

QString FailureJson(const TRecommender::TFailure &failure)
{
    if (failure.Count == 0)
        return QStringLiteral("null");
    TJsonObject json;
    if (failure.Refusal)
        json.AddString(QStringLiteral("name"), QStringLiteral("refused"))
            .AddString(QStringLiteral("error"), failure.Message);
    else
        json.AddString(QStringLiteral("name"), TSizingText::JudgementName(failure.Kind));
    return json.AddInteger(QStringLiteral("count"), failure.Count).Text();
}

} // namespace

int TCliApp::RunRecommend(const TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Recommend);
    const TRecommender::TSortKey sortKey = ReadSortKey(arguments);
    // Ranked by their fastest moves, the configurations need no acceleration and speed;
    // given, they are the machine's limits.
    const bool fastest = sortKey == TRecommender::TSortKey::Fastest;
    const TLoadCase loadCase = arguments.LoadCase(std::nullopt, fastest);
    TRecommender::TMoveRule move;
    if (fastest)
        move = {true,
                true,
                {arguments.PositiveNumber(QStringLiteral("accel")), arguments.PositiveNumber(QStringLiteral("speed"))}};
    const bool all = arguments.IsSet(QStringLiteral("all"));
    const std::optional<int> top = arguments.Integer(QStringLiteral("top"), 1, 1000000);
    ChooseLanguage(arguments);

    const TCatalog catalog;
    const TRecommender recommender(catalog);
    const TRecommender::TSweep sweep = recommender.Sweep(loadCase, move);
    QList<TRecommender::TRow> rows = TRecommender::Rows(sweep, sortKey, all);
    if (top && rows.size() > *top)
        rows.resize(*top);
    const int passing = sweep.PassingCount();
    const qsizetype evaluated = sweep.Configurations.size();
    const TRecommender::TFailure failure =
        passing == 0 ? TRecommender::MostFrequentFailure(sweep) : TRecommender::TFailure{};
    // Refused everywhere (for reasons that may differ from model to model, such as each
    // model's stroke limit): the load case itself is what the calculation rejects.
    const bool refusedEverywhere =
        evaluated > 0 && std::none_of(sweep.Configurations.cbegin(), sweep.Configurations.cend(),
                                      [](const TSizedConfiguration &c) { return c.Sized; });

    if (arguments.IsSet(QStringLiteral("json"))) {
        QStringList items;
        for (const TRecommender::TRow &row : rows)
            items << RowJson(loadCase, row, fastest);
        Print(TJsonObject()
                  .AddBool(QStringLiteral("ok"), !refusedEverywhere)
                  .AddString(QStringLiteral("error"), refusedEverywhere ? failure.Message : QString())
                  .AddInteger(QStringLiteral("evaluated"), evaluated)
                  .AddInteger(QStringLiteral("passing"), passing)
                  .AddInteger(QStringLiteral("skipped_paths"), sweep.SkippedPaths)
                  .AddJson(QStringLiteral("most_frequent_failure"), FailureJson(failure))
                  .AddJson(QStringLiteral("rows"), TJsonObject::Array(items, QStringLiteral(",\n  ")))
                  .Text() +
              QLatin1Char('\n'));
    } else if (!refusedEverywhere) {
        QStringList header{QStringLiteral("designation"), QStringLiteral("drive type"),  QStringLiteral("series"),
                           QStringLiteral("variant"),     QStringLiteral("exits/motor"), QStringLiteral("lead mm"),
                           QStringLiteral("ratio"),       QStringLiteral("usage %"),     QStringLiteral("torque N·m"),
                           QStringLiteral("power W"),     QStringLiteral("speed r/min"), QStringLiteral("stroke s"),
                           QStringLiteral("mass max kg")};
        if (fastest)
            header = header.mid(0, 7) + QStringList{QStringLiteral("accel m/s²"), QStringLiteral("speed mm/s")} +
                     header.mid(7);
        if (all)
            header << QStringLiteral("result");
        TTextTable table(header);
        for (int column = 5; column <= (fastest ? 14 : 12); ++column)
            table.SetRightAligned(column);
        for (const TRecommender::TRow &row : rows)
            table.AddRow(TableRow(loadCase, row, all, fastest));
        if (table.RowCount() > 0)
            Print(table.Text() + QLatin1Char('\n'));
        QString summary = QStringLiteral("%1 configurations evaluated, %2 pass").arg(evaluated).arg(passing);
        if (sweep.SkippedPaths > 0)
            summary += QStringLiteral(" (%1 paths skipped: their series does not take the %2 mounting)")
                           .arg(sweep.SkippedPaths)
                           .arg(TCliArguments::PositionName(loadCase.InstallPosition));
        Print(summary + QStringLiteral(".\n"));
        if (passing == 0)
            Print(QStringLiteral("No configuration carries this load case. ") + FailureText(failure, evaluated) +
                  QLatin1Char('\n'));
    }

    if (refusedEverywhere) {
        PrintError(QStringLiteral("varek-sizer-cli: the calculation refused the load case: ") + failure.Message);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The recommend command: every model, lead and reduction ratio for one load case.

#include "cli/CliApp.h"

#include "calc/Recommend.h"
#include "calc/RecommendColumns.h"
#include "cli/CliArguments.h"
#include "cli/FigureKeys.h"
#include "cli/SizingText.h"
#include "cli/TextTable.h"
#include "cli/UsageError.h"
#include "common/JsonWriter.h"
#include "common/NumberText.h"
#include "report/ModelDesignation.h"

#include <algorithm>

namespace {

// Without --sort the key is Power, which the help describes as the combined default ranking. The
// match is exact and case sensitive; any other text raises a usage error that echoes the value
// given.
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

// The designations of the rows' paths, for the load case of the sweep. One record serves
// every row (it looks each model's table rows up once), and the part of a designation that
// a path fixes is made once.
class TRowDesignations
{
public:
    // Only a reference to the load case is kept, so it must outlive this object. In RunRecommend
    // the load case is a local declared before the object, which meets this.
    explicit TRowDesignations(const TLoadCase &loadCase)
        : FLoadCase(loadCase)
    {
    }

    // Each call overwrites the shared record with this configuration and path before asking for
    // the designation. The result therefore depends only on the current arguments, not on earlier
    // calls.
    QString Of(const TSizedConfiguration &configuration, const TCatalogPath &path)
    {
        TRecommender::EnterConfiguration(FRecord, FLoadCase, configuration, path);
        return FDesignations.Of(FRecord);
    }

private:
    const TLoadCase &FLoadCase;
    TCaculate FRecord;
    TModelDesignations FDesignations;
};

// For text output, the judgement's JSON name with underscores turned into spaces. FailedChecks and
// WriteFailure keep the names unchanged.
QString CheckLabel(TJudgement::TKind kind)
{
    return TSizingText::JudgementName(kind).replace(QLatin1Char('_'), QLatin1Char(' '));
}

// The failed checks by their JSON names, in the order Verdicts.Failed() gives them.
QStringList FailedChecks(const TSizedConfiguration &configuration)
{
    QStringList failed;
    for (TJudgement::TKind kind : configuration.Verdicts.Failed())
        failed << TSizingText::JudgementName(kind);
    return failed;
}

// There are three cases. An unsized configuration shows "no move: " when ranked by the fastest
// move and "refused: " otherwise, each followed by its message. A sized one with no failed check
// shows "pass", and one with failures shows, for example, "fails: a, b" with each check's text
// label.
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

// Whether the table shows a figure: those of the fastest move only when ranking by it.
bool Shown(const TRecommendColumn &column, bool fastest)
{
    // A column with a null heading is never shown. Columns of the fastest move appear only in the
    // fastest ranking.
    return column.Heading && (fastest || !column.OfFastestMove);
}

// Five fixed columns come first, then each shown figure column, then "result" when --all is given.
// A unit is appended only when it is non-empty; Unit is dereferenced here, so it must not be null.
// TableRow has to produce its cells in this same order.
QStringList Header(bool all, bool fastest)
{
    QStringList header{QStringLiteral("designation"), QStringLiteral("drive type"), QStringLiteral("series"),
                       QStringLiteral("variant"), QStringLiteral("exits/motor")};
    for (const TRecommendColumn &column : RecommendColumns())
        if (Shown(column, fastest))
            header << QString::fromUtf8(column.Heading) +
                          (*column.Unit ? QLatin1Char(' ') + QString::fromUtf8(column.Unit) : QString());
    if (all)
        header << QStringLiteral("result");
    return header;
}

// The cells use the same Shown filter as Header, so each cell lines up with its heading. "-" is
// the text given to Cell for a missing figure. Only the first path's designation is shown, and the
// choices are joined by spaces into the "exits/motor" cell.
QStringList TableRow(TRowDesignations &designations, const TLoadCase &loadCase, const TRecommender::TRow &row, bool all,
                     bool fastest)
{
    const TSizedConfiguration &c = row.Configuration;
    const QStringList captions = c.Path.Captions();
    QStringList cells{designations.Of(c, row.Paths.first()), captions.at(0), captions.at(1), captions.at(2),
                      row.Choices.join(QLatin1Char(' '))};
    for (const TRecommendColumn &column : RecommendColumns())
        if (Shown(column, fastest))
            cells << column.Cell(c, loadCase, QStringLiteral("-"));
    if (all)
        cells << Outcome(c, fastest);
    return cells;
}

void WriteStrings(TJsonWriter &json, const QStringList &texts)
{
    json.BeginArray();
    for (const QString &text : texts)
        json.String(text);
    json.EndArray();
}

// The first designation stands alone as "designation", and all of them follow as "designations".
// row.Paths must therefore not be empty. The keys up to "error" are always written. "fastest" is
// written only in the fastest ranking, as null when no move passed. The figures, "failed" and
// "judgements" are written only for a sized configuration, and mass_max_kg is null when no margin
// or no maximum is known.
void WriteRow(TJsonWriter &json, TRowDesignations &rowDesignations, const TRecommender::TRow &row, bool fastest)
{
    const TSizedConfiguration &c = row.Configuration;
    const QStringList captions = c.Path.Captions();
    QStringList designations;
    for (const TCatalogPath &path : row.Paths)
        designations << rowDesignations.Of(c, path);

    json.BeginObject().Key("designation").String(designations.first()).Key("designations");
    WriteStrings(json, designations);
    json.Key("drive_type").String(captions.at(0)).Key("series").String(captions.at(1));
    json.Key("variant").String(captions.at(2)).Key("choices");
    WriteStrings(json, row.Choices);
    json.Key("lead_mm").Number(c.DaoCheng).Key("ratio").Number(c.JianSuBi);
    json.Key("belt_drive").Bool(IsBeltDrive(ModelCaptionsOf(c.Path))).Key("pass").Bool(c.Passed());
    json.Key("error").String(c.ErrorMessage);
    if (fastest) {
        json.Key("fastest");
        if (c.Fastest)
            TSizingText::WriteFastest(json, *c.Fastest);
        else
            json.Null();
    }
    if (c.Sized) {
        json.Key(FigureKey::UsagePercent).Number(c.BenTiFuZaiJiSuanJieGuo);
        json.Key(FigureKey::TorqueNm).Number(c.DianJiXuYaoNiuJu).Key(FigureKey::RecommendedPowerW);
        TSizingText::WriteRecommendedPower(json, c.RecommendedMotorPower);
        json.Key(FigureKey::SpeedRpm).Number(c.ZuiDaZhuanSu).Key(FigureKey::AccelTimeS).Number(c.JiaSuShiJian);
        json.Key(FigureKey::StrokeTimeS).Number(c.YiGeXingChengShiJian).Key("mass_max_kg");
        if (c.MassMargin && c.MassMargin->Max)
            json.Number(*c.MassMargin->Max);
        else
            json.Null();
        json.Key("failed");
        WriteStrings(json, FailedChecks(c));
        json.Key("judgements");
        TSizingText::WriteJudgements(json, c.Verdicts.Judgements());
    }
    json.EndObject();
}

// Empty when nothing failed. A refusal reads, for example, "The calculation refuses 12 of 40
// configurations: " followed by its message. Otherwise the sentence names the check that fails
// most often and how many configurations it fails in.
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

// null when nothing failed. Otherwise the object holds a name, which is "refused" with the
// refusal's message as "error" or else the judgement's name, followed by the count.
void WriteFailure(TJsonWriter &json, const TRecommender::TFailure &failure)
{
    if (failure.Count == 0) {
        json.Null();
        return;
    }
    json.BeginObject();
    if (failure.Refusal)
        json.Key("name").String(u"refused").Key("error").String(failure.Message);
    else
        json.Key("name").String(TSizingText::JudgementName(failure.Kind));
    json.Key("count").Integer(failure.Count).EndObject();
}

} // namespace

int TCliApp::RunRecommend(const TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Recommend);
    // The sort key is read first because the fastest ranking changes how the load case and the
    // move rule are read.
    const TRecommender::TSortKey sortKey = ReadSortKey(arguments);
    // Ranked by their fastest moves, the configurations need no acceleration and speed;
    // given, they are the machine's limits.
    const bool fastest = sortKey == TRecommender::TSortKey::Fastest;
    const TLoadCase loadCase = arguments.LoadCase(std::nullopt, fastest);
    TRecommender::TMoveRule move;
    // Outside the fastest ranking, move keeps its default-constructed value.
    if (fastest)
        move = {true,
                true,
                {arguments.PositiveNumber(QStringLiteral("accel")), arguments.PositiveNumber(QStringLiteral("speed"))}};
    const bool all = arguments.IsSet(QStringLiteral("all"));
    // The limit must lie between 1 and 1000000. When --top is absent no rows are cut.
    const std::optional<int> top = arguments.Integer(QStringLiteral("top"), 1, 1000000);
    ChooseLanguage(arguments);

    const TCatalog &catalog = WholeCatalog();
    const TRecommender recommender(catalog);
    // The rankings by margin and by the fastest moves need every configuration's mass margin;
    // the others, at the load case's move, find those of the rows listed.
    const bool everyMargin = sortKey == TRecommender::TSortKey::Margin || fastest;
    const TRecommender::TSweep sweep = recommender.Sweep(loadCase, move, everyMargin);
    QList<TRecommender::TRow> rows = TRecommender::Rows(sweep, sortKey, all);
    // The list is cut after ranking, so the best N rows remain. It is cut before FindMassMargins,
    // so margins are computed only for the rows that are listed.
    if (top && rows.size() > *top)
        rows.resize(*top);
    if (!everyMargin)
        TRecommender::FindMassMargins(rows, loadCase);
    const int passing = sweep.PassingCount();
    const qsizetype evaluated = sweep.Configurations.size();
    // The most frequent failure is looked up only when no configuration passes. Otherwise a
    // default TFailure is used and never shown.
    const TRecommender::TFailure failure =
        passing == 0 ? TRecommender::MostFrequentFailure(sweep) : TRecommender::TFailure{};
    // Refused everywhere (for reasons that may differ from model to model, such as each
    // model's stroke limit): the load case itself is what the calculation rejects.
    const bool refusedEverywhere =
        evaluated > 0 && std::none_of(sweep.Configurations.cbegin(), sweep.Configurations.cend(),
                                      [](const TSizedConfiguration &c) { return c.Sized; });

    TRowDesignations designations(loadCase);
    if (arguments.IsSet(QStringLiteral("json"))) {
        std::string out;
        TJsonWriter json(out);
        // "ok" is false exactly when no configuration could be sized at all. In that case "error"
        // carries the failure's message.
        json.BeginObject().Key("ok").Bool(!refusedEverywhere);
        json.Key("error").String(refusedEverywhere ? failure.Message : QString());
        json.Key("evaluated").Integer(evaluated).Key("passing").Integer(passing);
        json.Key("skipped_paths").Integer(sweep.SkippedPaths.size()).Key("most_frequent_failure");
        WriteFailure(json, failure);
        json.Key("rows").BeginArray(",\n  ");
        for (const TRecommender::TRow &row : rows)
            WriteRow(json, designations, row, fastest);
        json.EndArray().EndObject();
        // PrintUtf8 receives the writer's UTF-8 output with a final newline added.
        PrintUtf8(out += '\n');
    } else if (!refusedEverywhere) {
        const QStringList header = Header(all, fastest);
        TTextTable table(header);
        // The figures, after the designation and the four describing columns.
        for (int column = 5; column < int(header.size()) - (all ? 1 : 0); ++column)
            table.SetRightAligned(column);
        for (const TRecommender::TRow &row : rows)
            table.AddRow(TableRow(designations, loadCase, row, all, fastest));
        // When no rows remain, no table is printed, only the summary line.
        if (table.RowCount() > 0)
            Print(table.Text() + QLatin1Char('\n'));
        QString summary = QStringLiteral("%1 configurations evaluated, %2 pass").arg(evaluated).arg(passing);
        if (!sweep.SkippedPaths.isEmpty())
            summary += QStringLiteral(" (%1 paths skipped: their series does not take the %2 mounting)")
                           .arg(sweep.SkippedPaths.size())
                           .arg(TCliArguments::PositionName(loadCase.InstallPosition));
        Print(summary + QStringLiteral(".\n"));
        if (passing == 0)
            Print(QStringLiteral("No configuration carries this load case. ") + FailureText(failure, evaluated) +
                  QLatin1Char('\n'));
    }

    // Both output forms end here with exit code 1. In text mode stdout stays empty and only this
    // message goes to standard error. In JSON mode the object has already been printed.
    if (refusedEverywhere) {
        PrintError(QStringLiteral("varek-sizer-cli: the calculation refused the load case: ") + failure.Message);
        return 1;
    }
    return 0;
}

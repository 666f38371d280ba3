// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The size command: one model, one load case, the figures and the five checks.

#include "cli/CliApp.h"

#include "calc/FastestMove.h"
#include "calc/LoadCaseFields.h"
#include "calc/Margins.h"
#include "calc/ModelPath.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliArguments.h"
#include "cli/CliPdf.h"
#include "cli/ModelPathText.h"
#include "cli/SizingText.h"
#include "cli/UsageError.h"
#include "common/EchoedValue.h"
#include "common/JsonWriter.h"
#include "common/NumberText.h"
#include "common/WholeFiles.h"
#include "common/uDefVar.h"
#include "report/ReportFiles.h"
#include "report/SizingSheet.h"

#include <algorithm>

namespace {

QString NumberList(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << FormatRoundTrip(value);
    return texts.join(QStringLiteral(", "));
}

// The lead must be one the parameter page would offer; a model with one lead needs none.
// Nothing, and the message why, where the model takes no lead the options give.
std::optional<double> ReadLead(const TCliArguments &arguments, const TCaculate &record, QString &refusal)
{
    const QList<double> leads = record.OfferedLeads();
    const auto series = [&record] { return GetNodeCaption(record.BCheckedNode); };
    if (leads.isEmpty()) {
        refusal = QStringLiteral("the catalog gives no lead for %1").arg(series());
        return std::nullopt;
    }
    const std::optional<double> lead = arguments.Number(QStringLiteral("lead"));
    if (!lead) {
        if (leads.size() == 1)
            return leads.first();
        refusal = QStringLiteral("--lead is required for %1; it offers %2 (mm)").arg(series(), NumberList(leads));
        return std::nullopt;
    }
    if (!leads.contains(*lead)) {
        refusal = QStringLiteral("--lead %1 is not offered by %2; it offers %3 (mm)")
                      .arg(OneLineValue(arguments.Text(QStringLiteral("lead"))), series(), NumberList(leads));
        return std::nullopt;
    }
    return lead;
}

// The ratio must be one the model offers; a screw drive takes 1 only.
std::optional<double> ReadRatio(const TCliArguments &arguments, const TCaculate &record, QString &refusal)
{
    const std::optional<double> ratio = arguments.Number(QStringLiteral("ratio"));
    if (!ratio)
        return 1;
    if (!record.OfferedReductionRatios().contains(*ratio)) {
        refusal = QStringLiteral("--ratio %1 is not offered by %2; it offers %3")
                      .arg(OneLineValue(arguments.Text(QStringLiteral("ratio"))), record.ModelCaptions().Series,
                           OfferedReductionRatioTexts(record.IsBeltDrive()).join(QStringLiteral(", ")));
        return std::nullopt;
    }
    return ratio;
}

// Empty where the model is mounted as the load case says, else the message why not.
QString CheckPosition(const TLoadCase &loadCase, const TCatalogPath &path, const QList<TInstallPosition> &offered)
{
    if (offered.contains(loadCase.InstallPosition))
        return {};
    const QString series = GetNodeCaption(path.B);
    if (offered.size() == 1)
        return QStringLiteral("%1 is mounted %2 only; use --position %2 or leave it out")
            .arg(series, InstallPositionKey(offered.first()));
    return QStringLiteral("%1 is not mounted %2; use one of %3")
        .arg(series, InstallPositionKey(loadCase.InstallPosition),
             InstallPositionKeys(offered).join(QStringLiteral(", ")));
}

// The files asked for (the reports and the sizing file), by option name; "-" is the
// standard output, which then carries that file alone.
struct TReportTarget
{
    QString Option;
    QString Path;
};

QList<TReportTarget> ReportTargets(const TCliArguments &arguments)
{
    QList<TReportTarget> targets;
    for (const QString &option :
         {QStringLiteral("html"), QStringLiteral("doc"), QStringLiteral("pdf"), QStringLiteral("save")})
        if (arguments.IsSet(option))
            targets.append({option, arguments.Text(option)});
    if (std::count_if(targets.cbegin(), targets.cend(),
                      [](const TReportTarget &target) { return target.Path == QLatin1String("-"); }) > 1)
        throw TUsageError(
            QStringLiteral("only one of --html, --doc, --pdf and --save can write to the standard output (-)"));
    QStringList paths;
    for (const TReportTarget &target : targets) {
        if (target.Path.isEmpty())
            throw TUsageError(
                QStringLiteral("--%1 needs a file name (or - for the standard output)").arg(target.Option));
        paths << target.Path;
    }
    const qsizetype repeated = RepeatedOutputFile(paths);
    if (repeated >= 0)
        throw TUsageError(QStringLiteral("--%1 %2 names a file another option writes too; each file can take one")
                              .arg(targets.at(repeated).Option, EchoedFileName(targets.at(repeated).Path)));
    return targets;
}

// The model and load case of a sizing file as option values. An option for a model level
// given on the command line replaces the file's caption of that level and of the levels
// below it; the drive type follows from a series given there.
QHash<QString, QString> SizingDefaults(const TSizing &sizing, const TCliArguments &arguments)
{
    const QStringList levels = {QStringLiteral("type"), QStringLiteral("series"), QStringLiteral("variant"),
                                QStringLiteral("exit"), QStringLiteral("motor")};
    int firstGiven = levels.size();
    for (int level = levels.size() - 1; level >= 0; --level)
        if (arguments.IsGiven(levels.at(level)))
            firstGiven = level;
    if (firstGiven == 1)
        firstGiven = 0;

    QHash<QString, QString> defaults;
    const QStringList captions = sizing.Path.Captions();
    for (int level = 0; level < firstGiven; ++level)
        defaults.insert(levels.at(level), captions.at(level));
    defaults.insert(PositionKey, InstallPositionKey(sizing.LoadCase.InstallPosition));
    for (const TLoadCaseField &field : LoadCaseFields())
        defaults.insert(field.Key, FormatRoundTrip(field.Entered(sizing)));
    defaults.insert(SensorsKey, QString::number(sizing.LoadCase.XianWeiChuanGanQi));
    return defaults;
}

// A run that sizes one named model reads the catalog for that series alone. A choice that
// does not resolve there gets the whole catalog, whose message names all it offers.
TCatalog CatalogFor(const TModelPath::TChoice &choice)
{
    const TCatalog series = TCatalog::BuiltInSeries(choice.Series);
    TCatalogPath path;
    TModelPath::TError error;
    if (TModelPath(series).Resolve(choice, path, error))
        return series;
    return TCatalog();
}

// Why no move passes: the calculation's refusal of the load case, or the checks that fail
// even at the slowest move.
struct TNoMove
{
    QString Message;     // for the answer, in the run's language
    QString Explanation; // for the terminal
};

TNoMove ExplainNoMove(const TCaculate &record)
{
    TCaculate slowest = record;
    slowest.JiaSuDu = 1e-3;
    slowest.ZuiDaSuDu = 1e-3;
    QString message;
    if (!slowest.CaculateSizing(message))
        return {message, QStringLiteral("the calculation refused the load case: ") + message};
    QStringList failed;
    for (TJudgement::TKind kind : slowest.Judge().Failed())
        failed << TSizingText::JudgementName(kind).replace(QLatin1Char('_'), QLatin1Char(' '));
    // Every check passes that slowly: the machine's limits leave no passing move.
    if (failed.isEmpty())
        return {NoPassingMoveMessage(),
                QStringLiteral("no acceleration and speed within --accel-max and --speed-max pass every check; "
                               "the slowest passing move lies above them")};
    return {NoPassingMoveMessage(),
            QStringLiteral("no acceleration and speed pass every check; even at 0.001 m/s² and 1 mm/s the %1 fails")
                .arg(failed.join(QStringLiteral(" and ")))};
}

// {"ok": false, "error": ...} and a line break; at the fastest move with "fastest": null
// when no move passes.
std::string RefusalJson(const QString &message, bool noMove = false)
{
    std::string out;
    TJsonWriter json(out);
    json.BeginObject();
    TSizingText::WriteRefusal(json, message);
    if (noMove)
        json.Key("fastest").Null();
    json.EndObject();
    return out += '\n';
}

} // namespace

TMoveLimits TCliApp::ReadMoveLimits(const TCliArguments &arguments)
{
    const bool fastest = arguments.IsSet(QStringLiteral("fastest"));
    for (const QString &name : {QStringLiteral("accel"), QStringLiteral("speed")}) {
        const QString limit = name + QStringLiteral("-max");
        if (!fastest && arguments.IsSet(limit))
            throw TUsageError(QStringLiteral("--%1 applies with --fastest only").arg(limit));
        if (fastest && arguments.IsGiven(name))
            throw TUsageError(
                QStringLiteral("--%1 does not apply with --fastest, which finds it; a machine's limit is --%2")
                    .arg(name, limit));
    }
    return {arguments.PositiveNumber(QStringLiteral("accel-max")),
            arguments.PositiveNumber(QStringLiteral("speed-max"))};
}

QString TCliApp::NoMoveMessage(const TCaculate &record)
{
    return ExplainNoMove(record).Message;
}

TSizing TCliApp::ReadSizingOption(const TCliArguments &arguments, const TCatalog &catalog)
{
    const QString fileName = arguments.Text(QStringLiteral("from"));
    TSizing sizing;
    QString error;
    if (!TSizingFile::Load(fileName, catalog, sizing, error))
        throw TUsageError(QStringLiteral("--from %1: %2").arg(EchoedFileName(fileName), error));
    return sizing;
}

QString TCliApp::EnterSizing(const TCliArguments &arguments, const TModelPath &models, TCaculate &record,
                             bool moveOptional)
{
    TModelPath::TError error;
    const TCatalogPath *found = models.Found(arguments.ModelChoice(), error);
    if (!found)
        return ModelPathMessage(error);
    const TCatalogPath &path = *found;

    ChooseModel(record, path);
    const QList<TInstallPosition> positions = record.OfferedInstallPositions();
    const TLoadCase loadCase =
        arguments.LoadCase(positions.size() == 1 ? std::optional(positions.first()) : std::nullopt, moveOptional);
    QString refusal = CheckPosition(loadCase, path, positions);
    if (!refusal.isEmpty())
        return refusal;
    loadCase.CopyTo(record);
    const std::optional<double> lead = ReadLead(arguments, record, refusal);
    if (!lead)
        return refusal;
    record.DaoCheng = *lead;
    const std::optional<double> ratio = ReadRatio(arguments, record, refusal);
    if (!ratio)
        return refusal;
    record.JianSuBi = *ratio;
    return {};
}

void TCliApp::PrepareSizing(const TCliArguments &arguments, const TModelPath &models, TCaculate &record,
                            bool moveOptional)
{
    const QString refusal = EnterSizing(arguments, models, record, moveOptional);
    if (!refusal.isEmpty())
        throw TUsageError(refusal);
}

int TCliApp::RunSize(TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Size);
    ChooseLanguage(arguments);
    const bool fastest = arguments.IsSet(QStringLiteral("fastest"));
    const TMoveLimits limits = ReadMoveLimits(arguments);

    const TCatalog catalog = arguments.IsSet(QStringLiteral("from")) ? TCatalog() : CatalogFor(arguments.ModelChoice());
    QString note;
    if (arguments.IsSet(QStringLiteral("from"))) {
        const TSizing sizing = ReadSizingOption(arguments, catalog);
        note = sizing.Note;
        QHash<QString, QString> defaults = SizingDefaults(sizing, arguments);
        // A model changed on the command line may not offer the file's lead or ratio; then
        // each is chosen as if the file had none.
        TCatalogPath path;
        TModelPath::TError error;
        arguments.SetDefaults(defaults);
        if (TModelPath(catalog).Resolve(arguments.ModelChoice(), path, error)) {
            TCaculate model;
            ChooseModel(model, path);
            if (!model.OfferedLeads().contains(sizing.DaoCheng))
                defaults.remove(QStringLiteral("lead"));
            if (!model.OfferedReductionRatios().contains(sizing.JianSuBi))
                defaults.remove(QStringLiteral("ratio"));
            arguments.SetDefaults(defaults);
        }
    }

    TCaculate record;
    PrepareSizing(arguments, TModelPath(catalog), record, fastest);

    const bool json = arguments.IsSet(QStringLiteral("json"));
    const QList<TReportTarget> reportTargets = ReportTargets(arguments);
    // The load case is sized at its fastest move, exactly as if its figures were typed.
    std::optional<TMove> move;
    if (fastest) {
        move = FindFastestMove(record, limits);
        if (!move) {
            const TNoMove none = ExplainNoMove(record);
            if (json)
                PrintUtf8(RefusalJson(none.Message, true));
            PrintError(QStringLiteral("varek-sizer-cli: ") + none.Explanation);
            return 1;
        }
        record.JiaSuDu = move->Acceleration;
        record.ZuiDaSuDu = SpeedInMetresPerSecond(move->Speed);
    }
    // --explain records every intermediate quantity of the sizing: the calculation sheet.
    std::optional<TSizingChain> chain;
    if (arguments.IsSet(QStringLiteral("explain")))
        chain.emplace();
    QString message;
    if (!record.CaculateSizing(message, chain ? &*chain : nullptr)) {
        if (json)
            PrintUtf8(RefusalJson(message));
        PrintError(QStringLiteral("varek-sizer-cli: the calculation refused the load case: ") + message);
        return 1;
    }
    const QList<TJudgement> judgements = record.AssessResults();

    // The reports exactly as the desktop program shows and exports them, and the sizing
    // file, all made before any is written: all files are written, or none changes.
    QList<TOutputFile> files;
    bool fileOnStandardOutput = false;
    for (const TReportTarget &target : reportTargets) {
        const bool html = target.Option == QLatin1String("html");
        const bool doc = target.Option == QLatin1String("doc");
        if ((html && !record.CaculateAllHtml(message)) || (doc && !record.CaculateAllDoc(message))) {
            PrintError(QStringLiteral("varek-sizer-cli: the %1 report failed: ")
                           .arg(html ? QLatin1String("HTML") : QLatin1String("Word")) +
                       message);
            return 1;
        }
        TSizing sizing = TSizing::FromRecord(record);
        sizing.Note = note;
        QByteArray bytes;
        if (html) {
            bytes = HtmlFileBytes(record.AllHtmlExportContent);
        } else if (doc) {
            bytes = DocFileBytes(record.AllDocExportContent);
        } else if (target.Option == QLatin1String("pdf")) {
            if (!MakeReportPdf(sizing, TLanguageStore::Instance().CurrentCode(), chain.has_value(), bytes, message)) {
                PrintError(QStringLiteral("varek-sizer-cli: --pdf %1 cannot be made: %2")
                               .arg(EchoedFileName(target.Path), message));
                return 3;
            }
        } else {
            bytes = TSizingFile::Bytes(sizing);
        }
        files.append({target.Path, bytes});
        fileOnStandardOutput |= target.Path == QLatin1String("-");
    }
    TWriteFailure failure;
    if (!WriteFilesWhole(files, &failure, [this](const QByteArray &bytes) { return PrintBytes(bytes); })) {
        const TReportTarget &target = reportTargets.at(failure.Index);
        PrintError(QStringLiteral("varek-sizer-cli: --%1 %2 cannot be written: %3")
                       .arg(target.Option, EchoedFileName(target.Path), failure.Reason));
        return 3;
    }

    if (!fileOnStandardOutput) {
        const TMargins margins = FindMargins(record);
        if (json)
            PrintUtf8(TSizingText::Json(record, judgements, margins, move, chain ? &*chain : nullptr));
        else if (chain)
            Print(TSizingText::Plain(record, judgements, margins, move) + QLatin1Char('\n') +
                  TSizingSheet::Of(record, *chain).Text());
        else
            Print(TSizingText::Plain(record, judgements, margins, move));
    }
    return 0;
}

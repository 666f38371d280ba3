// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The batch command: many sizings in one run, one answer per input line. The input is
// either JSON lines, each a sizing-file object, or CSV whose header names size options.

#include "cli/CliApp.h"

#include "calc/Margins.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliArguments.h"
#include "cli/FigureKeys.h"
#include "cli/SizingText.h"
#include "cli/UsageError.h"
#include "common/JsonObject.h"
#include "common/NumberText.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <iterator>

namespace {

// The outcome of one input line.
struct TLineResult
{
    enum class TKind { Sized, Refused, Malformed };
    TKind Kind = TKind::Sized;
    QString Error;
    QList<TJudgement> Judgements;
    std::optional<TMargins> Margins; // only when asked for: the search is most of the work
};

// The options a CSV header may name: those of size that describe one sizing.
QStringList CsvColumnNames()
{
    return TCliArguments::ModelOptions() + TCliArguments::LoadCaseOptions() +
           QStringList{QStringLiteral("lead"), QStringLiteral("ratio")};
}

// One CSV line split into its cells (RFC 4180, without line breaks inside a cell). Blanks
// around an unquoted cell do not count. False for an unterminated quote or text after a
// closing quote.
bool SplitCsvLine(const QString &line, QStringList &cells)
{
    cells.clear();
    qsizetype i = 0;
    const qsizetype n = line.size();
    while (true) {
        QString cell;
        while (i < n && line.at(i) == QLatin1Char(' '))
            ++i;
        if (i < n && line.at(i) == QLatin1Char('"')) {
            ++i;
            bool closed = false;
            while (i < n) {
                if (line.at(i) == QLatin1Char('"')) {
                    if (i + 1 < n && line.at(i + 1) == QLatin1Char('"')) {
                        cell += QLatin1Char('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    closed = true;
                    break;
                }
                cell += line.at(i++);
            }
            if (!closed)
                return false;
            while (i < n && line.at(i) == QLatin1Char(' '))
                ++i;
            if (i < n && line.at(i) != QLatin1Char(','))
                return false;
        } else {
            const qsizetype comma = line.indexOf(QLatin1Char(','), i);
            const qsizetype end = comma < 0 ? n : comma;
            cell = line.mid(i, end - i).trimmed();
            i = end;
        }
        cells << cell;
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

QString CsvCell(const QString &text)
{
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// The header of a CSV input: the option each column gives. Throws for a column that is not
// a size option or is named twice, since every line would be wrong.
QStringList ReadCsvHeader(const QString &line, int lineNumber)
{
    QStringList cells;
    if (!SplitCsvLine(line, cells))
        throw TUsageError(QStringLiteral("line %1: the CSV header has an unterminated quote").arg(lineNumber));
    const QStringList known = CsvColumnNames();
    QStringList columns;
    for (QString cell : cells) {
        while (cell.startsWith(QLatin1Char('-')))
            cell.remove(0, 1);
        if (!known.contains(cell))
            throw TUsageError(QStringLiteral("line %1: the first line is neither a JSON object nor a CSV header of "
                                             "size options: \"%2\" is not one; the columns may be %3")
                                  .arg(lineNumber)
                                  .arg(cell, known.join(QStringLiteral(", "))));
        if (columns.contains(cell))
            throw TUsageError(QStringLiteral("line %1: the CSV header names \"%2\" twice").arg(lineNumber).arg(cell));
        columns << cell;
    }
    return columns;
}

QStringList CsvOutputHeader(bool withMargins)
{
    QStringList header = {QStringLiteral("line"),        QStringLiteral("ok"),        QStringLiteral("error"),
                          QStringLiteral("designation"), FigureKey::UsagePercent,     QStringLiteral("Fz"),
                          QStringLiteral("Fy"),          QStringLiteral("Mz"),        QStringLiteral("My"),
                          QStringLiteral("Mx"),          FigureKey::TorqueNm,         FigureKey::SpeedRpm,
                          FigureKey::AccelTimeS,         FigureKey::AccelWarningS,    FigureKey::StrokeTimeS,
                          FigureKey::AccelDecelTravelMm, FigureKey::RecommendedPowerW};
    if (withMargins)
        for (const char *quantity : {"mass_kg", "accel_m_s2", "speed_mm_s"})
            header << QStringLiteral("%1_min").arg(QLatin1String(quantity))
                   << QStringLiteral("%1_max").arg(QLatin1String(quantity));
    for (TJudgement::TKind kind :
         {TJudgement::TKind::BodyLoad, TJudgement::TKind::MotorTorque, TJudgement::TKind::MotorSpeed,
          TJudgement::TKind::Acceleration, TJudgement::TKind::SingleStroke})
        header << TSizingText::JudgementName(kind);
    return header << QStringLiteral("any_failed");
}

QString CsvRow(int lineNumber, const TLineResult &result, const TCaculate &record, qsizetype columnCount)
{
    QStringList cells = {QString::number(lineNumber)};
    if (result.Kind != TLineResult::TKind::Sized) {
        cells << QStringLiteral("false") << CsvCell(result.Error);
        while (cells.size() < columnCount)
            cells << QString();
        return cells.join(QLatin1Char(',')) + QLatin1Char('\n');
    }
    cells << QStringLiteral("true") << QString() << CsvCell(record.GetModelDesignation());
    for (double value : {record.BenTiFuZaiJiSuanJieGuo, record.Fz, record.Fy, record.Mz, record.My, record.Mx,
                         record.DianJiXuYaoNiuJu, record.ZuiDaZhuanSu, record.JiaSuShiJian, record.JiaSuShiJianJingGao,
                         record.YiGeXingChengShiJian, record.YiGeXingCheng})
        cells << FormatRoundTrip(value);
    const int power = record.GetRecommendedMotorPower(record.DianJiXuYaoNiuJu);
    cells << (power < 0 ? QString() : QString::number(power));
    // An open bound, or a quantity with no passing value, is an empty cell.
    if (result.Margins)
        for (const std::optional<TMarginInterval> &interval :
             {result.Margins->Mass, result.Margins->Acceleration, result.Margins->Speed})
            for (const std::optional<double> &bound :
                 {interval ? interval->Min : std::nullopt, interval ? interval->Max : std::nullopt})
                cells << (bound ? FormatRoundTrip(*bound) : QString());
    bool anyFailed = false;
    for (const TJudgement &judgement : result.Judgements) {
        cells << (judgement.Passed ? QStringLiteral("pass") : QStringLiteral("fail"));
        anyFailed = anyFailed || !judgement.Passed;
    }
    cells << (anyFailed ? QStringLiteral("true") : QStringLiteral("false"));
    return cells.join(QLatin1Char(',')) + QLatin1Char('\n');
}

// The answer of size --json for the line, with the line number in front.
QString JsonLine(int lineNumber, const TLineResult &result, const TCaculate &record)
{
    const QString line = QStringLiteral("{\"line\": %1, ").arg(lineNumber);
    if (result.Kind == TLineResult::TKind::Sized)
        return line + TSizingText::Json(record, result.Judgements, result.Margins).mid(1);
    TJsonObject error;
    error.AddBool(QStringLiteral("ok"), false).AddString(QStringLiteral("error"), result.Error);
    if (result.Kind == TLineResult::TKind::Malformed)
        error.AddBool(QStringLiteral("malformed"), true);
    return line + error.Text().mid(1) + QLatin1Char('\n');
}

TLineResult Calculate(TCaculate &record, bool withMargins)
{
    TLineResult result;
    if (!record.CaculateSizing(result.Error)) {
        result.Kind = TLineResult::TKind::Refused;
        return result;
    }
    result.Judgements = record.AssessResults();
    if (withMargins)
        result.Margins = FindMargins(record);
    return result;
}

TLineResult Malformed(const QString &message)
{
    TLineResult result;
    result.Kind = TLineResult::TKind::Malformed;
    result.Error = message;
    return result;
}

} // namespace

int TCliApp::RunBatch(TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Batch, 1);
    ChooseLanguage(arguments);

    const QString source = arguments.Operand();
    QByteArray input;
    if (source.isEmpty() || source == QLatin1String("-")) {
        input = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(FIn), {}));
    } else {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly))
            throw TUsageError(QStringLiteral("batch \"%1\" cannot be read: %2").arg(source, file.errorString()));
        input = file.readAll();
    }
    if (input.startsWith("\xEF\xBB\xBF"))
        input.remove(0, 3);
    const QStringList lines = QString::fromUtf8(input).split(QLatin1Char('\n'));

    const TCatalog catalog;
    const bool csvOut = arguments.IsSet(QStringLiteral("csv"));
    const bool withMargins = arguments.IsSet(QStringLiteral("margins"));
    const qsizetype csvColumns = CsvOutputHeader(withMargins).size();
    bool jsonLines = true;
    QStringList columns;
    int first = 0;
    while (first < lines.size() && lines.at(first).trimmed().isEmpty())
        ++first;
    if (first < lines.size() && !lines.at(first).trimmed().startsWith(QLatin1Char('{'))) {
        jsonLines = false;
        columns = ReadCsvHeader(lines.at(first).trimmed(), first + 1);
        ++first;
    }

    QString out;
    if (csvOut)
        out += CsvOutputHeader(withMargins).join(QLatin1Char(',')) + QLatin1Char('\n');
    bool anyRefused = false;
    bool anyMalformed = false;
    QStringList cells;
    for (int index = first; index < lines.size(); ++index) {
        const QString line = lines.at(index).trimmed();
        if (line.isEmpty())
            continue;
        const int lineNumber = index + 1;
        TCaculate record;
        TLineResult result;
        if (jsonLines) {
            TSizing sizing;
            QString error;
            if (TSizingFile::Read(line.toUtf8(), catalog, sizing, error)) {
                sizing.ApplyTo(record);
                result = Calculate(record, withMargins);
            } else {
                result = Malformed(error);
            }
        } else if (!SplitCsvLine(line, cells)) {
            result = Malformed(QStringLiteral("the line is not CSV: a quote is not closed, or text follows one"));
        } else if (cells.size() != columns.size()) {
            result = Malformed(QStringLiteral("the line has %1 cells; the header names %2 columns")
                                   .arg(cells.size())
                                   .arg(columns.size()));
        } else {
            QHash<QString, QString> values;
            for (int column = 0; column < columns.size(); ++column)
                if (!cells.at(column).isEmpty())
                    values.insert(columns.at(column), cells.at(column));
            arguments.SetDefaults(values);
            try {
                PrepareSizing(arguments, catalog, record);
                result = Calculate(record, withMargins);
            } catch (const TUsageError &error) {
                result = Malformed(error.Message());
            }
        }
        anyRefused = anyRefused || result.Kind == TLineResult::TKind::Refused;
        anyMalformed = anyMalformed || result.Kind == TLineResult::TKind::Malformed;
        out += csvOut ? CsvRow(lineNumber, result, record, csvColumns) : JsonLine(lineNumber, result, record);
        // Hand the answers on in pieces, so that a long batch streams.
        if (out.size() > 64 * 1024) {
            Print(out);
            out.clear();
        }
    }
    Print(out);
    if (anyMalformed)
        return 2;
    return anyRefused ? 1 : 0;
}

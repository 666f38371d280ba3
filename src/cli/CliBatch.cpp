// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The batch command: many sizings in one run, one answer per input line. The input is
// either JSON lines, each a sizing-file object, or CSV whose header names size options.
// Lines are read and answered one at a time, so a batch of any length runs in the same
// memory and a pipe gets each answer as soon as its line came.

#include "cli/CliApp.h"

#include "calc/FastestMove.h"
#include "calc/LoadCaseFields.h"
#include "calc/Margins.h"
#include "calc/ModelPath.h"
#include "calc/SizingChain.h"
#include "calc/SizingFile.h"
#include "calc/uCaculate.h"
#include "cli/CliArguments.h"
#include "cli/FigureKeys.h"
#include "cli/LineReader.h"
#include "cli/SizingText.h"
#include "cli/UsageError.h"
#include "common/EchoedValue.h"
#include "common/JsonWriter.h"
#include "common/NumberText.h"
#include "common/Utf8Text.h"
#include "report/ModelDesignation.h"

#include <QFile>
#include <QHash>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <span>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace {

// The outcome of one input line.
struct TLineResult
{
    enum class TKind { Sized, Refused, Malformed };
    TKind Kind = TKind::Sized;
    QString Error;
    TVerdicts Verdicts;
    QList<TJudgement> Judgements;      // worded, for JSON lines only: CSV gives pass or fail
    std::optional<TMargins> Margins;   // only when asked for: the search is most of the work
    std::optional<TMove> Move;         // --fastest: the move the line is sized at
    bool NoMove = false;               // --fastest, and no acceleration and speed pass
    std::optional<TSizingChain> Chain; // --explain
};

// What a batch gives for each line beyond the sizing, as its options ask.
struct TBatchAnswer
{
    bool Margins = false;
    bool Fastest = false; // each line sized at its own fastest move
    TMoveLimits Limits;   // the machine's limits on that move
    bool Explain = false; // the calculation sheet of each line (JSON lines only)
    bool Worded = true;   // the judgements' texts: JSON lines give them, CSV does not
};

// The options a CSV header may name: those of size that describe one sizing.
QStringList CsvColumnNames()
{
    return TCliArguments::ModelOptions() + TCliArguments::LoadCaseOptions() +
           QStringList{QStringLiteral("lead"), QStringLiteral("ratio")};
}

char16_t CodeUnit(QChar c)
{
    return c.unicode();
}
char16_t CodeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

// A cell or a line without the blanks around it, as the text's trimming takes them: ASCII
// blanks and the other Unicode spaces.
QStringView Trimmed(QStringView cell)
{
    // Most cells have no blanks around them to search for.
    if (!cell.isEmpty() && (cell.front().isSpace() || cell.back().isSpace()))
        return cell.trimmed();
    return cell;
}

// The same in UTF-8: a space beyond ASCII is read from its bytes.
QByteArrayView Trimmed(QByteArrayView cell)
{
    // Most cells end in a plain ASCII character on both sides.
    const auto plain = [](char c) {
        return static_cast<unsigned char>(c) > ' ' && static_cast<unsigned char>(c) < 0x80;
    };
    if (cell.isEmpty() || (plain(cell.front()) && plain(cell.back())))
        return cell;
    const auto isContinuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
    // The code point whose UTF-8 starts at `at` and takes `length` bytes (the line is valid UTF-8).
    const auto codePoint = [&cell](qsizetype at, qsizetype length) {
        const auto lead = static_cast<unsigned char>(cell[at]);
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (qsizetype i = 1; i < length; ++i)
            c = (c << 6) | (static_cast<unsigned char>(cell[at + i]) & 0x3F);
        return c;
    };
    while (!cell.isEmpty()) {
        const auto lead = static_cast<unsigned char>(cell.front());
        const qsizetype length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        if (length > cell.size() || !QChar::isSpace(codePoint(0, length)))
            break;
        cell = cell.sliced(length);
    }
    while (!cell.isEmpty()) {
        qsizetype at = cell.size() - 1;
        while (at > 0 && isContinuation(cell[at]))
            --at;
        if (!QChar::isSpace(codePoint(at, cell.size() - at)))
            break;
        cell.truncate(at);
    }
    return cell;
}

// One CSV line split into its cells (RFC 4180, without line breaks inside a cell), as text
// or as its UTF-8 bytes, where the quote and the comma are single bytes too. Blanks around
// an unquoted cell do not count. The cells are views into the line, or into `unquoted` for
// a quoted cell that holds a doubled quote. False for an unterminated quote or text after a
// closing quote.
template <class TView, class TText> bool SplitCsvLine(TView line, QList<TView> &cells, TText &unquoted)
{
    cells.clear();
    // Kept for the next line, without its room: it is never longer than the line, so the
    // views into it stay.
    unquoted.resize(0);
    bool roomMade = false;
    qsizetype i = 0;
    const qsizetype n = line.size();
    const auto at = [&line](qsizetype index) { return CodeUnit(line.at(index)); };
    while (true) {
        TView cell;
        while (i < n && at(i) == u' ')
            ++i;
        if (i < n && at(i) == u'"') {
            const qsizetype begin = ++i;
            const qsizetype from = unquoted.size();
            bool closed = false;
            bool doubled = false;
            while (i < n) {
                if (at(i) == u'"') {
                    if (i + 1 < n && at(i + 1) == u'"') {
                        if (!roomMade)
                            unquoted.reserve(line.size());
                        roomMade = true;
                        if (!doubled)
                            unquoted.append(line.sliced(begin, i - begin));
                        doubled = true;
                        unquoted.append(line.at(i));
                        i += 2;
                        continue;
                    }
                    closed = true;
                    break;
                }
                if (doubled)
                    unquoted.append(line.at(i));
                ++i;
            }
            if (!closed)
                return false;
            cell = doubled ? TView(unquoted).sliced(from) : line.sliced(begin, i - begin);
            ++i; // the closing quote
            while (i < n && at(i) == u' ')
                ++i;
            if (i < n && at(i) != u',')
                return false;
        } else {
            qsizetype end = i; // at the comma or the line's end: a cell is a few characters
            while (end < n && at(end) != u',')
                ++end;
            cell = Trimmed(line.sliced(i, end - i));
            i = end;
        }
        cells << cell;
        if (i >= n)
            return true;
        ++i; // the comma
    }
}

// The header of a CSV input: the option each column gives. Throws for a column that is not
// a size option or is named twice, since every line would be wrong.
QStringList ReadCsvHeader(const QString &line, int lineNumber)
{
    QList<QStringView> cells;
    QString unquoted;
    if (!SplitCsvLine(QStringView(line), cells, unquoted))
        throw TUsageError(QStringLiteral("line %1: the CSV header has an unterminated quote").arg(lineNumber));
    const QStringList known = CsvColumnNames();
    QStringList columns;
    for (QStringView view : cells) {
        QString cell = view.toString();
        while (cell.startsWith(QLatin1Char('-')))
            cell.remove(0, 1);
        if (!known.contains(cell))
            throw TUsageError(QStringLiteral("line %1: the first line is neither a JSON object nor a CSV header of "
                                             "size options: %2 is not one; the columns may be %3")
                                  .arg(lineNumber)
                                  .arg(EchoedValue(cell), known.join(QStringLiteral(", "))));
        if (columns.contains(cell))
            throw TUsageError(
                QStringLiteral("line %1: the CSV header names %2 twice").arg(lineNumber).arg(EchoedValue(cell)));
        columns << cell;
    }
    return columns;
}

// A CSV cell of text: quoted when it holds a comma, a quote or a line break.
void AppendCsvCell(std::string &out, const QString &text)
{
    // A designation or a message is mostly plain ASCII without a separator: it is copied
    // as it is, without a UTF-8 copy first.
    const bool plain = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() < 0x80 && c != u',' && c != u'"' && c != u'\n' && c != u'\r';
    });
    if (plain) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(text.size()));
        std::transform(text.cbegin(), text.cend(), out.begin() + static_cast<std::ptrdiff_t>(at),
                       [](QChar c) { return static_cast<char>(c.unicode()); });
        return;
    }
    const QByteArray utf8 = text.toUtf8();
    if (!utf8.contains(',') && !utf8.contains('"') && !utf8.contains('\n') && !utf8.contains('\r')) {
        out.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
        return;
    }
    out += '"';
    for (const char c : utf8) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

// The sized figures in the order both answers give them.
constexpr std::span<const TSizedFigure> FigureGroups[] = {BodyLoadFigures, MotorFigures};

// The columns of a CSV answer: the line and its outcome, the designation, the figures of
// the sizing as size --json names them, the margins when asked for, the five checks.
QList<std::string> CsvOutputColumns(const TBatchAnswer &answer)
{
    QList<std::string> columns = {"line", "ok", "error", "designation"};
    if (answer.Fastest)
        columns << "fastest_accel"
                << "fastest_speed_mm_s"
                << "fastest_stroke_time_s";
    for (std::span<const TSizedFigure> figures : FigureGroups)
        for (const TSizedFigure &figure : figures)
            columns << std::string(figure.Key);
    columns << std::string(FigureKey::RecommendedPowerW);
    if (answer.Margins)
        for (const TMarginQuantityKey &quantity : MarginKeys)
            for (const char *bound : {"_min", "_max"})
                columns << std::string(quantity.Key) + bound;
    for (TJudgement::TKind kind : JudgementKinds)
        columns << TSizingText::JudgementName(kind).toStdString();
    return columns << "any_failed";
}

void AppendCsvHeader(std::string &out, const QList<std::string> &columns)
{
    for (const std::string &column : columns)
        (out += column) += ',';
    out.back() = '\n';
}

void AppendNumber(std::string &out, double value)
{
    out += RoundTripText(value).View();
}

void AppendInteger(std::string &out, long long value)
{
    char buffer[24];
    out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

void AppendCsvRow(std::string &out, int lineNumber, const TLineResult &result, const TCaculate &record,
                  TModelDesignations &designations, qsizetype columnCount)
{
    AppendInteger(out, lineNumber);
    if (result.Kind != TLineResult::TKind::Sized) {
        out += ",false,";
        AppendCsvCell(out, result.Error);
        out.append(static_cast<std::size_t>(columnCount - 3), ',');
        out += '\n';
        return;
    }
    out += ",true,,";
    AppendCsvCell(out, designations.Of(record));
    if (result.Move)
        for (double figure : {result.Move->Acceleration, result.Move->Speed, result.Move->StrokeTime}) {
            out += ',';
            AppendNumber(out, figure);
        }
    for (std::span<const TSizedFigure> figures : FigureGroups)
        for (const TSizedFigure &figure : figures) {
            out += ',';
            AppendNumber(out, record.*figure.Value);
        }
    out += ',';
    const int power = record.GetRecommendedMotorPower(record.DianJiXuYaoNiuJu);
    if (power >= 0)
        AppendInteger(out, power);
    // An open bound, or a quantity with no passing value, is an empty cell.
    if (result.Margins)
        for (const TMarginQuantityKey &quantity : MarginKeys) {
            const std::optional<TMarginInterval> &interval = (*result.Margins).*quantity.Interval;
            for (const std::optional<double> &bound :
                 {interval ? interval->Min : std::nullopt, interval ? interval->Max : std::nullopt}) {
                out += ',';
                if (bound)
                    AppendNumber(out, *bound);
            }
        }
    for (TJudgement::TKind kind : JudgementKinds)
        out += result.Verdicts.Passed(kind) ? ",pass" : ",fail";
    out += result.Verdicts.AllPassed() ? ",false\n" : ",true\n";
}

// The answer of size --json for the line, with the line number in front.
void AppendJsonLine(std::string &out, int lineNumber, const TLineResult &result, const TCaculate &record,
                    TModelDesignations &designations)
{
    TJsonWriter json(out);
    json.BeginObject().Key("line").Integer(lineNumber);
    if (result.Kind == TLineResult::TKind::Sized) {
        TSizingText::WriteMembers(json, record, designations.Of(record), result.Judgements, result.Margins, result.Move,
                                  result.Chain ? &*result.Chain : nullptr);
    } else {
        TSizingText::WriteRefusal(json, result.Error);
        if (result.NoMove)
            json.Key("fastest").Null();
        if (result.Kind == TLineResult::TKind::Malformed)
            json.Key("malformed").Bool(true);
    }
    json.EndObject();
    out += '\n';
}

TLineResult Calculate(TCaculate &record, const TBatchAnswer &answer)
{
    TLineResult result;
    if (answer.Fastest) {
        // As size --fastest: the line's own acceleration and speed give way to the move.
        result.Move = FindFastestMove(record, answer.Limits);
        if (!result.Move) {
            result.Kind = TLineResult::TKind::Refused;
            result.NoMove = true;
            result.Error = TCliApp::NoMoveMessage(record);
            return result;
        }
        record.JiaSuDu = result.Move->Acceleration;
        record.ZuiDaSuDu = SpeedInMetresPerSecond(result.Move->Speed);
    }
    if (answer.Explain)
        result.Chain.emplace();
    if (!record.CaculateSizing(result.Error, result.Chain ? &*result.Chain : nullptr)) {
        result.Kind = TLineResult::TKind::Refused;
        return result;
    }
    result.Verdicts = record.Judge();
    if (answer.Worded)
        result.Judgements = result.Verdicts.Judgements();
    if (answer.Margins)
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

// The line without the blanks around it, as text: invalid UTF-8 read with replacement
// characters, and blanks beyond ASCII trimmed too, as the text decoder does. Most lines are
// valid UTF-8, and are only cut.
QByteArray TrimmedLine(QByteArrayView line)
{
    if (IsStrictUtf8(std::string_view(line.data(), static_cast<std::size_t>(line.size())))) {
        const QByteArrayView cut = Trimmed(line);
        return QByteArray::fromRawData(cut.data(), cut.size());
    }
    return QString::fromUtf8(line).trimmed().toUtf8();
}

// Sizes the lines of one batch. The models named so far and the record live as long as the
// run: a batch names the same few models again and again.
class TBatchSizer
{
public:
    TBatchSizer(TCliArguments &arguments, const TBatchAnswer &answer, const TCatalog &catalog)
        : FArguments(arguments)
        , FAnswer(answer)
        , FSizingReader(catalog)
        , FModels(catalog)
    {
    }

    // Reads the header of a CSV input; throws when it names no size options.
    void ReadCsvHeader(const QByteArray &line, int lineNumber)
    {
        FColumns.clear();
        for (const QString &column : ::ReadCsvHeader(QString::fromUtf8(line), lineNumber))
            FColumns << TCliArguments::OptionIndex(column);
        FCellsBefore.assign(static_cast<std::size_t>(FColumns.size()), std::string());
        FJsonLines = false;
    }

    TLineResult Size(const QByteArray &line)
    {
        if (FJsonLines) {
            TSizing sizing;
            QString error;
            if (!FSizingReader.Read(line, sizing, error))
                return Malformed(error);
            sizing.ApplyTo(FRecord);
            return Calculate(FRecord, FAnswer);
        }
        if (!SplitCsvLine(QByteArrayView(line), FCells, FUnquoted))
            return Malformed(QStringLiteral("the line is not CSV: a quote is not closed, or text follows one"));
        if (FCells.size() != FColumns.size())
            return Malformed(QStringLiteral("the line has %1 cells; the header names %2 columns")
                                 .arg(FCells.size())
                                 .arg(FColumns.size()));
        // A cell as the line before gave it is still the option's value: most columns of a
        // batch (the model's captions, the offsets) repeat from line to line.
        for (int column = 0; column < FColumns.size(); ++column) {
            const std::string_view cell(FCells.at(column).data(), static_cast<std::size_t>(FCells.at(column).size()));
            std::string &before = FCellsBefore[static_cast<std::size_t>(column)];
            if (cell == before)
                continue;
            before.assign(cell);
            FArguments.SetDefault(FColumns.at(column),
                                  QUtf8StringView(cell.data(), static_cast<qsizetype>(cell.size())));
        }
        try {
            const QString refusal = TCliApp::EnterSizing(FArguments, FModels, FRecord, FAnswer.Fastest);
            if (!refusal.isEmpty())
                return Malformed(refusal);
        } catch (const TUsageError &error) {
            return Malformed(error.Message());
        }
        return Calculate(FRecord, FAnswer);
    }

    const TCaculate &Record() const { return FRecord; }
    TModelDesignations &Designations() { return FDesignations; }

private:
    TCliArguments &FArguments;
    const TBatchAnswer FAnswer;
    TSizingReader FSizingReader;
    TModelPath FModels;
    TCaculate FRecord;
    TModelDesignations FDesignations;
    bool FJsonLines = true;
    QList<qsizetype> FColumns;    // the option of each column, by its place among the options
    QList<QByteArrayView> FCells; // of the line being read, in UTF-8
    QByteArray FUnquoted;
    std::vector<std::string> FCellsBefore; // of the line before, as the options hold them
};

// An input file, closed when the run ends.
class TInputFile
{
public:
    explicit TInputFile(const QString &path)
        : FDescriptor(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC))
    {
        if (FDescriptor < 0)
            throw TUsageError(QStringLiteral("batch %1 cannot be read: %2")
                                  .arg(EchoedFileName(path), QString::fromLocal8Bit(std::strerror(errno))));
    }
    ~TInputFile() { ::close(FDescriptor); }
    TInputFile(const TInputFile &) = delete;
    TInputFile &operator=(const TInputFile &) = delete;

    int Descriptor() const { return FDescriptor; }

private:
    int FDescriptor;
};

} // namespace

int TCliApp::RunBatch(TCliArguments &arguments)
{
    arguments.RequireOnly(TCliCommand::Batch, 1);
    ChooseLanguage(arguments);
    const bool csvOut = arguments.IsSet(QStringLiteral("csv"));
    TBatchAnswer answer;
    answer.Margins = arguments.IsSet(QStringLiteral("margins"));
    answer.Fastest = arguments.IsSet(QStringLiteral("fastest"));
    answer.Limits = ReadMoveLimits(arguments);
    answer.Explain = arguments.IsSet(QStringLiteral("explain"));
    answer.Worded = !csvOut;
    if (answer.Explain && csvOut)
        throw TUsageError(QStringLiteral("--explain gives each line's calculation sheet as a JSON object; it does "
                                         "not apply with --csv"));

    const QString operand = arguments.Operand();
    const bool standardInput = operand.isEmpty() || operand == QLatin1String("-");
    std::optional<TInputFile> file;
    TLineReader::TSource source;
    if (!standardInput) {
        file.emplace(operand);
        source = DescriptorSource(file->Descriptor());
    } else if (&FIn == &std::cin) {
        // The process's own input is read through its descriptor, so that a closed or
        // unreadable input is told from an empty one.
        source = DescriptorSource(STDIN_FILENO);
    } else {
        source = [this](char *buffer, qsizetype size, QString &error) -> qsizetype {
            FIn.read(buffer, size);
            if (FIn.bad()) {
                error = QStringLiteral("the stream failed");
                return -1;
            }
            return FIn.gcount();
        };
    }

    std::string answers;
    answers.reserve(2 * TLineReader::BlockBytes);
    const auto handOn = [this, &answers] {
        if (answers.empty())
            return;
        PrintUtf8(answers);
        FlushOutput();
        answers.clear();
    };
    TLineReader reader(std::move(source), handOn);

    const QList<std::string> csvColumns = CsvOutputColumns(answer);
    TBatchSizer sizer(arguments, answer, WholeCatalog());
    bool first = true;
    bool anyRefused = false;
    bool anyMalformed = false;
    TLineReader::TResult read;
    while ((read = reader.Next()) == TLineReader::TResult::Line) {
        QByteArrayView bytes = reader.Line();
        if (reader.LineNumber() == 1 && bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        const QByteArray line = TrimmedLine(bytes);
        if (line.isEmpty())
            continue;
        if (first) {
            first = false;
            if (csvOut)
                AppendCsvHeader(answers, csvColumns);
            if (!line.startsWith('{')) {
                sizer.ReadCsvHeader(line, reader.LineNumber());
                continue;
            }
        }
        const TLineResult result = sizer.Size(line);
        anyRefused = anyRefused || result.Kind == TLineResult::TKind::Refused;
        anyMalformed = anyMalformed || result.Kind == TLineResult::TKind::Malformed;
        if (csvOut)
            AppendCsvRow(answers, reader.LineNumber(), result, sizer.Record(), sizer.Designations(), csvColumns.size());
        else
            AppendJsonLine(answers, reader.LineNumber(), result, sizer.Record(), sizer.Designations());
        if (answers.size() >= static_cast<std::size_t>(TLineReader::BlockBytes))
            handOn();
    }
    if (read == TLineReader::TResult::TooLong) {
        // Not held, and not waited out: an input that never breaks a line would never end.
        const QString message = QStringLiteral("the line is longer than %1 bytes (1 MiB); the batch stops here")
                                    .arg(TLineReader::MaxLineBytes);
        if (csvOut && first)
            AppendCsvHeader(answers, csvColumns);
        if (csvOut)
            AppendCsvRow(answers, reader.LineNumber(), Malformed(message), sizer.Record(), sizer.Designations(),
                         csvColumns.size());
        else
            AppendJsonLine(answers, reader.LineNumber(), Malformed(message), sizer.Record(), sizer.Designations());
        handOn();
        throw TUsageError(
            QStringLiteral("line %1 is longer than 1 MiB; the batch stops there").arg(reader.LineNumber()));
    }
    if (read == TLineReader::TResult::End && csvOut && first)
        AppendCsvHeader(answers, csvColumns);
    handOn();
    if (read == TLineReader::TResult::Failed) {
        if (!standardInput)
            throw TUsageError(
                QStringLiteral("batch %1 cannot be read: %2").arg(EchoedFileName(operand), reader.Error()));
        throw TUsageError(QStringLiteral("batch: the standard input cannot be read: %1").arg(reader.Error()));
    }
    if (anyMalformed)
        return 2;
    return anyRefused ? 1 : 0;
}

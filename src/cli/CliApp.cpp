// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliApp.h"

#include "catalog/Catalog.h"
#include "cli/CliArguments.h"
#include "cli/CliOptions.h"
#include "cli/UsageError.h"
#include "common/VersionText.h"
#include "common/uDefVar.h"

namespace {

const QString ProgramName = QStringLiteral("varek-sizer-cli");

// What the desktop program starts with: Traditional Chinese for a Taiwanese system,
// Simplified Chinese for a Chinese one, the English table for every other language
// (Japanese and Korean have no table and end up in English too).
QString StartLanguageCode()
{
    const QString detected = DetectLanguageCode();
    // Only "tw" and "cn" pass through; every other detected code, Japanese and Korean included,
    // becomes "eg".
    if (detected == QLatin1String("tw") || detected == QLatin1String("cn"))
        return detected;
    return QStringLiteral("eg");
}

} // namespace

TCliApp::TCliApp(std::ostream &out, std::ostream &err, std::istream &in)
    : FOut(out)
    , FErr(err)
    , FIn(in)
{
}

const TCatalog &TCliApp::WholeCatalog()
{
    // Held by a static so that it stays reachable: no leak, only no teardown.
    static const TCatalog *const catalog = new TCatalog;
    return *catalog;
}

// Exit 1 comes from the command functions themselves; this maps usage errors to 2 and output
// failures to 3. Any other exception leaves Run.
int TCliApp::Run(const QStringList &arguments)
{
    try {
        // Parsing the arguments may itself throw TUsageError, which is caught below.
        TCliArguments parsed(arguments);
        const int code = Dispatch(parsed);
        // Flushing inside the try lets a failure of the buffered tail still end as exit 3, not as
        // success.
        FOut.Flush();
        return code;
    } catch (const TUsageError &error) {
        // The error line goes to the error stream unchecked, so a failing error stream cannot
        // change the exit code.
        PrintError(ProgramName + QStringLiteral(": ") + error.Message());
        return 2;
    } catch (const TOutputFailure &failure) {
        PrintError(ProgramName + QStringLiteral(": the standard output cannot be written") +
                   (failure.Reason.isEmpty() ? QString() : QStringLiteral(": ") + failure.Reason));
        return 3;
    }
}

int TCliApp::Dispatch(TCliArguments &arguments)
{
    // Help and version are tested before the command, so "size --help" prints the help and runs
    // nothing.
    if (arguments.HelpRequested()) {
        Print(HelpText());
        return 0;
    }
    if (arguments.VersionRequested()) {
        Print(VersionText(ProgramName));
        return 0;
    }
    // The command is the first operand on the line.
    const QString command = arguments.Command();
    if (command == QLatin1String("models"))
        return RunModels(arguments);
    if (command == QLatin1String("size"))
        return RunSize(arguments);
    if (command == QLatin1String("recommend"))
        return RunRecommend(arguments);
    if (command == QLatin1String("batch"))
        return RunBatch(arguments);
    // A missing command and an unknown one get different messages; both are usage errors, exit 2.
    if (command.isEmpty())
        throw TUsageError(QStringLiteral("no command given; use models, size, recommend or batch (see --help)"));
    throw TUsageError(QStringLiteral("unknown command %1; use models, size, recommend or batch (see --help)")
                          .arg(EchoedValue(command)));
}

void TCliApp::ChooseLanguage(const TCliArguments &arguments)
{
    QString code = StartLanguageCode();
    // IsSet also counts a default set through SetDefaults, not only a --lang on the command line.
    if (arguments.IsSet(QStringLiteral("lang"))) {
        code = arguments.Text(QStringLiteral("lang"));
        const QStringList codes = CommandLineLanguageCodes();
        // The code must be one of the command-line language codes; otherwise it is a usage error
        // listing them.
        if (!codes.contains(code))
            throw TUsageError(QStringLiteral("--lang %1 is not a language; use %2")
                                  .arg(EchoedValue(code), codes.join(QStringLiteral(", "))));
    }
    // A run prints in one language: only its table is read.
    ChooseBuiltInLanguage(code);
    // The reports name the interface font, so they follow the language as on the desktop.
    InterfaceFontName = InterfaceFontForLanguage(code);
    // The callback is optional; an unset one is skipped.
    if (LanguageChosen)
        LanguageChosen(code);
}

void TCliApp::Print(const QString &text)
{
    FOut.Write(text);
}

bool TCliApp::PrintBytes(const QByteArray &bytes)
{
    // Unlike Print, a failure here is reported as false rather than thrown.
    return FOut.TryWrite(bytes);
}

void TCliApp::PrintUtf8(std::string_view utf8)
{
    FOut.Write(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

void TCliApp::FlushOutput()
{
    FOut.Flush();
}

void TCliApp::PrintError(const QString &text)
{
    // toStdString converts to UTF-8; the newline ends the one line a failure prints.
    FErr << text.toStdString() << '\n';
}

QString TCliApp::HelpText()
{
    // ProductTitle fills %1; the options' help sits between the commands and the exit status.
    return QStringLiteral(
               "varek-sizer-cli: the sizing engine of %1 for scripts and batch sizing.\n"
               "\n"
               "Usage: varek-sizer-cli models    [--json]\n"
               "  or:  varek-sizer-cli size      MODEL LOADCASE [OPTION]...\n"
               "  or:  varek-sizer-cli recommend LOADCASE [OPTION]...\n"
               "  or:  varek-sizer-cli batch     [FILE|-] [OPTION]...\n"
               "  or:  varek-sizer-cli --help | --version\n"
               "\n"
               "Commands:\n"
               "  models     every complete catalog path with its captions, leads and largest stroke\n"
               "  size       size one model for a load case: body load, motor, motion times and the five checks\n"
               "  recommend  size a load case on every model, lead and (belt drives) reduction ratio;\n"
               "             list what carries it, best first\n"
               "  batch      size every line of FILE (or standard input) in one run: JSON lines, each a sizing\n"
               "             file's object, or CSV whose header names size options (series,variant,...,speed);\n"
               "             one size --json answer per line with its line number, or CSV with --csv\n"
               "\n")
               .arg(ProductTitle) +
           CliOptionsHelp() +
           QStringLiteral(
               "\n"
               "Exit status:\n"
               "  0  the calculation ran (checks may fail)\n"
               "  1  the calculation refused the load case (its message on stderr)\n"
               "  2  bad usage (one line on stderr saying what was wrong)\n"
               "  3  an output file or the standard output could not be made or written (one line on stderr;\n"
               "     no output file changed)\n"
               "\n"
               "batch: 0 every line sized, 1 some line refused by the calculation, 2 some line malformed.\n");
}

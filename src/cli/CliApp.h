// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "cli/CheckedOutput.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <string_view>

#include <iostream>
#include <istream>
#include <ostream>

class TCatalog;
class TCaculate;
class TCliArguments;
class TModelPath;
struct TCatalogPath;
struct TMoveLimits;
struct TSizing;

// The command-line front end: takes the argument list and two streams. Commands:
// models (the catalog), size (one model and load case), recommend (every model for a
// load case), batch (many sizings in one run).
class TCliApp
{
public:
    // batch reads standard input from `in`.
    TCliApp(std::ostream &out, std::ostream &err, std::istream &in = std::cin);
    // Exit status: 0 ran, 1 the calculation refused the load case, 2 bad usage, 3 an
    // output file or the standard output could not be written (no output file changed).
    int Run(const QStringList &arguments);

    static QString HelpText();

    // Called with the language a run prints in, once it is chosen: the program loads the
    // translations of the core's own messages (a sizing file's problems) for it.
    std::function<void(const QString &code)> LanguageChosen;

    // Resolves the model and reads the load case, lead and ratio of the options into the
    // record, for size and for each CSV line of a batch. Returns the message where the model
    // does not take what the options give (no such model, mounting, lead or ratio), as many
    // lines of a batch may, and empty when it does; throws TUsageError for an option that
    // cannot be read. With `moveOptional` acceleration and speed may be left out (0).
    static QString EnterSizing(const TCliArguments &arguments, const TModelPath &models, TCaculate &record,
                               bool moveOptional = false);
    // The same, throwing TUsageError with the message.
    static void PrepareSizing(const TCliArguments &arguments, const TModelPath &models, TCaculate &record,
                              bool moveOptional = false);

    // --fastest: the machine's limits --accel-max and --speed-max; throws TUsageError when
    // they are given without --fastest, or a move's own figure with it.
    static TMoveLimits ReadMoveLimits(const TCliArguments &arguments);
    // Why no acceleration and speed pass for the load case: the calculation's refusal, or
    // the run's words for "no move passes".
    static QString NoMoveMessage(const TCaculate &record);

private:
    // The whole built-in catalog, made once per process and never taken apart: freeing its
    // document node by node would cost a run almost as much as making it, for nothing the
    // output needs.
    static const TCatalog &WholeCatalog();

    int Dispatch(TCliArguments &arguments);
    int RunModels(const TCliArguments &arguments);
    int RunSize(TCliArguments &arguments);
    int RunRecommend(const TCliArguments &arguments);
    int RunBatch(TCliArguments &arguments);

    // The sizing file named by --from; throws TUsageError with the file's problem.
    static TSizing ReadSizingOption(const TCliArguments &arguments, const TCatalog &catalog);

    // Registers the language tables once and chooses --lang or the desktop's start language.
    void ChooseLanguage(const TCliArguments &arguments);

    // Throws TOutputFailure when the standard output cannot take the text.
    void Print(const QString &text);
    void PrintUtf8(std::string_view utf8);
    void FlushOutput(); // hands on what the output stream buffers
    void PrintError(const QString &text);
    bool PrintBytes(const QByteArray &bytes); // false when the output stream failed

    TCheckedOutput FOut;
    std::ostream &FErr;
    std::istream &FIn;
};

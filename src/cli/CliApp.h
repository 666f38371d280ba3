#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

class TCatalog;
class TCaculate;
class TCliArguments;
struct TCatalogPath;

// The command-line front end: takes the argument list and two streams. Commands:
// models (the catalog), size (one model and load case), recommend (every model for a
// load case).
class TCliApp
{
public:
    TCliApp(std::ostream &out, std::ostream &err);
    // Exit status: 0 ran, 1 the calculation refused the load case, 2 bad usage.
    int Run(const QStringList &arguments);

    static QString HelpText();

private:
    int Dispatch(const TCliArguments &arguments);
    int RunModels(const TCliArguments &arguments);
    int RunSize(const TCliArguments &arguments);
    int RunRecommend(const TCliArguments &arguments);

    // Registers the language tables once and chooses --lang or the desktop's start language.
    static void ChooseLanguage(const TCliArguments &arguments);

    void Print(const QString &text);
    void PrintError(const QString &text);

    std::ostream &FOut;
    std::ostream &FErr;
};

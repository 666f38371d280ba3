#pragma once

// Runs the command-line front end in-process and keeps its exit status and both streams.

#include "cli/CliApp.h"

#include <QString>
#include <QStringList>

#include <sstream>

struct TCliRun
{
    int Code = -1;
    QString Out;
    QString Err;
};

inline TCliRun RunCli(const QStringList &arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    TCliApp app(out, err);
    TCliRun run;
    run.Code = app.Run(QStringList{QStringLiteral("varek-sizer-cli")} + arguments);
    run.Out = QString::fromStdString(out.str());
    run.Err = QString::fromStdString(err.str());
    return run;
}

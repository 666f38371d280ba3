// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Runs the command-line front end in-process and keeps its exit status and both streams;
// with the argument and JSON helpers the command-line tests share.

#include "cli/CliApp.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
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

// The arguments with one option's value replaced (or the option added).
inline QStringList With(QStringList arguments, const QString &option, const QString &value)
{
    const qsizetype at = arguments.indexOf(option);
    if (at >= 0)
        arguments[at + 1] = value;
    else
        arguments << option << value;
    return arguments;
}

inline QStringList Without(QStringList arguments, const QString &option)
{
    const qsizetype at = arguments.indexOf(option);
    if (at >= 0)
        arguments.remove(at, 2);
    return arguments;
}

inline QJsonObject ParseJson(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        qWarning("JSON: %s in %s", qPrintable(error.errorString()), qPrintable(text));
    return document.object();
}

#ifdef VAREK_CLI_PROGRAM
// What the program itself did when run with its standard streams set up by `prepare` in
// the child, between the fork and the program's start: what only a process shows.
struct TProgramRun
{
    bool Crashed = false; // ended by a signal
    int Code = -1;
    QString Err;
    QByteArray Out; // when not written to `outputFile`
};

inline TProgramRun RunProgram(const QStringList &arguments, const std::function<void()> &prepare,
                              const QByteArray &input = {}, const QString &outputFile = {})
{
    QProcess process;
    process.setChildProcessModifier(prepare);
    if (!outputFile.isEmpty())
        process.setStandardOutputFile(outputFile);
    process.start(QStringLiteral(VAREK_CLI_PROGRAM), arguments);
    process.write(input);
    process.closeWriteChannel();
    process.waitForFinished(120000);
    return {process.exitStatus() == QProcess::CrashExit, process.exitCode(),
            QString::fromUtf8(process.readAllStandardError()), process.readAllStandardOutput()};
}
#endif

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/LoadCase.h"
#include "calc/ModelPath.h"
#include "cli/CliOptions.h"

#include <QAnyStringView>
#include <QCommandLineParser>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The parsed command line of varek-sizer-cli: the command, its operands and typed option
// values. Every reader throws TUsageError with one line naming what was wrong.
class TCliArguments
{
public:
    // Parses; throws on an unknown option or a missing value.
    explicit TCliArguments(const QStringList &arguments);

    bool HelpRequested() const;
    bool VersionRequested() const;
    QString Command() const; // empty when none was given

    // The operand after the command (batch FILE); empty when none was given.
    QString Operand() const;
    // Throws when an option given is not one the command reads, or more than operandCount
    // operands follow it.
    void RequireOnly(TCliCommand command, int operandCount = 0) const;

    // Values for options the command line does not give, e.g. from a sizing file or one
    // row of a batch; the readers below see them as if given.
    void SetDefaults(const QHash<QString, QString> &defaults);
    // The place of an option among CliOptions(); -1 for a name that is none. A batch finds
    // its columns' places once and sets each line's cells by them.
    static qsizetype OptionIndex(QAnyStringView name);
    // One such value, set in place: a batch gives each line's cells. An empty value is an
    // option not given.
    void SetDefault(qsizetype option, QStringView value);
    void SetDefault(qsizetype option, QUtf8StringView value);
    // Given on the command line itself (not only as a default).
    bool IsGiven(QAnyStringView name) const;

    bool IsSet(QAnyStringView name) const;
    QString Text(QAnyStringView name) const;                 // empty when not given
    std::optional<double> Number(QAnyStringView name) const; // full-stop decimals
    // Throws "--mass is required (load mass in kg)" when not given.
    double RequiredNumber(QAnyStringView name, const char *quantity, const char *unit) const;
    std::optional<int> Integer(QAnyStringView name, int lowest, int highest) const;
    // A number that must be greater than 0 where it is given.
    std::optional<double> PositiveNumber(QAnyStringView name) const;

    TModelPath::TChoice ModelChoice() const;
    std::optional<TInstallPosition> Position() const;
    // The load case options other than lead and reduction ratio. Position may be left
    // out only when `defaultPosition` is given (a series fixed to one mounting); with
    // `moveOptional`, acceleration and speed too (they are then 0).
    TLoadCase LoadCase(std::optional<TInstallPosition> defaultPosition, bool moveOptional = false) const;

    static QString PositionName(TInstallPosition position); // "horizontal", "side", ...
    static QStringList LoadCaseOptions();
    static QStringList ModelOptions();

private:
    // The value given, else the default, else nullptr.
    const QString *Value(QAnyStringView name) const;
    // The same readers for an option whose place among CliOptions() is known; the name is
    // for the messages.
    const QString *ValueAt(qsizetype option) const;
    std::optional<double> NumberAt(qsizetype option, QAnyStringView name) const;
    double RequiredNumberAt(qsizetype option, QAnyStringView name, const char *quantity, const char *unit) const;
    std::optional<int> IntegerAt(qsizetype option, QAnyStringView name, int lowest, int highest) const;

    QCommandLineParser FParser;
    // The values of the options by their place in CliOptions(): a batch asks for them at
    // every line, and neither the parser's lists nor a hash of their names are searched.
    struct TOptionValue
    {
        QString Given; // empty for a switch
        QString Default;
        bool IsGiven = false;
        bool HasDefault = false;
    };
    std::vector<TOptionValue> FValues;
};

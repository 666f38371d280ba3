// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliArguments.h"

#include "calc/LoadCaseFields.h"
#include "cli/CliOptions.h"
#include "cli/UsageError.h"
#include "common/NumberText.h"

#include <QList>

#include <algorithm>

namespace {

QString Dashed(const QString &name)
{
    return QStringLiteral("--") + name;
}

bool IsOptionName(const QString &text)
{
    if (!text.startsWith(QLatin1Char('-')))
        return false;
    QString name = text;
    while (name.startsWith(QLatin1Char('-')))
        name.remove(0, 1);
    name = name.section(QLatin1Char('='), 0, 0);
    for (const TCliOption &option : CliOptions())
        if (name == QLatin1String(option.Name))
            return true;
    return name == QLatin1String("help") || name == QLatin1String("h") || name == QLatin1String("version");
}

} // namespace

TCliArguments::TCliArguments(const QStringList &arguments)
{
    // "-mass 5" reads like "--mass 5"; nobody combines one-letter switches here.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    FParser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    FParser.addOption(QCommandLineOption(QStringLiteral("version")));
    for (const TCliOption &option : CliOptions()) {
        if (option.ValueName)
            FParser.addOption(
                QCommandLineOption(QString::fromUtf8(option.Name), QString(), QString::fromUtf8(option.ValueName)));
        else
            FParser.addOption(QCommandLineOption(QString::fromUtf8(option.Name)));
    }

    if (!FParser.parse(arguments)) {
        const QStringList unknown = FParser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw TUsageError(QStringLiteral("unknown option %1 (see --help)").arg(Dashed(unknown.first())));
        throw TUsageError(FParser.errorText());
    }

    for (const TCliOption &option : CliOptions()) {
        const QString name = QString::fromUtf8(option.Name);
        const QStringList values = FParser.values(name);
        if (values.size() > 1)
            throw TUsageError(
                QStringLiteral("%1 is given %2 times; give it once").arg(Dashed(name)).arg(values.size()));
        if (option.ValueName && values.size() == 1 && IsOptionName(values.first()))
            throw TUsageError(
                QStringLiteral("missing value after %1 (%2)").arg(Dashed(name), QString::fromUtf8(option.ValueName)));
        if (!values.isEmpty())
            FGiven.append({name, values.first()});
        else if (FParser.isSet(name))
            FGiven.append({name, QString()});
    }
}

bool TCliArguments::HelpRequested() const
{
    return FParser.isSet(QStringLiteral("help"));
}
bool TCliArguments::VersionRequested() const
{
    return FParser.isSet(QStringLiteral("version"));
}

QString TCliArguments::Command() const
{
    const QStringList operands = FParser.positionalArguments();
    return operands.isEmpty() ? QString() : operands.first();
}

QString TCliArguments::Operand() const
{
    const QStringList operands = FParser.positionalArguments();
    return operands.size() > 1 ? operands.at(1) : QString();
}

void TCliArguments::RequireOnly(TCliCommand command, int operandCount) const
{
    const QStringList operands = FParser.positionalArguments();
    if (operands.size() > 1 + operandCount)
        throw TUsageError(QStringLiteral("unexpected argument \"%1\" after %2 (options start with --)")
                              .arg(operands.at(1 + operandCount), operands.first()));
    for (const TCliOption &option : CliOptions()) {
        const QString name = QString::fromUtf8(option.Name);
        if (FParser.isSet(name) && !(option.Commands & command))
            throw TUsageError(
                QStringLiteral("option %1 does not apply to %2 (see --help)").arg(Dashed(name), Command()));
    }
}

void TCliArguments::SetDefault(const QString &name, QStringView value)
{
    if (value.isEmpty()) {
        FDefaults.remove(name);
        return;
    }
    // The text takes the value in the room it has: most lines of a batch fit.
    QString &text = FDefaults[name];
    text.resize(value.size());
    std::copy(value.begin(), value.end(), text.begin());
}

bool TCliArguments::IsGiven(const QString &name) const
{
    return std::any_of(FGiven.cbegin(), FGiven.cend(), [&name](const auto &given) { return given.first == name; });
}

const QString *TCliArguments::Value(const QString &name) const
{
    for (const auto &[option, value] : FGiven)
        if (option == name)
            return &value;
    const auto fallback = FDefaults.constFind(name);
    return fallback != FDefaults.cend() ? &*fallback : nullptr;
}

bool TCliArguments::IsSet(const QString &name) const
{
    return Value(name) != nullptr;
}

QString TCliArguments::Text(const QString &name) const
{
    const QString *value = Value(name);
    return value ? *value : QString();
}

std::optional<double> TCliArguments::Number(const QString &name) const
{
    const QString *given = Value(name);
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    double value = 0;
    if (ReadNumber(text, &value))
        return value;
    if (IsNumberOutOfRange(text))
        throw TUsageError(QStringLiteral("%1 %2 is out of range: numbers go up to about 1.8e308 in size and, "
                                         "unless they are 0, down to about 4.9e-324")
                              .arg(Dashed(name), EchoedValue(text)));
    if (!ReadNumber(text, &value))
        throw TUsageError(QStringLiteral("%1 %2 is not a number (write decimals with a full stop, e.g. 2.5)")
                              .arg(Dashed(name), EchoedValue(text)));
    return value;
}

double TCliArguments::RequiredNumber(const QString &name, const char *quantity, const char *unit) const
{
    const std::optional<double> value = Number(name);
    if (!value)
        throw TUsageError(QStringLiteral("%1 is required (%2 in %3)")
                              .arg(Dashed(name), QLatin1String(quantity), QString::fromUtf8(unit)));
    return *value;
}

std::optional<int> TCliArguments::Integer(const QString &name, int lowest, int highest) const
{
    const QString *given = Value(name);
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        throw TUsageError(QStringLiteral("%1 %2 must be a whole number from %3 to %4")
                              .arg(Dashed(name), EchoedValue(text))
                              .arg(lowest)
                              .arg(highest));
    return value;
}

TModelPath::TChoice TCliArguments::ModelChoice() const
{
    TModelPath::TChoice choice;
    choice.DriveType = Text(QStringLiteral("type"));
    choice.Series = Text(QStringLiteral("series"));
    choice.Variant = Text(QStringLiteral("variant"));
    choice.Exit = Text(QStringLiteral("exit"));
    choice.Motor = Text(QStringLiteral("motor"));
    return choice;
}

std::optional<TInstallPosition> TCliArguments::Position() const
{
    const QString *given = Value(QStringLiteral("position"));
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    TInstallPosition position = TInstallPosition::Horizontal;
    if (!InstallPositionFromKey(text, position))
        throw TUsageError(QStringLiteral("--position %1 is not a mounting; use horizontal, side, vertical or upside")
                              .arg(EchoedValue(text)));
    return position;
}

TLoadCase TCliArguments::LoadCase(std::optional<TInstallPosition> defaultPosition, bool moveOptional) const
{
    const std::optional<TInstallPosition> position = Position();
    if (!position && !defaultPosition)
        throw TUsageError(QStringLiteral("--position is required (horizontal, side, vertical or upside)"));
    TSizing sizing;
    sizing.LoadCase.InstallPosition = position ? *position : *defaultPosition;
    // The lead and ratio are the model's; the command reads them where it knows the model.
    // A fastest move finds the acceleration and speed itself: given, they limit it.
    for (const TLoadCaseField &field : LoadCaseFields()) {
        if (field.OfModel || (moveOptional && field.Move && !IsSet(field.Key)))
            continue;
        field.Enter(sizing, RequiredNumber(field.Key, field.Name, field.Unit));
    }
    sizing.LoadCase.XianWeiChuanGanQi = Integer(SensorsKey, 0, 3).value_or(0);
    return sizing.LoadCase;
}

std::optional<double> TCliArguments::PositiveNumber(const QString &name) const
{
    const std::optional<double> value = Number(name);
    if (value && !(*value > 0))
        throw TUsageError(QStringLiteral("%1 %2 must be greater than 0").arg(Dashed(name), EchoedValue(Text(name))));
    return value;
}

QString TCliArguments::PositionName(TInstallPosition position)
{
    return InstallPositionKey(position);
}

QStringList TCliArguments::LoadCaseOptions()
{
    QStringList options{PositionKey};
    for (const TLoadCaseField &field : LoadCaseFields())
        if (!field.OfModel)
            options << field.Key;
    return options << SensorsKey;
}

QStringList TCliArguments::ModelOptions()
{
    QStringList options;
    for (const TCliOption &option : CliOptions())
        if (option.Part == TOptionPart::Model)
            options << QString::fromUtf8(option.Name);
    return options;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliArguments.h"

#include "calc/LoadCaseFields.h"
#include "cli/CliOptions.h"
#include "cli/UsageError.h"
#include "common/NumberText.h"

#include <QList>

#include <algorithm>
#include <array>
#include <vector>

namespace {

QString Dashed(QAnyStringView name)
{
    return QStringLiteral("--") + name.toString();
}

// Strips every leading dash and anything from '=' on, so "--mass=5", "-mass" and "---mass" all
// name mass. The constructor uses this to catch an option that took the next option as its value.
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

// These overloads let the templates below compare QChar, QLatin1Char and char text. A char goes
// through unsigned char so bytes above 0x7F do not turn negative.
char16_t CodeUnit(QChar c)
{
    return c.unicode();
}
char16_t CodeUnit(QLatin1Char c)
{
    return c.unicode();
}
char16_t CodeUnit(char c)
{
    return static_cast<unsigned char>(c);
}

// The options' names in the order of CliOptions(), placed by a hash of their length and of
// their first and last letters: a batch asks for a dozen options by name at every line.
class TOptionNames
{
public:
    // Linear probing: each name takes the first free place from its hash on. The stored number is
    // its index in FNames, which is filled in the same order, so it is also its index in
    // CliOptions().
    TOptionNames()
    {
        FPlaces.fill(-1);
        for (const TCliOption &option : CliOptions()) {
            const QLatin1StringView name(option.Name);
            std::size_t place = Hash(name);
            while (FPlaces[place] >= 0)
                place = (place + 1) % FPlaces.size();
            FPlaces[place] = static_cast<qsizetype>(FNames.size());
            FNames.push_back(name);
        }
    }

    // Probes from the name's hash until it reaches a free place (-1, not found) or the name; an
    // empty name is -1 at once.
    template <class TText> qsizetype Find(TText name) const
    {
        if (name.isEmpty())
            return -1;
        for (std::size_t place = Hash(name);; place = (place + 1) % FPlaces.size()) {
            const qsizetype option = FPlaces[place];
            if (option < 0 || Same(name, FNames[option]))
                return option;
        }
    }

private:
    // Example: "mass" gives 4 * 31 + 'm' (109) * 7 + 's' (115) = 1002, and 1002 % 128 = 106.
    template <class TText> static std::size_t Hash(TText name)
    {
        if (name.isEmpty())
            return 0;
        return (static_cast<std::size_t>(name.size()) * 31 + CodeUnit(name.front()) * 7 + CodeUnit(name.back())) %
               PlaceCount;
    }
    // Compares code unit by code unit, so the match is case-sensitive.
    template <class TText> static bool Same(TText name, QLatin1StringView option)
    {
        if (name.size() != option.size())
            return false;
        for (qsizetype i = 0; i < name.size(); ++i)
            if (CodeUnit(name[i]) != CodeUnit(option[i]))
                return false;
        return true;
    }

    static constexpr std::size_t PlaceCount = 128; // a few times the options' count: few probes
    std::array<qsizetype, PlaceCount> FPlaces;
    std::vector<QLatin1StringView> FNames;
};

// The places of the options one sizing reads, found once: a batch reads them at every line.
struct TSizingOptionPlaces
{
    qsizetype Type, Series, Variant, Exit, Motor, Position, Sensors;
    std::vector<qsizetype> Fields; // in the order of LoadCaseFields()
};

const TSizingOptionPlaces &SizingOptionPlaces()
{
    static const TSizingOptionPlaces places = [] {
        const auto place = [](QAnyStringView name) { return TCliArguments::OptionIndex(name); };
        // An unknown name gives -1, and ValueAt then reports the option as absent.
        TSizingOptionPlaces found{place(u"type"),  place(u"series"),   place(u"variant"), place(u"exit"),
                                  place(u"motor"), place(PositionKey), place(SensorsKey), {}};
        for (const TLoadCaseField &field : LoadCaseFields())
            found.Fields.push_back(place(field.Key));
        return found;
    }();
    return places;
}

} // namespace

// Parses the arguments at once: an unknown or repeated option, or an option missing its value,
// throws TUsageError before any command runs.
TCliArguments::TCliArguments(const QStringList &arguments)
{
    // "-mass 5" reads like "--mass 5"; nobody combines one-letter switches here.
    FParser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    FParser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    FParser.addOption(QCommandLineOption(QStringLiteral("version")));
    // An option with a ValueName takes a value; the rest are switches.
    for (const TCliOption &option : CliOptions()) {
        if (option.ValueName)
            FParser.addOption(
                QCommandLineOption(QString::fromUtf8(option.Name), QString(), QString::fromUtf8(option.ValueName)));
        else
            FParser.addOption(QCommandLineOption(QString::fromUtf8(option.Name)));
    }

    // An unknown option gets its own message naming the first one; other parse failures pass on
    // the parser's text.
    if (!FParser.parse(arguments)) {
        const QStringList unknown = FParser.unknownOptionNames();
        if (!unknown.isEmpty())
            throw TUsageError(QStringLiteral("unknown option %1 (see --help)").arg(Dashed(unknown.first())));
        throw TUsageError(FParser.errorText());
    }

    // FValues is indexed in the order of CliOptions(), the same index OptionIndex returns.
    FValues.resize(CliOptions().size());
    for (std::size_t index = 0; index < FValues.size(); ++index) {
        const TCliOption &option = CliOptions()[index];
        const QString name = QString::fromUtf8(option.Name);
        const QStringList values = FParser.values(name);
        if (values.size() > 1)
            throw TUsageError(
                QStringLiteral("%1 is given %2 times; give it once").arg(Dashed(name)).arg(values.size()));
        // Example: "--mass --speed 5" would give mass the value "--speed"; this refuses it as a
        // missing value.
        if (option.ValueName && values.size() == 1 && IsOptionName(values.first()))
            throw TUsageError(
                QStringLiteral("missing value after %1 (%2)").arg(Dashed(name), QString::fromUtf8(option.ValueName)));
        TOptionValue &value = FValues[index];
        // A switch without a value is also counted as given.
        value.IsGiven = !values.isEmpty() || FParser.isSet(name);
        if (!values.isEmpty())
            value.Given = values.first();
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
    // Operand() below takes the second positional argument, the one after the command.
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
    // Any operand beyond the command and its operandCount is refused, naming the first extra one.
    if (operands.size() > 1 + operandCount)
        throw TUsageError(QStringLiteral("unexpected argument \"%1\" after %2 (options start with --)")
                              .arg(operands.at(1 + operandCount), operands.first()));
    for (const TCliOption &option : CliOptions()) {
        const QString name = QString::fromUtf8(option.Name);
        // Each option's Commands holds the commands it applies to; an option set for another
        // command is refused.
        if (FParser.isSet(name) && !(option.Commands & command))
            throw TUsageError(
                QStringLiteral("option %1 does not apply to %2 (see --help)").arg(Dashed(name), Command()));
    }
}

void TCliArguments::SetDefaults(const QHash<QString, QString> &defaults)
{
    // Every default is cleared first, so defaults from an earlier call never carry over.
    for (TOptionValue &value : FValues) {
        value.Default.clear();
        value.HasDefault = false;
    }
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        const qsizetype option = OptionIndex(it.key());
        // Keys that name no option are ignored.
        if (option >= 0) {
            FValues[option].Default = it.value();
            FValues[option].HasDefault = true;
        }
    }
}

qsizetype TCliArguments::OptionIndex(QAnyStringView name)
{
    static const TOptionNames names;
    return name.visit([](auto text) { return names.Find(text); });
}

void TCliArguments::SetDefault(qsizetype option, QStringView value)
{
    TOptionValue &slot = FValues[option];
    // An empty value means no default; any old text stays in the slot, but ValueAt skips it while
    // HasDefault is false.
    slot.HasDefault = !value.isEmpty();
    // The text takes the value in the room it has: most lines of a batch fit.
    if (slot.HasDefault) {
        slot.Default.resize(value.size());
        std::copy(value.begin(), value.end(), slot.Default.begin());
    }
}

void TCliArguments::SetDefault(qsizetype option, QUtf8StringView value)
{
    // Most cells are ASCII, and are widened in place; the rest are decoded.
    const bool ascii =
        std::all_of(value.begin(), value.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // Non-ASCII text is decoded and handed to the QStringView overload.
    if (!ascii) {
        SetDefault(option, QString::fromUtf8(value.data(), value.size()));
        return;
    }
    TOptionValue &slot = FValues[option];
    slot.HasDefault = !value.isEmpty();
    if (slot.HasDefault) {
        slot.Default.resize(value.size());
        // Each ASCII byte is already its own UTF-16 code unit, so widening it is enough.
        std::transform(value.begin(), value.end(), slot.Default.begin(),
                       [](char c) { return QChar(static_cast<char16_t>(c)); });
    }
}

bool TCliArguments::IsGiven(QAnyStringView name) const
{
    const qsizetype option = OptionIndex(name);
    // Only the command line counts here; a default does not, unlike IsSet.
    return option >= 0 && FValues[option].IsGiven;
}

const QString *TCliArguments::Value(QAnyStringView name) const
{
    return ValueAt(OptionIndex(name));
}

const QString *TCliArguments::ValueAt(qsizetype option) const
{
    if (option < 0)
        return nullptr;
    const TOptionValue &value = FValues[option];
    // A value on the command line wins over a default; with neither, or for -1, the result is
    // null.
    if (value.IsGiven)
        return &value.Given;
    return value.HasDefault ? &value.Default : nullptr;
}

bool TCliArguments::IsSet(QAnyStringView name) const
{
    return Value(name) != nullptr;
}

QString TCliArguments::Text(QAnyStringView name) const
{
    const QString *value = Value(name);
    return value ? *value : QString();
}

std::optional<double> TCliArguments::Number(QAnyStringView name) const
{
    return NumberAt(OptionIndex(name), name);
}

std::optional<double> TCliArguments::NumberAt(qsizetype option, QAnyStringView name) const
{
    const QString *given = ValueAt(option);
    // An absent option is nullopt, not an error; only a given text that cannot be read throws.
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    double value = 0;
    if (ReadNumber(text, &value))
        return value;
    // A number too large or too small in size gets its own message, apart from text that is no
    // number at all.
    if (IsNumberOutOfRange(text))
        throw TUsageError(QStringLiteral("%1 %2 is out of range: numbers go up to about 1.8e308 in size and, "
                                         "unless they are 0, down to about 4.9e-324")
                              .arg(Dashed(name), EchoedValue(text)));
    if (!ReadNumber(text, &value))
        throw TUsageError(QStringLiteral("%1 %2 is not a number (write decimals with a full stop, e.g. 2.5)")
                              .arg(Dashed(name), EchoedValue(text)));
    return value;
}

double TCliArguments::RequiredNumber(QAnyStringView name, const char *quantity, const char *unit) const
{
    return RequiredNumberAt(OptionIndex(name), name, quantity, unit);
}

double TCliArguments::RequiredNumberAt(qsizetype option, QAnyStringView name, const char *quantity,
                                       const char *unit) const
{
    const std::optional<double> value = NumberAt(option, name);
    // Absent, with no default either: the message names the quantity and its unit.
    if (!value)
        throw TUsageError(QStringLiteral("%1 is required (%2 in %3)")
                              .arg(Dashed(name), QLatin1String(quantity), QString::fromUtf8(unit)));
    return *value;
}

std::optional<int> TCliArguments::Integer(QAnyStringView name, int lowest, int highest) const
{
    return IntegerAt(OptionIndex(name), name, lowest, highest);
}

std::optional<int> TCliArguments::IntegerAt(qsizetype option, QAnyStringView name, int lowest, int highest) const
{
    const QString *given = ValueAt(option);
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    bool ok = false;
    // Surrounding spaces are trimmed, and both bounds are inclusive: with 0 to 3, "4" and "1.5"
    // are refused.
    const int value = QStringView(text).trimmed().toInt(&ok);
    if (!ok || value < lowest || value > highest)
        throw TUsageError(QStringLiteral("%1 %2 must be a whole number from %3 to %4")
                              .arg(Dashed(name), EchoedValue(text))
                              .arg(lowest)
                              .arg(highest));
    return value;
}

TModelPath::TChoice TCliArguments::ModelChoice() const
{
    const TSizingOptionPlaces &places = SizingOptionPlaces();
    // An absent option becomes the empty text, which TChoice reads as "not given".
    const auto text = [this](qsizetype option) {
        const QString *value = ValueAt(option);
        return value ? *value : QString();
    };
    TModelPath::TChoice choice;
    choice.DriveType = text(places.Type);
    choice.Series = text(places.Series);
    choice.Variant = text(places.Variant);
    choice.Exit = text(places.Exit);
    choice.Motor = text(places.Motor);
    return choice;
}

std::optional<TInstallPosition> TCliArguments::Position() const
{
    const QString *given = ValueAt(SizingOptionPlaces().Position);
    if (!given)
        return std::nullopt;
    const QString &text = *given;
    TInstallPosition position = TInstallPosition::Horizontal;
    // Example: "diagonal" is no mounting key and is refused.
    if (!InstallPositionFromKey(text, position))
        throw TUsageError(QStringLiteral("--position %1 is not a mounting; use horizontal, side, vertical or upside")
                              .arg(EchoedValue(text)));
    return position;
}

TLoadCase TCliArguments::LoadCase(std::optional<TInstallPosition> defaultPosition, bool moveOptional) const
{
    const std::optional<TInstallPosition> position = Position();
    // The option wins over defaultPosition; with neither, the load case cannot be made.
    if (!position && !defaultPosition)
        throw TUsageError(QStringLiteral("--position is required (horizontal, side, vertical or upside)"));
    TSizing sizing;
    sizing.LoadCase.InstallPosition = position ? *position : *defaultPosition;
    // The lead and ratio are the model's; the command reads them where it knows the model.
    // A fastest move finds the acceleration and speed itself: given, they limit it.
    const TSizingOptionPlaces &places = SizingOptionPlaces();
    const std::span<const TLoadCaseField> fields = LoadCaseFields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const TLoadCaseField &field = fields[i];
        const qsizetype option = places.Fields[i];
        // Fields of the model are read by the command once it knows the model. With moveOptional,
        // a move field without a value is skipped and keeps what TSizing starts it with. Every
        // other field is required.
        if (field.OfModel || (moveOptional && field.Move && !ValueAt(option)))
            continue;
        field.Enter(sizing, RequiredNumberAt(option, field.Key, field.Name, field.Unit));
    }
    // The sensor count must be 0 to 3; absent, it is 0.
    sizing.LoadCase.XianWeiChuanGanQi = IntegerAt(places.Sensors, SensorsKey, 0, 3).value_or(0);
    return sizing.LoadCase;
}

std::optional<double> TCliArguments::PositiveNumber(QAnyStringView name) const
{
    const std::optional<double> value = Number(name);
    // !(value > 0) refuses 0, negatives and NaN; the raw text is echoed as given.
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
    // Position comes first, then the load-case fields not of the model, in LoadCaseFields() order,
    // then the sensors.
    QStringList options{PositionKey};
    for (const TLoadCaseField &field : LoadCaseFields())
        if (!field.OfModel)
            options << field.Key;
    return options << SensorsKey;
}

QStringList TCliArguments::ModelOptions()
{
    QStringList options;
    // Lists only the options marked as part of the model, in CliOptions() order.
    for (const TCliOption &option : CliOptions())
        if (option.Part == TOptionPart::Model)
            options << QString::fromUtf8(option.Name);
    return options;
}

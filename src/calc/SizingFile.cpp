// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "calc/SizingFile.h"

#include "calc/LoadCaseFields.h"
#include "calc/uCaculate.h"
#include "common/EchoedValue.h"
#include "common/JsonObject.h"
#include "common/NumberText.h"
#include "common/StrictJson.h"
#include "common/Utf8Text.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

const QString TSizingFile::Format = QStringLiteral("varek-sizing");
const QString TSizingFile::Extension = QStringLiteral("vsz");

namespace {

QString Quoted(const QString &text)
{
    return QStringLiteral("\"%1\"").arg(text);
}

// A value read back for a message: short enough for one line.
QString Shown(const QJsonValue &value)
{
    QString text;
    if (value.isString())
        text = Quoted(value.toString());
    else if (value.isDouble())
        text = FormatRoundTrip(value.toDouble());
    else if (value.isBool())
        text = value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    else if (value.isNull())
        text = QStringLiteral("null");
    else if (value.isArray())
        text = QStringLiteral("[…]");
    else
        text = QStringLiteral("{…}");
    return OneLineValue(text, 40);
}

const QStringList TopKeys = {QStringLiteral("format"), QStringLiteral("version"), QStringLiteral("note"),
                             QStringLiteral("model"), QStringLiteral("load_case")};
const std::string FormatBytes = TSizingFile::Format.toStdString();
const QStringList ModelKeys = {QStringLiteral("drive_type"), QStringLiteral("series"), QStringLiteral("variant"),
                               QStringLiteral("exit"), QStringLiteral("motor")};
const QStringList LoadCaseKeys = [] {
    QStringList keys{PositionKey};
    for (const TLoadCaseField &field : LoadCaseFields())
        keys << field.Key;
    return keys << SensorsKey;
}();

// The same keys as bytes, for the plain reader, which compares them with the line's.
std::vector<std::string> KeyBytes(const QStringList &keys)
{
    std::vector<std::string> bytes;
    for (const QString &key : keys)
        bytes.push_back(key.toStdString());
    return bytes;
}
const std::vector<std::string> ModelKeyBytes = KeyBytes(ModelKeys);
const std::vector<std::string> LoadCaseKeyBytes = KeyBytes(LoadCaseKeys);

// What a reader that knows this format's version can read: a whole number from 1.
bool IsReadableVersion(double version)
{
    return version >= 1 && version == std::floor(version) && version <= TSizingFile::Version;
}

bool IsSensorCount(double sensors)
{
    return sensors == 0 || sensors == 1 || sensors == 2 || sensors == 3;
}

// The numbers of the load case in the order of LoadCaseKeys after the position: the figures
// of the field table, then the limit sensors. The figures are entered as they are; the
// sensors wait for their check.
constexpr int LoadCaseNumberCount = 10;
void EnterLoadCaseFigures(const double (&numbers)[LoadCaseNumberCount], TSizing &sizing)
{
    Q_ASSERT(LoadCaseFields().size() + 1 == LoadCaseNumberCount);
    int i = 0;
    for (const TLoadCaseField &field : LoadCaseFields())
        field.Enter(sizing, numbers[i++]);
}

// The catalog level of each model field, for messages.
QString LevelName(int level)
{
    switch (level) {
    case 0:
        return TSizingFile::tr("传动方式");
    case 1:
        return TSizingFile::tr("型号系列");
    case 2:
        return TSizingFile::tr("型号特征");
    case 3:
        return TSizingFile::tr("出轴方向");
    default:
        return TSizingFile::tr("马达方向");
    }
}

QString NumberList(const QList<double> &values)
{
    QStringList texts;
    for (double value : values)
        texts << FormatGeneral(value, QLatin1Char('.'));
    return texts.join(QStringLiteral(", "));
}

// The load case's values checked against the model it names, each refusal with its message.
// Both readers ask these, in this order: the mounting, then (after the numbers) the limit
// sensors, the lead and the ratio.
bool EnterPosition(const TSizingReader::TKnownModel &model, const QString &key, TSizing &sizing, QString &error)
{
    TInstallPosition position = TInstallPosition::Horizontal;
    if (!InstallPositionFromKey(key, position)) {
        error = TSizingFile::tr("安装位置“%1”无效；选型文件可用：%2。")
                    .arg(OneLineValue(key), InstallPositionKeys().join(QStringLiteral(", ")));
        return false;
    }
    if (!model.Positions.contains(position)) {
        error = TSizingFile::tr("型号系列 %1 不支持安装位置“%2”；支持：%3。")
                    .arg(GetNodeCaption(model.Path.B), key,
                         InstallPositionKeys(model.Positions).join(QStringLiteral(", ")));
        return false;
    }
    sizing.LoadCase.InstallPosition = position;
    return true;
}

bool EnterModelFigures(const TSizingReader::TKnownModel &model, double sensors, TSizing &sizing, QString &error)
{
    if (!IsSensorCount(sensors)) {
        error = TSizingFile::tr("限位传感器数量应为 0、1、2 或 3，而不是 %1。").arg(FormatRoundTrip(sensors));
        return false;
    }
    sizing.LoadCase.XianWeiChuanGanQi = static_cast<std::int32_t>(sensors);
    if (!model.Leads.contains(sizing.DaoCheng)) {
        error = TSizingFile::tr("型号系列 %1 没有导程 %2 mm；可选：%3 mm。")
                    .arg(GetNodeCaption(model.Path.B), FormatRoundTrip(sizing.DaoCheng), NumberList(model.Leads));
        return false;
    }
    if (!model.Ratios.contains(sizing.JianSuBi)) {
        const TModelCaptions captions = ModelCaptionsOf(model.Path);
        error = TSizingFile::tr("型号系列 %1 没有减速比 %2；可选减速比：%3。")
                    .arg(captions.Series, FormatRoundTrip(sizing.JianSuBi),
                         OfferedReductionRatioTexts(captions).join(QStringLiteral(", ")));
        return false;
    }
    return true;
}

// The child of a catalog node with the caption as the catalog stores it; null where none.
TCatalogNode ChildWithCaption(const TCatalogNode &parent, const QString &caption)
{
    for (const TCatalogNode &child : TCatalog::Children(parent))
        if (GetNodeCaption(child) == caption)
            return child;
    return {};
}

// The model at a path with what it offers, kept under its key. Only paths the catalog has
// are kept, so the memory is bounded by the catalog.
TSizingReader::TKnownModels::const_iterator Remember(TSizingReader::TKnownModels &known, const QByteArray &key,
                                                     const TCatalogPath &path)
{
    TCaculate record;
    ChooseModel(record, path);
    return known.insert(
        key, {path, record.OfferedInstallPositions(), record.OfferedLeads(), record.OfferedReductionRatios()});
}

// The model a key of five captions names, found in the catalog and kept; false where the
// key is not UTF-8 or the catalog has no such model (the general reader words why).
bool Learn(const TCatalog &catalog, TSizingReader::TKnownModels &known, std::string_view key)
{
    if (!IsStrictUtf8(key))
        return false;
    const QStringList captions =
        QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())).split(QLatin1Char('\n'), Qt::KeepEmptyParts);
    if (captions.size() != 6 || !captions.last().isEmpty()) // each caption ends in a line break
        return false;
    TCatalogPath path;
    TCatalogNode *levels[] = {&path.A, &path.B, &path.C, &path.D, &path.E};
    TCatalogNode parent = catalog.Root();
    for (int level = 0; level < 5; ++level) {
        parent = ChildWithCaption(parent, captions.at(level));
        if (parent.isNull())
            return false;
        *levels[level] = parent;
    }
    Remember(known, QByteArray(key.data(), static_cast<qsizetype>(key.size())), path);
    return true;
}

// Reads one sizing object field by field; the first problem ends the reading with its
// message, and nothing is handed out before every field has passed.
class TReader
{
public:
    TReader(const TCatalog &catalog, TSizingReader::TKnownModels &known, QString &errorMessage)
        : FCatalog(catalog)
        , FKnown(known)
        , FError(errorMessage)
    {
    }

    bool Read(const QJsonObject &object, TSizing &sizing)
    {
        TSizing read;
        return Header(object) && Note(object, read) && Model(object, read) && LoadCase(object, read) &&
               (sizing = std::move(read), true);
    }

private:
    bool Fail(const QString &message)
    {
        FError = message;
        return false;
    }

    bool OnlyKnownFields(const QJsonObject &object, const QString &prefix, const QStringList &known)
    {
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!known.contains(it.key()))
                return Fail(TSizingFile::tr("选型文件含有不应有的字段“%1”。").arg(OneLineValue(prefix + it.key())));
        return true;
    }

    bool Field(const QJsonObject &object, const QString &prefix, const QString &key, QJsonValue &value)
    {
        value = object.value(key);
        if (value.isUndefined())
            return Fail(TSizingFile::tr("选型文件缺少字段“%1”。").arg(prefix + key));
        return true;
    }

    bool Object(const QJsonObject &object, const QString &key, QJsonObject &out)
    {
        QJsonValue value;
        if (!Field(object, QString(), key, value))
            return false;
        if (!value.isObject())
            return Fail(
                TSizingFile::tr("选型文件的字段“%1”应为花括号 { } 中的对象，而不是 %2。").arg(key, Shown(value)));
        out = value.toObject();
        return true;
    }

    bool Text(const QJsonObject &object, const QString &prefix, const QString &key, QString &out)
    {
        QJsonValue value;
        if (!Field(object, prefix, key, value))
            return false;
        if (!value.isString())
            return Fail(
                TSizingFile::tr("选型文件的字段“%1”应为引号中的文本，而不是 %2。").arg(prefix + key, Shown(value)));
        out = value.toString();
        return true;
    }

    bool Number(const QJsonObject &object, const QString &key, double &out)
    {
        const QString prefix = QStringLiteral("load_case.");
        QJsonValue value;
        if (!Field(object, prefix, key, value))
            return false;
        if (!value.isDouble() || !std::isfinite(value.toDouble()))
            return Fail(TSizingFile::tr("选型文件的字段“%1”应为数字，而不是 %2。").arg(prefix + key, Shown(value)));
        out = value.toDouble();
        return true;
    }

    bool Header(const QJsonObject &object)
    {
        const QJsonValue format = object.value(QStringLiteral("format"));
        if (format.toString() != TSizingFile::Format)
            return Fail(format.isUndefined() ? TSizingFile::tr("这不是选型文件：未注明“format”。")
                                             : TSizingFile::tr("这不是选型文件：其格式为 %1，而不是“%2”。")
                                                   .arg(Shown(format), TSizingFile::Format));
        QJsonValue version;
        if (!Field(object, QString(), QStringLiteral("version"), version))
            return false;
        const double number = version.toDouble(-1);
        if (!version.isDouble() || number < 1 || number != std::floor(number))
            return Fail(TSizingFile::tr("选型文件的版本应为从 1 起的整数，而不是 %1。").arg(Shown(version)));
        if (!IsReadableVersion(number))
            return Fail(TSizingFile::tr("该选型文件由更新版本的程序写入（文件版本 %1）；本程序读取版本 %2。")
                            .arg(Shown(version))
                            .arg(TSizingFile::Version));
        return OnlyKnownFields(object, QString(), TopKeys);
    }

    bool Note(const QJsonObject &object, TSizing &sizing)
    {
        if (!object.contains(QStringLiteral("note")))
            return true;
        return Text(object, QString(), QStringLiteral("note"), sizing.Note);
    }

    // The five captions, each followed by a line break, in UTF-8, when each is a text; a
    // model found before is not walked again.
    static QByteArray KnownModelKey(const QJsonObject &model)
    {
        QString key;
        for (const QString &field : ModelKeys) {
            const QJsonValue value = model.value(field);
            if (!value.isString())
                return {};
            key += value.toString() + QLatin1Char('\n');
        }
        return key.toUtf8();
    }

    bool Model(const QJsonObject &object, TSizing &sizing)
    {
        QJsonObject model;
        if (!Object(object, QStringLiteral("model"), model) ||
            !OnlyKnownFields(model, QStringLiteral("model."), ModelKeys))
            return false;
        const QByteArray key = KnownModelKey(model);
        FModel = key.isEmpty() ? FKnown.cend() : FKnown.constFind(key);
        if (FModel != FKnown.cend()) {
            sizing.Path = FModel->Path;
            return true;
        }
        if (!WalkModel(model, sizing))
            return false;
        FModel = Remember(FKnown, key, sizing.Path);
        return true;
    }

    bool WalkModel(const QJsonObject &model, TSizing &sizing)
    {
        TCatalogNode *levels[] = {&sizing.Path.A, &sizing.Path.B, &sizing.Path.C, &sizing.Path.D, &sizing.Path.E};
        TCatalogNode parent = FCatalog.Root();
        QStringList walked;
        for (int level = 0; level < 5; ++level) {
            QString caption;
            if (!Text(model, QStringLiteral("model."), ModelKeys.at(level), caption))
                return false;
            const TCatalogNode found = ChildWithCaption(parent, caption);
            if (found.isNull()) {
                QStringList offered;
                for (const TCatalogNode &child : TCatalog::Children(parent))
                    offered << GetNodeCaption(child);
                if (walked.isEmpty())
                    return Fail(TSizingFile::tr("产品目录中没有%1“%2”；可选：%3。")
                                    .arg(LevelName(level), OneLineValue(caption), offered.join(QStringLiteral(", "))));
                return Fail(TSizingFile::tr("产品目录中 %3 下没有%1“%2”；可选：%4。")
                                .arg(LevelName(level), OneLineValue(caption), walked.join(QStringLiteral(" / ")),
                                     offered.join(QStringLiteral(", "))));
            }
            *levels[level] = found;
            walked << caption;
            parent = found;
        }
        return true;
    }

    bool Position(const QJsonObject &loadCase, TSizing &sizing)
    {
        QString key;
        return Text(loadCase, QStringLiteral("load_case."), PositionKey, key) &&
               EnterPosition(*FModel, key, sizing, FError);
    }

    bool LoadCase(const QJsonObject &object, TSizing &sizing)
    {
        QJsonObject loadCase;
        if (!Object(object, QStringLiteral("load_case"), loadCase) ||
            !OnlyKnownFields(loadCase, QStringLiteral("load_case."), LoadCaseKeys) || !Position(loadCase, sizing))
            return false;
        for (const TLoadCaseField &field : LoadCaseFields()) {
            double entered = 0;
            if (!Number(loadCase, field.Key, entered))
                return false;
            field.Enter(sizing, entered);
        }
        double sensors = 0;
        return Number(loadCase, SensorsKey, sensors) && EnterModelFigures(*FModel, sensors, sizing, FError);
    }

    const TCatalog &FCatalog;
    TSizingReader::TKnownModels &FKnown;
    TSizingReader::TKnownModels::const_iterator FModel; // the model read, once Model passed
    QString &FError;
};

// A sizing object of the usual shape read straight from its bytes, the way a batch meets it
// line after line: each member once and of its type, in any order, and a model found before.
// Its values are then checked by the same rules, with the same messages, as the general
// reader's (EnterPosition, EnterModelFigures). Anything else is "not plainly so", and the
// general reader reads the object again and words what is wrong, so the messages of shape
// and type and their order are the general reader's alone.
class TPlainReader
{
public:
    TPlainReader(QByteArrayView bytes, const TSizingReader::TKnownModels &known)
        : FAt(bytes.data())
        , FEnd(bytes.data() + bytes.size())
        , FKnown(known)
    {
    }

    enum class TResult {
        Read,     // the sizing
        Refused,  // plain, but a value the model does not take: the message says which
        NewModel, // plain, but its model is not among the known ones: ModelKey() names it
        Unusual,  // not plainly so: for the general reader
    };

    // The captions of the model read, each and a line break, as the known models are keyed.
    std::string_view ModelKey() const { return FModelKey; }

    TResult Read(TSizing &sizing, QString &errorMessage)
    {
        std::string_view format, position, note, captions[5];
        std::string decoded[8]; // the strings above that have escapes
        double version = 0;
        bool haveFormat = false, haveVersion = false, haveNote = false, haveModel = false, haveLoadCase = false;
        double numbers[LoadCaseNumberCount] = {};
        if (!Expect('{'))
            return TResult::Unusual;
        do {
            std::string_view key;
            if (!Key(key))
                return TResult::Unusual;
            if (key == "format" && !haveFormat)
                haveFormat = String(format, decoded[5]);
            else if (key == "version" && !haveVersion)
                haveVersion = Number(version);
            else if (key == "note" && !haveNote)
                haveNote = String(note, decoded[6]);
            else if (key == "model" && !haveModel)
                haveModel = Model(captions, decoded);
            else if (key == "load_case" && !haveLoadCase)
                haveLoadCase = LoadCase(position, decoded[7], numbers);
            else
                return TResult::Unusual; // unknown, twice, or of the wrong type
        } while (Next('}'));
        SkipBlanks();
        if (FBroken || FAt != FEnd || !haveFormat || !haveVersion || !haveModel || !haveLoadCase ||
            format != FormatBytes || !IsReadableVersion(version) || !IsStrictUtf8(note) || !IsStrictUtf8(position))
            return TResult::Unusual;

        // The captions as the known models are keyed: bytes that match a key are its text.
        std::size_t length = 0;
        for (std::string_view caption : captions)
            length += caption.size() + 1;
        std::string &key = FModelKey;
        key.reserve(length);
        for (std::string_view caption : captions)
            (key += caption) += '\n';
        const auto model = FKnown.constFind(QByteArray::fromRawData(key.data(), static_cast<qsizetype>(key.size())));
        if (model == FKnown.cend())
            return TResult::NewModel;
        // The object is plain: what its values break is worded as the general reader words it.
        TSizing read;
        read.Path = model->Path;
        read.Note = Text(note);
        EnterLoadCaseFigures(numbers, read);
        if (!EnterPosition(*model, Text(position), read, errorMessage) ||
            !EnterModelFigures(*model, numbers[LoadCaseNumberCount - 1], read, errorMessage))
            return TResult::Refused;
        sizing = std::move(read);
        return TResult::Read;
    }

private:
    void SkipBlanks()
    {
        while (FAt < FEnd && (*FAt == ' ' || *FAt == '\t' || *FAt == '\n' || *FAt == '\r'))
            ++FAt;
    }

    bool Expect(char c)
    {
        SkipBlanks();
        if (FAt == FEnd || *FAt != c)
            return false;
        ++FAt;
        return true;
    }

    // After a member: true for a comma, false at the closing brace or anything else (which
    // FAt then does not pass, so the end check fails).
    bool Next(char close)
    {
        SkipBlanks();
        if (FAt < FEnd && *FAt == ',') {
            ++FAt;
            return true;
        }
        if (FAt < FEnd && *FAt == close)
            ++FAt;
        else
            FBroken = true;
        return false;
    }

    // A key of plain ASCII letters and underscores, and its colon.
    bool Key(std::string_view &key)
    {
        if (FBroken || !Expect('"'))
            return false;
        const char *begin = FAt;
        while (FAt < FEnd && ((*FAt >= 'a' && *FAt <= 'z') || *FAt == '_'))
            ++FAt;
        if (FAt == FEnd || *FAt != '"')
            return false;
        key = std::string_view(begin, static_cast<std::size_t>(FAt - begin));
        ++FAt;
        return Expect(':');
    }

    // A string without control characters, as its bytes: those of the line where it has no
    // escape (most have none), else its text decoded into `decoded`; escapes only of a
    // character below the surrogates. Anything else is left to the general reader. Whether
    // the bytes are UTF-8 is for the caller to check where it takes them as text.
    bool String(std::string_view &out, std::string &decoded)
    {
        if (FBroken || !Expect('"'))
            return false;
        const char *begin = FAt;
        while (FAt < FEnd && *FAt != '"' && *FAt != '\\' && static_cast<unsigned char>(*FAt) >= 0x20)
            ++FAt;
        if (FAt < FEnd && *FAt == '"') {
            out = std::string_view(begin, static_cast<std::size_t>(FAt - begin));
            ++FAt;
            return true;
        }
        FAt = begin;
        std::string &text = decoded;
        text.clear();
        while (true) {
            const char *run = FAt;
            while (FAt < FEnd && *FAt != '"' && *FAt != '\\' && static_cast<unsigned char>(*FAt) >= 0x20)
                ++FAt;
            text.append(run, static_cast<std::size_t>(FAt - run));
            if (FAt == FEnd || static_cast<unsigned char>(*FAt) < 0x20)
                return false;
            if (*FAt++ == '"')
                break;
            if (FAt == FEnd)
                return false;
            const char escaped = *FAt++;
            switch (escaped) {
            case '"':
            case '\\':
            case '/':
                text += escaped;
                break;
            case 'b':
                text += '\b';
                break;
            case 'f':
                text += '\f';
                break;
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 'u': {
                unsigned code = 0;
                if (FEnd - FAt < 4 || std::from_chars(FAt, FAt + 4, code, 16).ptr != FAt + 4 || code >= 0xD800)
                    return false;
                FAt += 4;
                const QByteArray utf8 = QString(QChar(static_cast<char16_t>(code))).toUtf8();
                text.append(utf8.constData(), static_cast<std::size_t>(utf8.size()));
                break;
            }
            default:
                return false;
            }
        }
        out = text;
        return true;
    }

    // Bytes checked to be UTF-8, as text.
    static QString Text(std::string_view utf8)
    {
        return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    }

    // A JSON number read to the double the general reader makes; one that reads to no normal
    // double or zero (out of range, subnormal) is left to the general reader to word.
    bool Number(double &out)
    {
        if (FBroken)
            return false;
        SkipBlanks();
        const char *begin = FAt;
        if (!ScanJsonNumber(FAt, FEnd))
            return false;
        if (ReadShortDecimal(std::string_view(begin, static_cast<std::size_t>(FAt - begin)), out))
            return true; // a normal double, or zero written with zeros only
        const std::from_chars_result read = std::from_chars(begin, FAt, out);
        if (read.ec != std::errc() || read.ptr != FAt)
            return false;
        return std::isnormal(out) || (out == 0 && std::all_of(begin, FAt, [](char c) { return c < '1' || c > '9'; }));
    }

    bool Model(std::string_view (&captions)[5], std::string (&decoded)[8])
    {
        if (FBroken || !Expect('{'))
            return false;
        bool have[5] = {};
        std::size_t next = 0;
        do {
            std::string_view key;
            if (!Key(key))
                return false;
            const std::ptrdiff_t index = KeyIndex(ModelKeyBytes, key, next);
            if (index < 0 || have[index] || !String(captions[index], decoded[index]))
                return false;
            have[index] = true;
        } while (Next('}'));
        return !FBroken && std::all_of(std::begin(have), std::end(have), [](bool h) { return h; });
    }

    bool LoadCase(std::string_view &position, std::string &decoded, double (&numbers)[LoadCaseNumberCount])
    {
        if (FBroken || !Expect('{'))
            return false;
        bool have[LoadCaseNumberCount + 1] = {};
        std::size_t next = 0;
        do {
            std::string_view key;
            if (!Key(key))
                return false;
            const std::ptrdiff_t index = KeyIndex(LoadCaseKeyBytes, key, next);
            if (index < 0 || have[index] || !(index == 0 ? String(position, decoded) : Number(numbers[index - 1])))
                return false;
            have[index] = true;
        } while (Next('}'));
        return !FBroken && std::all_of(std::begin(have), std::end(have), [](bool h) { return h; });
    }

    // The place of `key` among `keys`, or -1. Looked for first after the key found before
    // it (`next`): a file the program wrote names the members in their documented order.
    static std::ptrdiff_t KeyIndex(const std::vector<std::string> &keys, std::string_view key, std::size_t &next)
    {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const std::size_t at = (next + i) % keys.size();
            if (keys[at] == key) {
                next = at + 1;
                return static_cast<std::ptrdiff_t>(at);
            }
        }
        return -1;
    }

    const char *FAt;
    const char *FEnd;
    bool FBroken = false;
    const TSizingReader::TKnownModels &FKnown;
    std::string FModelKey;
};

using TMembers = std::vector<std::pair<QString, QString>>; // key, JSON text

TMembers ModelMembers(const TSizing &sizing)
{
    const QStringList captions = sizing.Path.Captions();
    TMembers members;
    for (int level = 0; level < 5; ++level)
        members.emplace_back(ModelKeys.at(level), TJsonObject::Quote(captions.at(level)));
    return members;
}

TMembers LoadCaseMembers(const TSizing &sizing)
{
    TMembers members;
    members.emplace_back(PositionKey, TJsonObject::Quote(InstallPositionKey(sizing.LoadCase.InstallPosition)));
    for (const TLoadCaseField &field : LoadCaseFields())
        members.emplace_back(field.Key, FormatRoundTrip(field.Entered(sizing)));
    members.emplace_back(SensorsKey, FormatRoundTrip(double(sizing.LoadCase.XianWeiChuanGanQi)));
    return members;
}

QString Member(const QString &key, const QString &json)
{
    return TJsonObject::Quote(key) + QStringLiteral(": ") + json;
}

QString IndentedObject(const TMembers &members, const QString &indent)
{
    QStringList lines;
    for (const auto &[key, json] : members)
        lines << indent + QStringLiteral("  ") + Member(key, json);
    return QStringLiteral("{\n") + lines.join(QStringLiteral(",\n")) + QLatin1Char('\n') + indent + QLatin1Char('}');
}

QString InlineObject(const TMembers &members)
{
    QStringList items;
    for (const auto &[key, json] : members)
        items << Member(key, json);
    return QLatin1Char('{') + items.join(QStringLiteral(", ")) + QLatin1Char('}');
}

TMembers TopMembers(const TSizing &sizing, bool indented)
{
    TMembers members;
    members.emplace_back(QStringLiteral("format"), TJsonObject::Quote(TSizingFile::Format));
    members.emplace_back(QStringLiteral("version"), QString::number(TSizingFile::Version));
    if (!sizing.Note.isEmpty())
        members.emplace_back(QStringLiteral("note"), TJsonObject::Quote(sizing.Note));
    const QString indent = QStringLiteral("  ");
    members.emplace_back(QStringLiteral("model"),
                         indented ? IndentedObject(ModelMembers(sizing), indent) : InlineObject(ModelMembers(sizing)));
    members.emplace_back(QStringLiteral("load_case"), indented ? IndentedObject(LoadCaseMembers(sizing), indent)
                                                               : InlineObject(LoadCaseMembers(sizing)));
    return members;
}

QString JsonErrorMessage(const TJsonReadError &error)
{
    using TKind = TJsonReadError::TKind;
    switch (error.Kind) {
    case TKind::DuplicateKey:
        return TSizingFile::tr("选型文件两次给出字段“%1”；每个字段只能给出一次。").arg(OneLineValue(error.Key));
    case TKind::ControlCharacter:
        return TSizingFile::tr("选型文件第 %1 个字符处的文本含有控制字符；换行、制表符等须写作 \\n、\\t。")
            .arg(error.Character);
    case TKind::NumberOutOfRange:
        if (!error.Key.isEmpty())
            return TSizingFile::tr("选型文件的字段“%1”中的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 "
                                   "4.9e-324。")
                .arg(OneLineValue(error.Key));
        return TSizingFile::tr("选型文件第 %1 个字符处的数字超出范围：数字的大小最多约为 1.8e308，非零时最少约为 "
                               "4.9e-324。")
            .arg(error.Character);
    case TKind::InvalidUtf8:
        return TSizingFile::tr("这不是选型文件：第 %1 个字符处不是 UTF-8 文本。").arg(error.Character);
    case TKind::TooDeep:
        return TSizingFile::tr("这不是选型文件：第 %1 个字符处嵌套过深。").arg(error.Character);
    case TKind::Syntax:
    case TKind::None:
        break;
    }
    return TSizingFile::tr("这不是选型文件：不是 JSON 文本（第 %1 个字符处出错）。").arg(error.Character);
}

} // namespace

bool TSizingFile::Load(const QString &path, const TCatalog &catalog, TSizing &sizing, QString &errorMessage,
                       QByteArray *read)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        errorMessage = TSizingFile::tr("文件不存在。");
        return false;
    }
    if (info.isDir()) {
        errorMessage = TSizingFile::tr("这是文件夹，不是选型文件。");
        return false;
    }
    // One byte more than allowed is read, so that Read refuses a device or pipe without a
    // size as well.
    QFile file(path);
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(MaxBytes + 1) : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        errorMessage = TSizingFile::tr("无法读取文件：%1").arg(file.errorString());
        return false;
    }
    if (read)
        *read = bytes;
    return Read(bytes, catalog, sizing, errorMessage);
}

bool TSizingFile::Read(const QByteArray &bytes, const TCatalog &catalog, TSizing &sizing, QString &errorMessage)
{
    return TSizingReader(catalog).Read(bytes, sizing, errorMessage);
}

bool TSizingFile::ParseObject(const QByteArray &bytes, QJsonObject &object, QString &errorMessage)
{
    if (bytes.size() > MaxBytes) {
        errorMessage = TSizingFile::tr("文件过大，不是选型文件（超过 %1 字节）。").arg(MaxBytes);
        return false;
    }
    if (bytes.trimmed().isEmpty()) {
        errorMessage = TSizingFile::tr("文件为空。");
        return false;
    }
    // Editors on some systems put a byte-order mark in front of UTF-8 text.
    const QByteArray text = bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    QJsonValue document;
    TJsonReadError jsonError;
    if (!ReadStrictJson(text, document, jsonError)) {
        errorMessage = JsonErrorMessage(jsonError);
        return false;
    }
    if (!document.isObject()) {
        errorMessage = TSizingFile::tr("这不是选型文件：其中没有花括号 { } 中的 JSON 对象。");
        return false;
    }
    object = document.toObject();
    return true;
}

bool TSizingFile::ReadObject(const QJsonObject &object, const TCatalog &catalog, TSizing &sizing, QString &errorMessage)
{
    return TSizingReader(catalog).ReadObject(object, sizing, errorMessage);
}

TSizingReader::TSizingReader(const TCatalog &catalog)
    : FCatalog(catalog)
{
}

bool TSizingReader::Read(const QByteArray &bytes, TSizing &sizing, QString &errorMessage)
{
    // Most objects of a batch are of the usual shape and name a model met before.
    if (bytes.size() <= TSizingFile::MaxBytes) {
        TPlainReader plain(bytes, FKnown);
        TPlainReader::TResult result = plain.Read(sizing, errorMessage);
        // A model not met before is looked up once by its captions, and the object read again.
        if (result == TPlainReader::TResult::NewModel && Learn(FCatalog, FKnown, plain.ModelKey()))
            result = TPlainReader(bytes, FKnown).Read(sizing, errorMessage);
        if (result == TPlainReader::TResult::Read || result == TPlainReader::TResult::Refused)
            return result == TPlainReader::TResult::Read;
    }
    QJsonObject object;
    return TSizingFile::ParseObject(bytes, object, errorMessage) && ReadObject(object, sizing, errorMessage);
}

bool TSizingReader::ReadObject(const QJsonObject &object, TSizing &sizing, QString &errorMessage)
{
    return TReader(FCatalog, FKnown, errorMessage).Read(object, sizing);
}

QByteArray TSizingFile::Bytes(const TSizing &sizing)
{
    return (IndentedObject(TopMembers(sizing, true), QString()) + QLatin1Char('\n')).toUtf8();
}

QString TSizingFile::Line(const TSizing &sizing)
{
    return InlineObject(TopMembers(sizing, false));
}

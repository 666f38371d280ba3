// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/StrictJson.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <charconv>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Object and Array each raise the depth by one, and the outermost container is depth 1. So 64
// nested containers pass and the 65th fails as TooDeep.
constexpr int MaxDepth = 64; // a sizing nests two deep; this only stops a hostile stack

// The length of the UTF-8 sequence at p (at most `left` bytes), or 0 when it is not one:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
int Utf8SequenceLength(const unsigned char *p, qsizetype left)
{
    const unsigned char lead = p[0];
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    // C0 and C1 could only start overlong two-byte forms, so two-byte leads begin at C2. F5 and
    // above would pass U+10FFFF, so they return 0 with the rest.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0 the second byte must be at least A0, which keeps out overlong three-byte forms.
        // After ED it must be at most 9F, which keeps out the surrogates D800 to DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0 the second byte starts at 90, which keeps out overlong four-byte forms. After
        // F4 it ends at 8F, so the code point stays at or below U+10FFFF.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // Only the first continuation byte gets the narrowed range; the loop checks the rest against
    // 80 to BF. Example: E0 9F 80 fails here, being an overlong form of U+07C0.
    if (left < length || p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF)
            return 0;
    return length;
}

// A recursive-descent reader over the document's bytes. FAt moves forward as each rule consumes
// text. The first rule to fail records the error through Fail, and every caller above it then
// returns false at once.
class TStrictParser
{
public:
    TStrictParser(const QByteArray &text, TJsonReadError &error)
        : FBegin(text.constData())
        , FAt(text.constData())
        , FEnd(text.constData() + text.size())
        , FError(error)
    {
    }

    // Whitespace may surround the single top-level value. Any other byte after it is a syntax
    // error reported at that byte.
    bool Document(QJsonValue &value)
    {
        SkipSpace();
        if (!Value(value, 0))
            return false;
        SkipSpace();
        return FAt == FEnd || Fail(TJsonReadError::TKind::Syntax);
    }

private:
    // Always returns false, so callers can write return Fail(...). It records the position FAt
    // holds at the call, which is why some callers move FAt back first. Example: with FAt after
    // the bytes 22 C3 A9, two of the three bytes start characters, so Character is 3.
    bool Fail(TJsonReadError::TKind kind, const QString &key = QString())
    {
        FError.Kind = kind;
        FError.Key = key;
        // Characters, not bytes: a continuation byte of UTF-8 does not start one.
        FError.Character =
            1 + std::count_if(FBegin, FAt, [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; });
        return false;
    }

    // Joins the keys of the enclosing members with the given one. Inside member "load_case", the
    // key "mass" gives "load_case.mass".
    QString KeyPath(const QString &key) const { return (FKeys + QStringList{key}).join(QLatin1Char('.')); }

    void SkipSpace()
    {
        // Only JSON's four whitespace bytes are skipped. A form feed or any other space is left
        // for the next rule to reject.
        while (FAt < FEnd && (*FAt == ' ' || *FAt == '\t' || *FAt == '\n' || *FAt == '\r'))
            ++FAt;
    }

    // Value dispatched on the first letter alone, so the whole word is compared here. What follows
    // the word is not checked: in "truex" the caller meets the x and fails on syntax.
    bool Literal(const char *word, QJsonValue value, QJsonValue &out)
    {
        const qsizetype length = qstrlen(word);
        if (FEnd - FAt < length || qstrncmp(FAt, word, length) != 0)
            return Fail(TJsonReadError::TKind::Syntax);
        FAt += length;
        out = value;
        return true;
    }

    // Picks the rule by the first byte. Anything that cannot start a container, string or literal
    // goes to Number, which fails as a syntax error when no number starts there.
    bool Value(QJsonValue &value, int depth)
    {
        if (FAt == FEnd)
            return Fail(TJsonReadError::TKind::Syntax);
        switch (*FAt) {
        case '{':
            return Object(value, depth + 1);
        case '[':
            return Array(value, depth + 1);
        case '"': {
            QString text;
            if (!String(text))
                return false;
            value = text;
            return true;
        }
        case 't':
            return Literal("true", true, value);
        case 'f':
            return Literal("false", false, value);
        case 'n':
            return Literal("null", QJsonValue::Null, value);
        default:
            return Number(value);
        }
    }

    bool Object(QJsonValue &value, int depth)
    {
        if (depth > MaxDepth)
            return Fail(TJsonReadError::TKind::TooDeep);
        ++FAt; // {
        // Members are collected before the object is built, so that a repeated key can be
        // rejected. Inserting an existing key into a QJsonObject replaces its value.
        std::vector<std::pair<QString, QJsonValue>> members;
        QSet<QString> keys;
        SkipSpace();
        if (FAt < FEnd && *FAt == '}') {
            ++FAt;
            value = QJsonObject();
            return true;
        }
        while (true) {
            SkipSpace();
            const char *keyAt = FAt;
            QString key;
            // A trailing comma, as in {"a":1,}, arrives here at the closing brace and fails as a
            // syntax error.
            if (FAt == FEnd || *FAt != '"')
                return Fail(TJsonReadError::TKind::Syntax);
            if (!String(key))
                return false;
            if (keys.contains(key)) {
                // FAt goes back to the repeated key's opening quote, so the reported character
                // points at that key rather than past it.
                FAt = keyAt;
                return Fail(TJsonReadError::TKind::DuplicateKey, KeyPath(key));
            }
            keys.insert(key);
            SkipSpace();
            if (FAt == FEnd || *FAt != ':')
                return Fail(TJsonReadError::TKind::Syntax);
            ++FAt;
            SkipSpace();
            QJsonValue member;
            // The key stays on FKeys while its value is read. That way an out-of-range number
            // anywhere inside reports the full path down to it.
            FKeys << key;
            if (!Value(member, depth))
                return false;
            FKeys.removeLast();
            members.emplace_back(std::move(key), std::move(member));
            SkipSpace();
            if (FAt < FEnd && *FAt == ',') {
                ++FAt;
                continue;
            }
            if (FAt < FEnd && *FAt == '}') {
                ++FAt;
                break;
            }
            return Fail(TJsonReadError::TKind::Syntax);
        }
        // In key order, so that each insert lands at the end of the object.
        std::sort(members.begin(), members.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        QJsonObject object;
        for (auto &[key, member] : members)
            object.insert(key, member);
        value = object;
        return true;
    }

    // Read the same way as Object, but without keys. FKeys is left alone, so an error inside an
    // array names the nearest enclosing member.
    bool Array(QJsonValue &value, int depth)
    {
        if (depth > MaxDepth)
            return Fail(TJsonReadError::TKind::TooDeep);
        ++FAt; // [
        QJsonArray array;
        SkipSpace();
        if (FAt < FEnd && *FAt == ']') {
            ++FAt;
            value = array;
            return true;
        }
        while (true) {
            SkipSpace();
            QJsonValue item;
            // After a trailing comma, as in [1,], Value meets the closing bracket, falls to Number
            // and fails as a syntax error.
            if (!Value(item, depth))
                return false;
            array.append(item);
            SkipSpace();
            if (FAt < FEnd && *FAt == ',') {
                ++FAt;
                continue;
            }
            if (FAt < FEnd && *FAt == ']') {
                ++FAt;
                break;
            }
            return Fail(TJsonReadError::TKind::Syntax);
        }
        value = array;
        return true;
    }

    // Reads exactly four hex digits of either case into one UTF-16 unit. It returns false without
    // moving FAt and leaves the report to Escape. Example: "00e9" gives 14*16+9 = 233.
    bool Hex4(char16_t &unit)
    {
        if (FEnd - FAt < 4)
            return false;
        unit = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = FAt[i];
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return false;
            unit = static_cast<char16_t>(unit * 16 + digit);
        }
        FAt += 4;
        return true;
    }

    bool Escape(QString &text)
    {
        ++FAt; // the backslash
        if (FAt == FEnd)
            return Fail(TJsonReadError::TKind::Syntax);
        char16_t unit = 0;
        switch (*FAt++) {
        case '"':
            unit = u'"';
            break;
        case '\\':
            unit = u'\\';
            break;
        case '/':
            unit = u'/';
            break;
        case 'b':
            unit = u'\b';
            break;
        case 'f':
            unit = u'\f';
            break;
        case 'n':
            unit = u'\n';
            break;
        case 'r':
            unit = u'\r';
            break;
        case 't':
            unit = u'\t';
            break;
        case 'u':
            if (!Hex4(unit))
                return Fail(TJsonReadError::TKind::Syntax);
            break;
        default:
            // Steps back onto the unknown escape letter, so the error points at it.
            --FAt;
            return Fail(TJsonReadError::TKind::Syntax);
        }
        // Surrogates are kept unit by unit: a pair makes its character, a lone one stays.
        text += QChar(unit);
        return true;
    }

    // Called with FAt on the opening quote, and consumes through the closing one. Plain bytes are
    // validated and appended in runs; escapes are handled one at a time.
    bool String(QString &text)
    {
        ++FAt; // the opening quote
        while (true) {
            // A run of plain text at once.
            const char *run = FAt;
            // The run stops at a quote, a backslash, a byte below 0x20 or the end. Multibyte
            // sequences are checked whole, so a run never ends inside a character.
            while (FAt < FEnd && *FAt != '"' && *FAt != '\\' && static_cast<unsigned char>(*FAt) >= 0x20) {
                if (static_cast<unsigned char>(*FAt) < 0x80) {
                    ++FAt;
                    continue;
                }
                const int length = Utf8SequenceLength(reinterpret_cast<const unsigned char *>(FAt), FEnd - FAt);
                if (length == 0)
                    return Fail(TJsonReadError::TKind::InvalidUtf8);
                FAt += length;
            }
            // The run has already been checked as UTF-8, so fromUtf8 finds nothing to replace.
            text += QString::fromUtf8(run, FAt - run);
            if (FAt == FEnd)
                return Fail(TJsonReadError::TKind::Syntax);
            if (*FAt == '"') {
                ++FAt;
                return true;
            }
            // With the end, the quote and the backslash ruled out, the byte that stopped the run
            // is a raw control character.
            if (*FAt != '\\')
                return Fail(TJsonReadError::TKind::ControlCharacter);
            if (!Escape(text))
                return false;
        }
    }

    // The grammar is checked first, because from_chars also accepts forms JSON forbids, such as
    // "inf" and "nan".
    bool Number(QJsonValue &value)
    {
        const char *start = FAt;
        if (!ScanJsonNumber(FAt, FEnd))
            return Fail(TJsonReadError::TKind::Syntax);
        double number = 0;
        const std::from_chars_result read = std::from_chars(start, FAt, number);
        // FAt returns to the number's start. FKeys still holds the member's own key, so
        // {"load_case":{"mass":1e309}} reports "load_case.mass".
        if (read.ec == std::errc::result_out_of_range) {
            FAt = start;
            return Fail(TJsonReadError::TKind::NumberOutOfRange, FKeys.join(QLatin1Char('.')));
        }
        // from_chars must stop exactly where the grammar scan stopped, or the two readings of the
        // text disagree.
        if (read.ec != std::errc() || read.ptr != FAt)
            return Fail(TJsonReadError::TKind::Syntax);
        value = number;
        return true;
    }

    // FBegin stays at the start of the text, where Fail begins counting characters. FAt is the
    // read position, and every step checks it against FEnd.
    const char *FBegin;
    const char *FAt;
    const char *FEnd;
    // The caller's record; within the parser only Fail writes it.
    TJsonReadError &FError;
    QStringList FKeys; // the members being read, outermost first
};

} // namespace

bool ScanJsonNumber(const char *&at, const char *end)
{
    const auto digits = [&at, end] {
        const char *from = at;
        while (at < end && *at >= '0' && *at <= '9')
            ++at;
        return at - from;
    };
    // A lone "-" fails at the digits that must follow it.
    if (at < end && *at == '-')
        ++at;
    // A leading zero is taken alone. In "012" the scan stops after the 0 and returns true, leaving
    // "12" for the caller to reject.
    if (at < end && *at == '0')
        ++at;
    else if (digits() == 0)
        return false;
    // A point needs at least one digit after it, so "1." and "1.e5" fail here.
    if (at < end && *at == '.') {
        ++at;
        if (digits() == 0)
            return false;
    }
    // An exponent needs digits after its optional sign, so "1e" and "1e+" fail.
    if (at < end && (*at == 'e' || *at == 'E')) {
        ++at;
        if (at < end && (*at == '+' || *at == '-'))
            ++at;
        if (digits() == 0)
            return false;
    }
    return true;
}

bool ReadStrictJson(const QByteArray &text, QJsonValue &value, TJsonReadError &error)
{
    // Resets the error first, so a success leaves Kind at None and Character at 0 rather than
    // details from an earlier failure.
    error = TJsonReadError();
    return TStrictParser(text, error).Document(value);
}

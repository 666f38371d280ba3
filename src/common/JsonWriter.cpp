// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/JsonWriter.h"

#include "common/NumberText.h"

#include <algorithm>
#include <charconv>

namespace {

void Append(std::string &out, std::string_view text)
{
    out.append(text);
}

// One character beyond ASCII as UTF-8, a surrogate pair as one; a lone surrogate becomes
// "?", as the toolkit writes it everywhere else in the answers.
void AppendUtf8(std::string &out, const char16_t *&p, const char16_t *end)
{
    const char32_t c = *p++;
    if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
        return;
    }
    if (c < 0xD800 || c > 0xDFFF) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
        return;
    }
    if (c >= 0xDC00 || p == end || *p < 0xDC00 || *p > 0xDFFF) {
        // A surrogate without its partner is no character UTF-8 can carry; its escape keeps
        // it as it was, so a sizing file read and written again is the same file.
        static constexpr char Hex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', 'd', Hex[(c >> 8) & 0xF], Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
        out.append(escape, sizeof escape);
        return;
    }
    const char32_t code = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
}

} // namespace

void TJsonWriter::BeforeValue()
{
    if (FAfterKey) {
        FAfterKey = false;
        return;
    }
    if (FDepth == 0)
        return;
    TLevel &level = FLevels[FDepth - 1];
    if (!level.First)
        Append(FOut, level.Separator);
    level.First = false;
}

void TJsonWriter::Open(char bracket, std::string_view separator)
{
    BeforeValue();
    Q_ASSERT(FDepth < MaxDepth);
    FOut.push_back(bracket);
    FLevels[FDepth++] = {separator, true};
}

void TJsonWriter::Close(char bracket)
{
    Q_ASSERT(FDepth > 0 && !FAfterKey);
    --FDepth;
    FOut.push_back(bracket);
}

TJsonWriter &TJsonWriter::BeginObject()
{
    Open('{', ", ");
    return *this;
}

TJsonWriter &TJsonWriter::EndObject()
{
    Close('}');
    return *this;
}

TJsonWriter &TJsonWriter::BeginArray(std::string_view separator)
{
    Open('[', separator);
    return *this;
}

TJsonWriter &TJsonWriter::EndArray()
{
    Close(']');
    return *this;
}

TJsonWriter &TJsonWriter::Key(std::string_view key)
{
    BeforeValue();
    FOut.push_back('"');
    Append(FOut, key);
    Append(FOut, "\": ");
    FAfterKey = true;
    return *this;
}

TJsonWriter &TJsonWriter::String(QStringView text)
{
    BeforeValue();
    AppendQuoted(FOut, text);
    return *this;
}

TJsonWriter &TJsonWriter::Number(double value)
{
    BeforeValue();
    Append(FOut, RoundTripText(value).View());
    return *this;
}

TJsonWriter &TJsonWriter::Integer(long long value)
{
    BeforeValue();
    char buffer[24];
    Append(FOut, std::string_view(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr));
    return *this;
}

TJsonWriter &TJsonWriter::Bool(bool value)
{
    BeforeValue();
    Append(FOut, value ? "true" : "false");
    return *this;
}

TJsonWriter &TJsonWriter::Null()
{
    BeforeValue();
    Append(FOut, "null");
    return *this;
}

void TJsonWriter::AppendQuoted(std::string &out, QStringView text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    out.push_back('"');
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        // A run of characters that need no escape and no encoding goes in at once.
        const char16_t *run = p;
        while (p < end && static_cast<char16_t>(*p - 0x20) < 0x60 && *p != u'"' && *p != u'\\')
            ++p;
        if (p > run) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(p - run));
            std::copy(run, p, out.begin() + static_cast<std::ptrdiff_t>(at));
        }
        if (p == end)
            break;
        if (*p >= 0x80) {
            AppendUtf8(out, p, end);
            continue;
        }
        switch (*p) {
        case u'"':
            Append(out, "\\\"");
            break;
        case u'\\':
            Append(out, "\\\\");
            break;
        case u'\n':
            Append(out, "\\n");
            break;
        case u'\r':
            Append(out, "\\r");
            break;
        case u'\t':
            Append(out, "\\t");
            break;
        case u'\b':
            Append(out, "\\b");
            break;
        case u'\f':
            Append(out, "\\f");
            break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', Hex[(*p >> 4) & 0xF], Hex[*p & 0xF]};
            out.append(escape, sizeof escape);
        }
        }
        ++p;
    }
    out.push_back('"');
}

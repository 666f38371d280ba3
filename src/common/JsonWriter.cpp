// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/JsonWriter.h"

#include "common/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

void Append(std::string &out, std::string_view text)
{
    out.append(text);
}

// The most bytes one UTF-16 unit takes in a JSON string: an escape such as \u001f.
constexpr std::size_t MaxBytesPerUnit = 6;

// One character beyond ASCII as UTF-8, a surrogate pair as one; returns past the bytes.
char *PutUtf8(char *out, const char16_t *&p, const char16_t *end)
{
    const char32_t c = *p++;
    if (c < 0x800) {
        *out++ = static_cast<char>(0xC0 | (c >> 6));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
        return out;
    }
    if (c < 0xD800 || c > 0xDFFF) {
        *out++ = static_cast<char>(0xE0 | (c >> 12));
        *out++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (c & 0x3F));
        return out;
    }
    if (c >= 0xDC00 || p == end || *p < 0xDC00 || *p > 0xDFFF) {
        // A surrogate without its partner is no character UTF-8 can carry; its escape keeps
        // it as it was, so a sizing file read and written again is the same file.
        static constexpr char Hex[] = "0123456789abcdef";
        const char escape[] = {'\\', 'u', 'd', Hex[(c >> 8) & 0xF], Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
        return std::copy(std::begin(escape), std::end(escape), out);
    }
    const char32_t code = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
    *out++ = static_cast<char>(0xF0 | (code >> 18));
    *out++ = static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    *out++ = static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    *out++ = static_cast<char>(0x80 | (code & 0x3F));
    return out;
}

// Copies the units from p on that a JSON string carries as they are (printable ASCII other
// than the quote and the backslash), eight at a time where the processor allows: the
// answers' advice texts are long and mostly plain. Stops at the first other unit, or where
// fewer than eight are left.
void CopyPlainRun(const char16_t *&p, const char16_t *end, char *&o)
{
#ifdef __SSE2__
    const __m128i belowSpace = _mm_set1_epi16(0x1F);
    const __m128i beyondAscii = _mm_set1_epi16(0x80);
    const __m128i quote = _mm_set1_epi16('"');
    const __m128i backslash = _mm_set1_epi16('\\');
    while (end - p >= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        // Compared as signed: units from 0x8000 up are negative, so not above 0x1F.
        const __m128i printable =
            _mm_and_si128(_mm_cmpgt_epi16(units, belowSpace), _mm_cmplt_epi16(units, beyondAscii));
        const __m128i escaped = _mm_or_si128(_mm_cmpeq_epi16(units, quote), _mm_cmpeq_epi16(units, backslash));
        if (_mm_movemask_epi8(_mm_andnot_si128(escaped, printable)) != 0xFFFF)
            return;
        _mm_storel_epi64(reinterpret_cast<__m128i *>(o), _mm_packus_epi16(units, units));
        p += 8;
        o += 8;
    }
#else
    Q_UNUSED(p);
    Q_UNUSED(end);
    Q_UNUSED(o);
#endif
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
        Append(FOut, level.SeparatorText());
    level.First = false;
}

void TJsonWriter::Open(char bracket, std::string_view separator)
{
    BeforeValue();
    Q_ASSERT(FDepth < MaxDepth);
    FOut.push_back(bracket);
    TLevel &level = FLevels[FDepth++];
    if (separator.size() > sizeof level.Separator) // the writer's own short constants
        qFatal("TJsonWriter: a separator of more than %zu bytes", sizeof level.Separator);
    level = {};
    std::copy(separator.begin(), separator.end(), level.Separator);
    level.SeparatorLength = static_cast<unsigned char>(separator.size());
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
    Q_ASSERT(!FAfterKey);
    // The separator and "key": in one piece, with as few copies of unknown length as can be:
    // an answer is mostly short members.
    constexpr std::string_view after = "\": ";
    char piece[8 + 1 + 64 + after.size()];
    std::size_t length = 0;
    if (FDepth > 0) {
        TLevel &level = FLevels[FDepth - 1];
        if (!level.First) {
            std::memcpy(piece, level.Separator, sizeof level.Separator);
            length = level.SeparatorLength;
        }
        level.First = false;
    }
    if (key.size() <= 64) {
        piece[length++] = '"';
        std::memcpy(piece + length, key.data(), key.size());
        length += key.size();
        std::memcpy(piece + length, after.data(), after.size());
        FOut.append(piece, length + after.size());
    } else {
        ((FOut.append(piece, length) += '"') += key) += after;
    }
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
    // Written in one pass into room for the longest form, then cut to what was written.
    const std::size_t at = out.size();
    out.resize(at + 2 + MaxBytesPerUnit * static_cast<std::size_t>(text.size()));
    char *o = out.data() + at;
    *o++ = '"';
    const char16_t *p = text.utf16();
    const char16_t *const end = p + text.size();
    while (p < end) {
        const char16_t c = *p;
        if (static_cast<char16_t>(c - 0x20) < 0x60 && c != u'"' && c != u'\\') {
            *o++ = static_cast<char>(c);
            ++p;
            CopyPlainRun(p, end, o); // a plain unit is mostly followed by more
            continue;
        }
        if (c >= 0x80) {
            o = PutUtf8(o, p, end);
            continue;
        }
        const auto put = [&o](std::string_view escape) { o = std::copy(escape.begin(), escape.end(), o); };
        switch (c) {
        case u'"':
            put("\\\"");
            break;
        case u'\\':
            put("\\\\");
            break;
        case u'\n':
            put("\\n");
            break;
        case u'\r':
            put("\\r");
            break;
        case u'\t':
            put("\\t");
            break;
        case u'\b':
            put("\\b");
            break;
        case u'\f':
            put("\\f");
            break;
        default: {
            const char escape[] = {'\\', 'u', '0', '0', Hex[(c >> 4) & 0xF], Hex[c & 0xF]};
            put(std::string_view(escape, sizeof escape));
        }
        }
        ++p;
    }
    *o++ = '"';
    out.resize(static_cast<std::size_t>(o - out.data()));
}

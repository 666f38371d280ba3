// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/Utf8Text.h"

#include <cstdint>
#include <cstring>

// Accepts only well-formed sequences: no overlong forms, no surrogates, nothing past U+10FFFF and
// no sequence cut short at the end. An empty text is true.
bool IsStrictUtf8(std::string_view bytes)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *const end = p + bytes.size();
    while (p < end) {
        // Eight plain ASCII bytes at a time: most of a sizing line is.
        while (end - p >= 8) {
            std::uint64_t word = 0;
            // memcpy reads the eight possibly unaligned bytes without breaking aliasing rules.
            std::memcpy(&word, p, sizeof word);
            // A byte with its top bit set ends the fast path. Checking then goes on byte by byte
            // from the word's first byte.
            if (word & 0x8080808080808080ULL)
                break;
            p += 8;
        }
        if (p == end)
            break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int length = 0;
        char32_t code = 0;
        // Leads C0 and C1 would only start overlong two-byte forms, so two-byte leads begin at C2.
        if (c >= 0xC2 && c <= 0xDF) {
            length = 2;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            length = 3;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p < length)
            return false;
        for (int i = 1; i < length; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // The decoded value catches what the lead byte cannot. E0 80 80 decodes to 0, below 0x800.
        // ED A0 80 decodes to 0xD800, a surrogate. F4 90 80 80 decodes to 0x110000, past U+10FFFF.
        if ((length == 3 && code < 0x800) || (length == 4 && (code < 0x10000 || code > 0x10FFFF)) ||
            (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += length;
    }
    return true;
}

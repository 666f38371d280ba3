// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The sizing-file reader (and with it the strict JSON reader) on any bytes: it refuses or
// reads, and what it reads is written back and read again to the same sizing.

#include "calc/SizingFile.h"
#include "common/uDefVar.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TCatalog catalog = [] {
        InitProcessTexts();
        return TCatalog();
    }();
    TSizing sizing;
    QString error;
    if (!TSizingFile::Read(QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), catalog,
                           sizing, error))
        return 0;
    TSizing again;
    if (!TSizingFile::Read(TSizingFile::Bytes(sizing), catalog, again, error) ||
        TSizingFile::Bytes(again) != TSizingFile::Bytes(sizing))
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The sizing-file reader (and with it the strict JSON reader) on any bytes: it refuses or
// reads, and what it reads is written back and read again to the same sizing. The reading
// straight from the bytes of a plain object agrees with the general reading of the parsed
// object: the same sizing, or the same refusal in the same words.

#include "calc/SizingFile.h"
#include "common/uDefVar.h"

#include <QJsonObject>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const TCatalog catalog = [] {
        InitProcessTexts();
        return TCatalog();
    }();
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    TSizing sizing;
    QString error;
    const bool read = TSizingFile::Read(bytes, catalog, sizing, error);
    QJsonObject object;
    TSizing general;
    QString generalError;
    const bool generalRead = TSizingFile::ParseObject(bytes, object, generalError) &&
                             TSizingFile::ReadObject(object, catalog, general, generalError);
    if (read != generalRead || error != generalError ||
        (read && TSizingFile::Bytes(sizing) != TSizingFile::Bytes(general)))
        std::abort();
    if (!read)
        return 0;
    TSizing again;
    if (!TSizingFile::Read(TSizingFile::Bytes(sizing), catalog, again, error) ||
        TSizingFile::Bytes(again) != TSizingFile::Bytes(sizing))
        std::abort();
    return 0;
}

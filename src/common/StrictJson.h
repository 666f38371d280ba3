// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

// What made a text not the JSON the program takes.
struct TJsonReadError
{
    enum class TKind {
        None,
        Syntax,           // not JSON text at all
        DuplicateKey,     // an object names the same key twice
        ControlCharacter, // a raw control character inside a string
        NumberOutOfRange, // beyond what a double holds (1e309, 1e-400)
        InvalidUtf8,      // bytes that are not UTF-8 text
        TooDeep,          // more nested arrays and objects than any sizing needs
    };
    TKind Kind = TKind::None;
    qsizetype Character = 0; // where, counted in characters from 1
    QString Key;             // the key named twice, or the member whose number is out of range,
                             // with the keys of the objects around it: "load_case.mass"
};

// Reads UTF-8 JSON text as the standard defines it and no more loosely: every key of an
// object once, control characters in strings only escaped, every number within the range
// of a double. A string keeps what its escapes say, an unpaired surrogate included, so
// that text written back is the text read. Returns false with the first problem.
bool ReadStrictJson(const QByteArray &text, QJsonValue &value, TJsonReadError &error);

// Moves `at` past the JSON number that starts there, by JSON's grammar
// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?; false, with `at` where the grammar broke
// off, when no number starts there.
bool ScanJsonNumber(const char *&at, const char *end);

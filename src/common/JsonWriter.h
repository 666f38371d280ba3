// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QStringView>

#include <array>
#include <string>
#include <string_view>

// A JSON text written value by value into UTF-8 bytes: objects and arrays are opened and
// closed, members come in the order written, ", " between items and ": " after a key, as
// the command line's answers are laid out. Numbers are written so that they read back to
// the same double. Nothing is spliced from finished texts, so the structure is always whole
// and a long batch answers without building a string per member.
class TJsonWriter
{
public:
    explicit TJsonWriter(std::string &out)
        : FOut(out)
    {
    }

    TJsonWriter &BeginObject();
    TJsonWriter &EndObject();
    // The items are separated by `separator`: ", ", or ",\n  " for one item a line.
    TJsonWriter &BeginArray(std::string_view separator = ", ");
    TJsonWriter &EndArray();

    TJsonWriter &Key(std::string_view key); // plain ASCII, written as given
    TJsonWriter &String(QStringView text);
    TJsonWriter &Number(double value); // null for NaN and the infinities
    TJsonWriter &Integer(long long value);
    TJsonWriter &Bool(bool value);
    TJsonWriter &Null();

    // The text as a JSON string: quoted, with the escapes JSON requires.
    static void AppendQuoted(std::string &out, QStringView text);

private:
    void BeforeValue();
    void Open(char bracket, std::string_view separator);
    void Close(char bracket);

    // The separator is kept in the level itself, so that a key copies it as eight bytes at
    // once rather than by its length: an answer is mostly short members.
    struct TLevel
    {
        char Separator[8] = {};
        unsigned char SeparatorLength = 0;
        bool First = true;
        std::string_view SeparatorText() const { return {Separator, SeparatorLength}; }
    };
    static constexpr int MaxDepth = 8; // the answers nest three deep
    std::string &FOut;
    std::array<TLevel, MaxDepth> FLevels{};
    int FDepth = 0;
    bool FAfterKey = false;
};

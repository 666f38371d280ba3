// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// The lines of an input read block by block and handed out one at a time, so that a run
// holds one block and one line however long the input is. A line longer than MaxLineBytes
// is not held: it ends the reading with TooLong once that many bytes have come without a
// line break, which also ends an input that never breaks a line (such as /dev/zero).
class TLineReader
{
public:
    static constexpr qsizetype MaxLineBytes = qsizetype(1) << 20;
    static constexpr qsizetype BlockBytes = qsizetype(64) << 10;
    static constexpr qsizetype BufferBytes = MaxLineBytes + 1 + BlockBytes;

    // Reads up to `size` bytes into `buffer`: how many, 0 at the end of the input, or -1
    // with the system's words in `error`.
    using TSource = std::function<qsizetype(char *buffer, qsizetype size, QString &error)>;

    // `beforeWait` runs before every read from the source, which may wait for input: the
    // answers so far go out first, so a pipe gets each answer as soon as its line came.
    TLineReader(TSource source, std::function<void()> beforeWait);

    enum class TResult { Line, TooLong, End, Failed };
    TResult Next();

    // The line Next found, without its line break; valid until the next call.
    QByteArrayView Line() const { return FLine; }
    // The number of the line Next found or refused, from 1.
    int LineNumber() const { return FLineNumber; }
    QString Error() const { return FError; }

private:
    TSource FSource;
    std::function<void()> FBeforeWait;
    // Left unwritten until read into: a run touches only the pages its lines need, not the
    // whole megabyte a longest line could take.
    std::unique_ptr<char[]> FBuffer; // the unread bytes are [FBegin, FEnd)
    qsizetype FBegin = 0;
    qsizetype FEnd = 0;
    qsizetype FScanned = 0; // [FBegin, FScanned) holds no line break
    bool FAtEnd = false;
    QByteArrayView FLine;
    int FLineNumber = 0;
    QString FError;
};

// A source that reads a file descriptor (a file, a pipe, the standard input).
TLineReader::TSource DescriptorSource(int descriptor);

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QString>

#include <ostream>

// The standard output could not take an answer; the run ends at once (exit 3).
struct TOutputFailure
{
    QString Reason; // the system's words, e.g. "No space left on device"; may be empty
};

// The one way the command line writes its answers. Every write is checked: a full disk,
// a closed descriptor or a pipe whose reader left (with SIGPIPE ignored) ends the run with
// TOutputFailure instead of going on into nothing. A write costs one check of the stream's
// state; the stream buffers as before.
class TCheckedOutput
{
public:
    explicit TCheckedOutput(std::ostream &stream);

    // Each throws TOutputFailure when the stream failed.
    void Write(const char *data, qsizetype size);
    void Write(const QByteArray &bytes) { Write(bytes.constData(), bytes.size()); }
    void Write(const QString &text) { Write(text.toUtf8()); }
    // Hands on what is buffered, so that a failure of its tail is seen.
    void Flush();

    // As Write and Flush, reporting a failure by returning false.
    bool TryWrite(const QByteArray &bytes) noexcept;

private:
    void Check();

    std::ostream &FStream;
};

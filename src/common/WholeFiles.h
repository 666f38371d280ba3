// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The one way the program writes its output files (reports, sizing files): a file is
// written whole or not at all, and of several files written together either all are
// written or none of them changes.
//
// - A symbolic link stays a link and its target gets the new contents. A link the kernel
//   would not follow for this writer (one in a shared folder such as /tmp that belongs
//   neither to the writer nor to the folder's owner) is refused and nothing is written.
// - An ordinary file (or a name that does not exist yet) is written to a temporary file
//   beside it, synced, and only then renamed over the old one: a full disk or any other
//   failure leaves the old file byte for byte, and no temporary file behind. An existing
//   file keeps its mode, owner and group; one with other hard links, or whose owner a new
//   file cannot have, is written into once the space for its new contents is reserved.
// - Of several files, the old ones wait under a second name until every new one is in
//   place, and are put back when one fails. Two names for the same file (the same name
//   twice, a link and its target, two hard links) are refused.
// - A target that exists and is not a regular file (a character device such as /dev/null,
//   a FIFO), and anything under /dev/ or /proc/ (such as /dev/stdout), is written into as
//   a shell redirection would, never replaced by a regular file.
// - "-" is the standard output.
// Such streams cannot be taken back: they are written after every ordinary file has been
// written in full and before any of those replaces its old file.

struct TOutputFile
{
    QString Path; // "-" for the standard output
    QByteArray Bytes;
};

struct TWriteFailure
{
    qsizetype Index = -1; // which of the files failed
    QString Reason;       // the system's words, e.g. "No space left on device"
};

// Where "-" goes; returns false when the bytes could not be written. Without one, "-" is
// the process's standard output.
using TStandardOutput = std::function<bool(const QByteArray &bytes)>;

// The first of the names that stands for the same file as an earlier one, or -1. "-"
// is left to the caller.
qsizetype RepeatedOutputFile(const QStringList &names);

// Writes every file, or changes none of them (streams excepted, see above).
bool WriteFilesWhole(const QList<TOutputFile> &files, TWriteFailure *failure = nullptr,
                     const TStandardOutput &standardOutput = {});

// One file, written whole or not at all; the reason of a failure goes to reason.
bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString *reason = nullptr,
                    const TStandardOutput &standardOutput = {});

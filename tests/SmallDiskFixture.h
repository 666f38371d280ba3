// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// A 64 KiB disk of its own (a tmpfs, which needs root) holding an old file, with the rest
// of its space filled: writing anything larger than a few bytes onto it runs out of space.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

class TSmallDisk
{
public:
    static constexpr qsizetype OldFileSize = 20000;

    TSmallDisk()
    {
        if (::geteuid() != 0) {
            FSkipReason = "a disk of its own needs root to mount a tmpfs";
            return;
        }
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=64k"), QStringLiteral("tmpfs"), FMountPoint.path()}) != 0) {
            FSkipReason = "mounting a 64 KiB tmpfs failed (no permission in this container?)";
            return;
        }
        FMounted = true;
        QFile old(OldFilePath());
        old.open(QIODevice::WriteOnly);
        old.write(OldBytes());
        old.close();
        QFile filler(FMountPoint.filePath(QStringLiteral("filler")));
        filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
        const QByteArray block(512, 'f');
        while (filler.write(block) == block.size()) {
        }
    }

    ~TSmallDisk()
    {
        if (FMounted)
            QProcess::execute(QStringLiteral("umount"), {FMountPoint.path()});
    }

    TSmallDisk(const TSmallDisk &) = delete;
    TSmallDisk &operator=(const TSmallDisk &) = delete;

    // Empty when the disk is ready; otherwise why the test must be skipped.
    const char *SkipReason() const { return FSkipReason; }

    QString OldFilePath() const { return FMountPoint.filePath(QStringLiteral("old report")); }

    static QByteArray OldBytes()
    {
        QByteArray bytes;
        for (int i = 0; bytes.size() < OldFileSize; ++i)
            bytes += "old line " + QByteArray::number(i) + "\r\n";
        return bytes.left(OldFileSize);
    }

    QByteArray OldFileNow() const
    {
        QFile file(OldFilePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The names on the disk besides the filler: the old file, and nothing left behind.
    QStringList Names() const
    {
        QStringList names = QDir(FMountPoint.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        names.removeAll(QStringLiteral("filler"));
        return names;
    }

private:
    QTemporaryDir FMountPoint;
    bool FMounted = false;
    const char *FSkipReason = "";
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/WholeFiles.h"

#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

const QString StandardOutputName = QStringLiteral("-");

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Devices, FIFOs and the kernel's files are written into; replacing them with a regular
// file would break the pipe or the device node.
bool IsStream(const QString &path)
{
    if (path == StandardOutputName)
        return true;
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (absolute.startsWith(QLatin1String("/dev/")) || absolute.startsWith(QLatin1String("/proc/")))
        return true;
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

bool WriteAll(int descriptor, const QByteArray &bytes, QString &reason)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            reason = SystemReason(errno);
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool WriteStandardOutput(const QByteArray &bytes)
{
    if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
                                static_cast<size_t>(bytes.size()))
        return false;
    return std::fflush(stdout) == 0;
}

// As a shell's ">" does: opened for writing and truncated where that means anything.
bool WriteStream(const TOutputFile &file, const TStandardOutput &standardOutput, QString &reason)
{
    if (file.Path == StandardOutputName) {
        if ((standardOutput ? standardOutput(file.Bytes) : WriteStandardOutput(file.Bytes)))
            return true;
        reason = QStringLiteral("the standard output cannot be written");
        return false;
    }
    const int descriptor =
        ::open(QFile::encodeName(file.Path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        reason = SystemReason(errno);
        return false;
    }
    bool written = WriteAll(descriptor, file.Bytes, reason);
    if (::close(descriptor) != 0 && written) {
        reason = SystemReason(errno);
        written = false;
    }
    return written;
}

// Writes the bytes to a temporary file beside the target and makes sure they reached the
// disk. The buffered tail of a write can fail only when the file is closed, and a commit
// would then still replace the target, so everything is flushed and synced and checked here.
std::unique_ptr<QSaveFile> PrepareReplacement(const TOutputFile &file, QString &reason)
{
    auto saveFile = std::make_unique<QSaveFile>(file.Path);
    // Never write the target in place: a failure half-way would lose the old file.
    saveFile->setDirectWriteFallback(false);
    if (!saveFile->open(QIODevice::WriteOnly)) {
        reason = saveFile->errorString();
        return nullptr;
    }
    const bool written = saveFile->write(file.Bytes) == file.Bytes.size() && saveFile->flush();
    if (!written || ::fsync(saveFile->handle()) != 0) {
        reason = written ? SystemReason(errno) : saveFile->errorString();
        saveFile->cancelWriting();
        return nullptr;
    }
    return saveFile;
}

} // namespace

bool WriteFilesWhole(const QList<TOutputFile> &files, TWriteFailure *failure, const TStandardOutput &standardOutput)
{
    const auto fail = [failure](qsizetype index, const QString &reason) {
        if (failure)
            *failure = TWriteFailure{index, reason};
        return false;
    };

    // Every ordinary file complete beside its target first; until they replace their
    // targets, nothing has changed. The replacements are dropped (and their temporary
    // files removed) when this returns early.
    std::vector<std::pair<qsizetype, std::unique_ptr<QSaveFile>>> replacements;
    QString reason;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (IsStream(files[i].Path))
            continue;
        std::unique_ptr<QSaveFile> replacement = PrepareReplacement(files[i], reason);
        if (!replacement)
            return fail(i, reason);
        replacements.emplace_back(i, std::move(replacement));
    }
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (IsStream(files[i].Path) && !WriteStream(files[i], standardOutput, reason))
            return fail(i, reason);
    }
    for (auto &[index, replacement] : replacements) {
        if (!replacement->commit())
            return fail(index, replacement->errorString());
    }
    return true;
}

bool WriteFileWhole(const QString &path, const QByteArray &bytes, QString *reason,
                    const TStandardOutput &standardOutput)
{
    TWriteFailure failure;
    if (WriteFilesWhole({TOutputFile{path, bytes}}, &failure, standardOutput))
        return true;
    if (reason)
        *reason = failure.Reason;
    return false;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/WholeFiles.h"

#include <QDir>
#include <QFile>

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
constexpr int MaxLinkHops = 40; // the kernel's own limit

QString SystemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QByteArray FolderOf(const QByteArray &path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash <= 0 ? QByteArray("/") : path.left(slash);
}

QByteArray BaseNameOf(const QByteArray &path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

// The device and process files are the kernel's: their links (/dev/stdout and the
// descriptors under /proc) are the kernel's to follow.
bool IsKernelPath(const QByteArray &path)
{
    return path.startsWith("/dev/") || path.startsWith("/proc/");
}

// The kernel's rule for links in a shared folder such as /tmp: a link there is followed only
// for its owner or the folder's, so that nobody can aim another user's write elsewhere.
bool IsForeignLinkInSharedFolder(const QByteArray &link, const struct stat &linkStatus)
{
    struct stat folder;
    if (::stat(FolderOf(link).constData(), &folder) != 0)
        return false;
    const bool shared = (folder.st_mode & S_ISVTX) && (folder.st_mode & S_IWOTH);
    return shared && linkStatus.st_uid != ::geteuid() && linkStatus.st_uid != folder.st_uid;
}

// The file a name stands for: its symbolic links followed, as the kernel would follow them
// for this writer. The file itself need not exist (a new file, a dangling link's target).
bool ResolveOutputPath(const QString &name, QByteArray &path, QString &reason)
{
    path = QFile::encodeName(QDir::isAbsolutePath(name) ? name : QDir::current().filePath(name));
    for (int hop = 0; hop <= MaxLinkHops; ++hop) {
        struct stat status;
        if (IsKernelPath(path) || ::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return true;
        if (IsForeignLinkInSharedFolder(path, status)) {
            reason = QStringLiteral("it is a link in a shared folder that belongs to another user, which is not "
                                    "followed");
            return false;
        }
        QByteArray target(static_cast<qsizetype>(status.st_size > 0 ? status.st_size : 4096), '\0');
        const ssize_t length = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
        if (length < 0) {
            reason = SystemReason(errno);
            return false;
        }
        target.truncate(length);
        path = target.startsWith('/') ? target : FolderOf(path) + '/' + target;
    }
    reason = SystemReason(ELOOP);
    return false;
}

// Devices, FIFOs and the kernel's files are written into; replacing them with a regular
// file would break the pipe or the device node.
bool IsStream(const QByteArray &path)
{
    if (path == StandardOutputName.toUtf8() || IsKernelPath(path))
        return true;
    struct stat status;
    return ::stat(path.constData(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode);
}

// The helpers below return 0 or the system's error number.

// From the start of the file when `fromStart`, else where the descriptor stands.
int WriteAll(int descriptor, const QByteArray &bytes, bool fromStart = false)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    off_t offset = 0;
    while (left > 0) {
        const ssize_t written = fromStart ? ::pwrite(descriptor, data, static_cast<size_t>(left), offset)
                                          : ::write(descriptor, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        data += written;
        left -= written;
        offset += written;
    }
    return 0;
}

int ReadAll(int descriptor, QByteArray &bytes)
{
    bytes.clear();
    char block[65536];
    while (true) {
        const ssize_t got = ::read(descriptor, block, sizeof block);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return errno;
        if (got == 0)
            return 0;
        bytes.append(block, got);
    }
}

bool WriteStandardOutput(const QByteArray &bytes)
{
    if (!bytes.isEmpty() && std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
                                static_cast<size_t>(bytes.size()))
        return false;
    return std::fflush(stdout) == 0;
}

// As a shell's ">" does: opened for writing and truncated where that means anything.
bool WriteStream(const QByteArray &path, const QByteArray &bytes, const TStandardOutput &standardOutput,
                 QString &reason)
{
    if (path == StandardOutputName.toUtf8()) {
        if ((standardOutput ? standardOutput(bytes) : WriteStandardOutput(bytes)))
            return true;
        reason = QStringLiteral("the standard output cannot be written");
        return false;
    }
    const int descriptor = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) {
        reason = SystemReason(errno);
        return false;
    }
    int error = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0)
        error = errno;
    if (error != 0)
        reason = SystemReason(error);
    return error == 0;
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// One ordinary file on its way from its old contents to the new ones. Until Commit, nothing
// the user can see has changed; after it, Undo puts the old file back as it was.
//
// Mostly the new contents are written to a file beside the target, which then takes the
// target's name: the old file stays whole until the new one is complete. The new file gets
// the old one's mode, owner and group. A file with other hard links, or whose owner or
// group this writer cannot give a new file, is written into instead (its links and owner
// stay), after the space for the new contents was reserved and with the old contents kept
// to put back.
class TFileReplacement
{
public:
    TFileReplacement(QByteArray path, QByteArray bytes)
        : FPath(std::move(path))
        , FBytes(std::move(bytes))
    {
    }
    ~TFileReplacement()
    {
        if (!FNewPath.isEmpty())
            ::unlink(FNewPath.constData());
        if (!FOldPath.isEmpty())
            ::unlink(FOldPath.constData());
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    TFileReplacement(const TFileReplacement &) = delete;
    TFileReplacement &operator=(const TFileReplacement &) = delete;

    bool Prepare(QString &reason)
    {
        FExisted = ::stat(FPath.constData(), &FOld) == 0;
        if (FExisted && S_ISDIR(FOld.st_mode)) {
            reason = SystemReason(EISDIR);
            return false;
        }
        if (FExisted && FOld.st_nlink > 1)
            return PrepareInPlace(reason);
        const int failure = PrepareBeside(reason);
        // A folder this writer may not add to, or a file whose owner a new file cannot have.
        if (failure != 0 && FExisted && (failure == EACCES || failure == EPERM))
            return PrepareInPlace(reason);
        return failure == 0;
    }

    bool Commit(QString &reason)
    {
        int error = 0;
        if (FInPlace) {
            error = WriteInPlace(FBytes);
            if (error != 0)
                WriteInPlace(FOldBytes);
        } else if (FExisted && (error = KeepOldFile()) != 0) {
        } else if (::rename(FNewPath.constData(), FPath.constData()) != 0) {
            error = errno;
            PutOldFileBack();
        } else {
            FNewPath.clear();
        }
        if (error != 0)
            reason = SystemReason(error);
        return error == 0;
    }

    // After a successful Commit: the old file as it was.
    void Undo()
    {
        if (FInPlace)
            WriteInPlace(FOldBytes);
        else if (FExisted)
            PutOldFileBack();
        else
            ::unlink(FPath.constData());
    }

private:
    // The new contents complete and on the disk beside the target; 0, or the error.
    int PrepareBeside(QString &reason)
    {
        QByteArray name = FolderOf(FPath) + "/." + BaseNameOf(FPath) + ".new-XXXXXX";
        const int descriptor = ::mkostemp(name.data(), O_CLOEXEC);
        if (descriptor < 0) {
            reason = SystemReason(errno);
            return errno;
        }
        FNewPath = name;
        int error = WriteAll(descriptor, FBytes);
        if (error == 0 &&
            (::fchmod(descriptor, FExisted ? FOld.st_mode & 07777 : NewFileMode()) != 0 ||
             (FExisted && ::fchown(descriptor, FOld.st_uid, FOld.st_gid) != 0) || ::fsync(descriptor) != 0))
            error = errno;
        if (::close(descriptor) != 0 && error == 0)
            error = errno;
        if (error != 0) {
            reason = SystemReason(error);
            ::unlink(FNewPath.constData());
            FNewPath.clear();
        }
        return error;
    }

    bool PrepareInPlace(QString &reason)
    {
        FInPlace = true;
        FDescriptor = ::open(FPath.constData(), O_RDWR | O_CLOEXEC);
        int error = FDescriptor < 0 ? errno : ReadAll(FDescriptor, FOldBytes);
        // Space for the new contents now, so that writing them cannot run out of it.
        if (error == 0 && FBytes.size() > FOldBytes.size() &&
            ::fallocate(FDescriptor, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(FBytes.size())) != 0 &&
            errno != EOPNOTSUPP)
            error = errno;
        if (error != 0)
            reason = SystemReason(error);
        return error == 0;
    }

    int WriteInPlace(const QByteArray &bytes)
    {
        const int error = WriteAll(FDescriptor, bytes, true);
        if (error != 0)
            return error;
        if (::ftruncate(FDescriptor, static_cast<off_t>(bytes.size())) != 0 || ::fsync(FDescriptor) != 0)
            return errno;
        return 0;
    }

    // A second name for the old file, under which it waits until every file is in place.
    int KeepOldFile()
    {
        QByteArray name = FolderOf(FPath) + "/." + BaseNameOf(FPath) + ".old-XXXXXX";
        const int reserved = ::mkostemp(name.data(), O_CLOEXEC);
        if (reserved < 0)
            return errno;
        ::close(reserved);
        ::unlink(name.constData());
        // A hard link keeps the target's name in place until the new file takes it; where
        // the file system has none, the old file steps aside for a moment.
        if (::link(FPath.constData(), name.constData()) != 0) {
            if (::rename(FPath.constData(), name.constData()) != 0)
                return errno;
            FOldMovedAside = true;
        }
        FOldPath = name;
        return 0;
    }

    // The old file under its name again. Where that fails it stays under its second name
    // rather than being lost.
    void PutOldFileBack()
    {
        if (FOldPath.isEmpty())
            return;
        // A hard link of the old file still holds the name while the new file has not taken it.
        const bool nameHeld = !FNewPath.isEmpty() && !FOldMovedAside;
        if (nameHeld)
            ::unlink(FOldPath.constData());
        else
            ::rename(FOldPath.constData(), FPath.constData());
        FOldPath.clear();
    }

    QByteArray FPath;
    QByteArray FBytes;
    bool FExisted = false;
    struct stat FOld = {};
    bool FInPlace = false;
    QByteArray FNewPath;         // beside: the complete new contents, until they take the name
    QByteArray FOldPath;         // beside: the old file, until every file is in place
    bool FOldMovedAside = false; // it is no longer under its name
    int FDescriptor = -1;        // in place: the file itself
    QByteArray FOldBytes;        // in place: its old contents
};

// The file a name stands for, whatever way it is named: the same name, a link to it, or
// another hard link of it.
struct TFileIdentity
{
    QByteArray Path;
    dev_t Device = 0;
    ino_t Inode = 0;

    bool operator==(const TFileIdentity &other) const
    {
        return Inode != 0 ? Device == other.Device && Inode == other.Inode : Path == other.Path;
    }
};

TFileIdentity IdentityOf(const QString &name)
{
    TFileIdentity identity;
    QString ignored;
    ResolveOutputPath(name, identity.Path, ignored);
    identity.Path = QFile::encodeName(QDir::cleanPath(QFile::decodeName(identity.Path)));
    struct stat status;
    if (::stat(identity.Path.constData(), &status) == 0) {
        identity.Device = status.st_dev;
        identity.Inode = status.st_ino;
    }
    return identity;
}

} // namespace

qsizetype RepeatedOutputFile(const QStringList &names)
{
    std::vector<TFileIdentity> seen;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names[i] == StandardOutputName)
            continue;
        const TFileIdentity identity = IdentityOf(names[i]);
        for (const TFileIdentity &earlier : seen)
            if (earlier == identity)
                return i;
        seen.push_back(identity);
    }
    return -1;
}

bool WriteFilesWhole(const QList<TOutputFile> &files, TWriteFailure *failure, const TStandardOutput &standardOutput)
{
    const auto fail = [failure](qsizetype index, const QString &reason) {
        if (failure)
            *failure = TWriteFailure{index, reason};
        return false;
    };
    QStringList names;
    for (const TOutputFile &file : files)
        names << file.Path;
    const qsizetype repeated = RepeatedOutputFile(names);
    if (repeated >= 0)
        return fail(repeated, QStringLiteral("the same file is named twice"));

    // Where each name leads; a link the kernel would not follow stops everything here.
    QList<QByteArray> paths;
    QString reason;
    for (qsizetype i = 0; i < files.size(); ++i) {
        QByteArray path = StandardOutputName.toUtf8();
        if (files[i].Path != StandardOutputName && !ResolveOutputPath(files[i].Path, path, reason))
            return fail(i, reason);
        paths << path;
    }

    // Every ordinary file complete beside its target first; until they replace their
    // targets, nothing has changed. A replacement dropped unused removes what it prepared.
    std::vector<std::pair<qsizetype, std::unique_ptr<TFileReplacement>>> replacements;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (IsStream(paths[i]))
            continue;
        auto replacement = std::make_unique<TFileReplacement>(paths[i], files[i].Bytes);
        if (!replacement->Prepare(reason))
            return fail(i, reason);
        replacements.emplace_back(i, std::move(replacement));
    }
    // Streams cannot be taken back: they are written after every ordinary file is ready
    // and before any of those replaces its old file.
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (IsStream(paths[i]) && !WriteStream(paths[i], files[i].Bytes, standardOutput, reason))
            return fail(i, reason);
    }
    for (std::size_t done = 0; done < replacements.size(); ++done) {
        if (!replacements[done].second->Commit(reason)) {
            const qsizetype failed = replacements[done].first;
            // The files already in place go back to what they were.
            while (done-- > 0)
                replacements[done].second->Undo();
            return fail(failed, reason);
        }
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

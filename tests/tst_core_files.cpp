// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The whole-file writer: a failed write changes nothing and says why; devices, FIFOs and
// the standard output are written into; several files are written all or none; links,
// owners and hard links stay.

#include "SmallDiskFixture.h"
#include "common/WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// Returns an empty array when the file cannot be opened. A missing file then fails any comparison
// with the non-empty contents these tests expect.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY inside this void helper returns only from the helper. If the open fails, the failure is
// recorded but the calling test runs on. QIODevice::WriteOnly truncates a file that already
// exists.
void MakeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Users other than the one running the tests, for links and files of other owners.
constexpr uint FolderOwner = 1000;
constexpr uint OtherUser = 65534;

// Lists every entry, including hidden and System ones. In Qt, FIFOs and dangling links count as
// System entries, so the pipe and a dangling report link are still listed. A stray temporary file
// left by the writer would also appear and break the exact comparisons. The default sort is by
// name, which is why the expected lists are alphabetical.
QStringList Names(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Each private slot runs as one test, and a slot ending in _data supplies the rows for the slot of
// the same name. Tests that must make files or links of other users, or mount, skip unless run as
// root.
class TstCoreFiles : public QObject
{
    Q_OBJECT

private slots:
    // The old contents are longer than the new ones. A writer that only overwrote from the start
    // would leave the tail behind, so the exact comparison catches it.
    void replacesWholeAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.doc"));
        QVERIFY(WriteFileWhole(path, "old contents that are longer"));
        // ReadOwner | WriteOwner | ReadGroup is 0400 + 0200 + 0040 = 0640, the mode checked after
        // the second write.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(WriteFileWhole(path, "new"));
        QCOMPARE(ReadFile(path), QByteArray("new"));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The mask 07777 drops the file-type bits and keeps the setuid, setgid, sticky and
        // permission bits.
        QCOMPARE(status.st_mode & 07777, 0640u);
        // A single name proves no temporary sibling was left next to the file.
        QCOMPARE(Names(dir), QStringList{QStringLiteral("r.doc")});
    }

    // A link stays a link and its target gets the new contents, through a relative link
    // and a chain of two; a dangling link's target is made.
    void linksStayLinks()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.html"));
        MakeFile(target, "old");
        // The relative link target "target.html" resolves against the link's own folder, not the
        // current directory. chain.html holds an absolute path to relative.html, so the write must
        // follow two hops.
        QVERIFY(QFile::link(QStringLiteral("target.html"), dir.filePath(QStringLiteral("relative.html"))));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("relative.html")), dir.filePath(QStringLiteral("chain.html"))));
        QVERIFY(WriteFileWhole(dir.filePath(QStringLiteral("chain.html")), "new"));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("chain.html"))).isSymLink());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("relative.html"))).isSymLink());

        // made.html does not exist yet. The writer must create it in the link's folder and leave
        // dangling.html a link.
        QVERIFY(QFile::link(QStringLiteral("made.html"), dir.filePath(QStringLiteral("dangling.html"))));
        QVERIFY(WriteFileWhole(dir.filePath(QStringLiteral("dangling.html")), "made"));
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("made.html"))), QByteArray("made"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("dangling.html"))).isSymLink());
        QCOMPARE(Names(dir), (QStringList{"chain.html", "dangling.html", "made.html", "relative.html", "target.html"}));
    }

    // In a shared folder (sticky, writable by all, as /tmp) a link is followed only for its
    // owner or the folder's: another user's link could aim the write anywhere.
    void linksInASharedFolder_data()
    {
        QTest::addColumn<uint>("linkOwner");
        QTest::addColumn<bool>("dangling");
        QTest::addColumn<bool>("followed");
        // Owner 0 is root, which is the writer here, since the test skips unless the effective
        // user is 0.
        QTest::newRow("the writer's link") << 0u << false << true;
        QTest::newRow("the folder owner's link") << FolderOwner << false << true;
        QTest::newRow("another user's link") << OtherUser << false << false;
        QTest::newRow("another user's dangling link") << OtherUser << true << false;
    }

    void linksInASharedFolder()
    {
        QFETCH(uint, linkOwner);
        QFETCH(bool, dangling);
        QFETCH(bool, followed);
        // lchown to another user's id needs root.
        if (::geteuid() != 0)
            QSKIP("links of other users need root to make");
        QTemporaryDir dir;
        const QString shared = dir.filePath(QStringLiteral("shared"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("shared")));
        // 01777 is the sticky bit plus read, write and search for everyone.
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        // The folder belongs to FolderOwner, so a link lchown'd to FolderOwner counts as the
        // folder owner's link.
        QCOMPARE(::chown(QFile::encodeName(shared).constData(), FolderOwner, FolderOwner), 0);
        // The target lies outside the shared folder, in the temporary folder's top.
        const QString target = dir.filePath(QStringLiteral("precious"));
        if (!dangling)
            MakeFile(target, "precious");
        const QString link = shared + QStringLiteral("/report.html");
        QVERIFY(QFile::link(target, link));
        // lchown changes the owner of the link itself. chown would follow the link, and on the
        // dangling rows there is nothing to follow.
        QCOMPARE(::lchown(QFile::encodeName(link).constData(), linkOwner, linkOwner), 0);

        QString reason;
        QCOMPARE(WriteFileWhole(link, "report", &reason), followed);
        if (followed) {
            QCOMPARE(ReadFile(target), QByteArray("report"));
        } else {
            // A refusal must say why in words that mention the link, so the message is printed
            // when the check fails.
            QVERIFY2(reason.contains(QStringLiteral("link")), qPrintable(reason));
            // A refused write must neither create the dangling target nor touch the existing one.
            QCOMPARE(QFileInfo::exists(target), !dangling);
            if (!dangling)
                QCOMPARE(ReadFile(target), QByteArray("precious"));
        }
        QVERIFY(QFileInfo(link).isSymLink());
        // The link is neither replaced nor joined by a temporary file in the shared folder.
        QCOMPARE(QDir(shared).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{QStringLiteral("report.html")});
    }

    // An existing file keeps its owner, group, mode and hard links.
    void ownerModeAndHardLinksStay_data()
    {
        QTest::addColumn<bool>("hardLinked");
        QTest::newRow("one name") << false;
        QTest::newRow("two hard links") << true;
    }

    void ownerModeAndHardLinksStay()
    {
        QFETCH(bool, hardLinked);
        if (::geteuid() != 0)
            QSKIP("a file of another owner needs root to make");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.doc"));
        const QString second = dir.filePath(QStringLiteral("second name.doc"));
        MakeFile(path, "old contents, longer than the new");
        // Root would own any newly made file. Giving the file to OtherUser shows the writer keeps
        // the existing owner and group instead of taking its own.
        QCOMPARE(::chown(QFile::encodeName(path).constData(), OtherUser, OtherUser), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        if (hardLinked)
            QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
        struct stat before;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before), 0);

        QVERIFY(WriteFileWhole(path, "new"));
        QCOMPARE(ReadFile(path), QByteArray("new"));
        struct stat after;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
        QCOMPARE(after.st_uid, uid_t(OtherUser));
        QCOMPARE(after.st_gid, gid_t(OtherUser));
        QCOMPARE(after.st_mode & 07777, 0640u);
        if (hardLinked) {
            // Writing to a new file and renaming it over the old name would give a new inode and
            // split the hard link. The same inode, two links and the new contents under the second
            // name show the file was written in place.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_nlink, nlink_t(2));
            QCOMPARE(ReadFile(second), QByteArray("new"));
        }
        QCOMPARE(Names(dir).size(), hardLinked ? 2 : 1);
    }

    // The last of three files cannot take its name (a file mounted over it): the two
    // already in place go back to their old contents, one of them written in place.
    void failedRenamePutsEveryFileBack()
    {
        if (::geteuid() != 0)
            QSKIP("mounting over a file needs root");
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.html"));
        const QString linked = dir.filePath(QStringLiteral("b.doc"));
        const QString mounted = dir.filePath(QStringLiteral("c.vsz"));
        MakeFile(first, "old a");
        MakeFile(linked, "old b");
        // b2.doc is a hard link to b.doc, which makes b.doc the file written in place. Its
        // restoration is then checked through both names.
        QCOMPARE(::link(QFile::encodeName(linked).constData(), QFile::encodeName(dir.filePath("b2.doc")).constData()),
                 0);
        MakeFile(mounted, "old c");
        MakeFile(dir.filePath(QStringLiteral("cover")), "cover");
        // Bind-mounting cover over c.vsz makes c.vsz a mount point, which no rename can replace.
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("--bind"), dir.filePath(QStringLiteral("cover")), mounted}) != 0)
            QSKIP("mounting over a file failed (no permission in this container?)");
        TWriteFailure failure;
        const bool written = WriteFilesWhole({{first, "new a"}, {linked, "new b"}, {mounted, "new c"}}, &failure);
        // Unmounting before any check matters because a failing QVERIFY returns from the slot and
        // would leave the bind mount in place.
        QProcess::execute(QStringLiteral("umount"), {mounted});
        QVERIFY(!written);
        // The index is zero-based, so 2 is the third pair, the mounted file.
        QCOMPARE(failure.Index, 2);
        QVERIFY(!failure.Reason.isEmpty());
        QCOMPARE(ReadFile(first), QByteArray("old a"));
        QCOMPARE(ReadFile(linked), QByteArray("old b"));
        QCOMPARE(ReadFile(dir.filePath("b2.doc")), QByteArray("old b"));
        // Once unmounted, c.vsz shows its own old contents again.
        QCOMPARE(ReadFile(mounted), QByteArray("old c"));
        QCOMPARE(Names(dir), (QStringList{"a.html", "b.doc", "b2.doc", "c.vsz", "cover"}));
    }

    // Two names for one file would have the second write lose the first.
    void oneFileNamedTwice_data()
    {
        QTest::addColumn<QString>("second");
        // The expected return of RepeatedOutputFile: 1 (the index of the second name) when both
        // names reach one file, and -1 when they differ.
        QTest::addColumn<qsizetype>("repeated");
        QTest::newRow("the same name") << "a.html" << qsizetype(1);
        // The name passes through sub and back up, so it reaches a.html again.
        QTest::newRow("another way to write it") << "./sub/../a.html" << qsizetype(1);
        QTest::newRow("a link to it") << "link.html" << qsizetype(1);
        QTest::newRow("another hard link") << "hard.html" << qsizetype(1);
        // sub/a.html is a separate file in the sub folder, so no repeat is found.
        QTest::newRow("another file") << "sub/a.html" << qsizetype(-1);
    }

    void oneFileNamedTwice()
    {
        QFETCH(QString, second);
        QFETCH(qsizetype, repeated);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
        MakeFile(dir.filePath(QStringLiteral("a.html")), "old");
        QVERIFY(QFile::link(QStringLiteral("a.html"), dir.filePath(QStringLiteral("link.html"))));
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("a.html"))).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("hard.html"))).constData()),
                 0);
        const QString current = QDir::currentPath();
        // Relative names resolve against the current directory. The old one is restored before any
        // check, because a failing QCOMPARE returns early.
        QDir::setCurrent(dir.path());
        const qsizetype found = RepeatedOutputFile({QStringLiteral("a.html"), second});
        // new.html does not exist, yet the same name twice still counts as a repeat at index 1.
        const qsizetype newTwice = RepeatedOutputFile({QStringLiteral("new.html"), QStringLiteral("new.html")});
        TWriteFailure failure;
        const bool written = WriteFilesWhole({{QStringLiteral("a.html"), "one"}, {second, "two"}}, &failure);
        QDir::setCurrent(current);
        QCOMPARE(found, repeated);
        QCOMPARE(newTwice, qsizetype(1));
        // Writing goes ahead only when no repeat is found. On the last row a.html gets "one" and
        // sub/a.html is created with "two".
        QCOMPARE(written, repeated < 0);
    }

    void unwritableTargetsFailWithAReason_data()
    {
        QTest::addColumn<QString>("target");
        // Tests run as root, for whom permission bits do not stop a write; a folder that
        // does not exist, a "folder" that is a plain file and a folder as target do.
        QTest::newRow("missing folder") << "no/such/folder/r.doc";
        QTest::newRow("plain file as folder") << "plain/r.doc";
        // "folder" is an existing directory, which cannot be replaced by file contents.
        QTest::newRow("folder as target") << "folder";
    }

    void unwritableTargetsFailWithAReason()
    {
        QFETCH(QString, target);
        QTemporaryDir dir;
        MakeFile(dir.filePath(QStringLiteral("plain")), "plain");
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
        QString reason;
        QVERIFY(!WriteFileWhole(dir.filePath(target), "x", &reason));
        QVERIFY(!reason.isEmpty());
        QCOMPARE(ReadFile(dir.filePath(QStringLiteral("plain"))), QByteArray("plain"));
        // No partial or temporary file is left beside the two entries the test made.
        QCOMPARE(Names(dir), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
    }

    // As root on a 64 KiB tmpfs: the write runs out of space.
    void fullDiskLeavesTheOldFileWhole()
    {
        TSmallDisk disk;
        // An empty reason, whose first character is the terminating zero, means the small disk is
        // ready. Any other text is passed to QSKIP.
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        QString reason;
        // 100000 bytes exceed 64 KiB (65536 bytes), so the write runs out of space.
        QVERIFY(!WriteFileWhole(disk.OldFilePath(), QByteArray(100000, 'n'), &reason));
        // The reason is the system's text for ENOSPC, converted from the local 8-bit encoding.
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOSPC)));
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("old report")});
        // A small file fits in the buffer; only the final flush meets the full disk.
        QVERIFY(!WriteFileWhole(disk.OldFilePath(), QByteArray(6000, 'n'), &reason));
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        QCOMPARE(disk.Names(), QStringList{QStringLiteral("old report")});
    }

    void severalFilesAllOrNone()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.html"));
        const QString second = dir.filePath(QStringLiteral("b.doc"));
        MakeFile(first, "old a");
        TWriteFailure failure;
        // The folder "none" does not exist, so the second pair fails after the first could have
        // been written.
        QVERIFY(!WriteFilesWhole({{first, "new a"}, {dir.filePath(QStringLiteral("none/b.doc")), "new b"}}, &failure));
        QCOMPARE(failure.Index, 1);
        QCOMPARE(ReadFile(first), QByteArray("old a"));
        // a.html keeps its old contents and no temporary copy of it remains.
        QCOMPARE(Names(dir), QStringList{QStringLiteral("a.html")});

        // The failure argument is optional and is left out here; b.doc is created by this call.
        QVERIFY(WriteFilesWhole({{first, "new a"}, {second, "new b"}}));
        QCOMPARE(ReadFile(first), QByteArray("new a"));
        QCOMPARE(ReadFile(second), QByteArray("new b"));
    }

    // The two files lie on different file systems. The first would succeed alone, so the space
    // failure on the second must also leave the first unchanged.
    void fullDiskChangesNeitherFile()
    {
        TSmallDisk disk;
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        QTemporaryDir dir;
        const QString other = dir.filePath(QStringLiteral("other.html"));
        MakeFile(other, "old other");
        TWriteFailure failure;
        QVERIFY(!WriteFilesWhole({{other, "new other"}, {disk.OldFilePath(), QByteArray(100000, 'n')}}, &failure));
        QCOMPARE(failure.Index, 1);
        QCOMPARE(ReadFile(other), QByteArray("old other"));
        QCOMPARE(disk.OldFileNow(), TSmallDisk::OldBytes());
        QCOMPARE(Names(dir), QStringList{QStringLiteral("other.html")});
    }

    void devicesAreWrittenInto()
    {
        QVERIFY(WriteFileWhole(QStringLiteral("/dev/null"), "report"));
        struct stat status;
        QCOMPARE(::stat("/dev/null", &status), 0);
        // The device stays a character device: it was written into, not replaced by a regular
        // file.
        QVERIFY(S_ISCHR(status.st_mode));
        QString reason;
        // Every write to /dev/full fails with ENOSPC, so the reason comes from the write itself.
        QVERIFY(!WriteFileWhole(QStringLiteral("/dev/full"), "report", &reason));
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOSPC)));
    }

    void fifoIsWrittenInto()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QByteArray received;
        // Opening a FIFO blocks until the other end is opened, and 300000 bytes cannot sit in the
        // pipe at once. Without a concurrent reader, WriteFileWhole would block forever.
        std::thread reader([&] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                received = file.readAll();
        });
        const QByteArray report(300000, 'r'); // more than a pipe holds at once
        const bool written = WriteFileWhole(path, report);
        // The join comes before any check. A failing QVERIFY returns from the slot, and destroying
        // a still joinable std::thread terminates the process.
        reader.join();
        QVERIFY(written);
        QCOMPARE(received, report);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        // The pipe stays a FIFO, and the listing shows no file was put beside it.
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(Names(dir), QStringList{QStringLiteral("pipe")});
    }

    void dashIsTheStandardOutput()
    {
        QTemporaryDir dir;
        const QString current = QDir::currentPath();
        // The current directory is changed so that a file literally named "-" would appear in the
        // listing.
        QDir::setCurrent(dir.path());
        QByteArray out;
        // For "-" the bytes go to this sink instead of a file. Returning true accepts them.
        const bool written = WriteFileWhole(QStringLiteral("-"), "report", nullptr, [&out](const QByteArray &bytes) {
            out += bytes;
            return true;
        });
        QString reason;
        // A sink returning false turns the write into a failure with a reason.
        const bool refused =
            !WriteFileWhole(QStringLiteral("-"), "report", &reason, [](const QByteArray &) { return false; });
        QDir::setCurrent(current);
        QVERIFY(written);
        QCOMPARE(out, QByteArray("report"));
        QVERIFY(refused);
        QVERIFY(!reason.isEmpty());
        // An empty folder proves no file called "-" was created.
        QVERIFY(Names(dir).isEmpty());
    }
};

// Builds main on a QCoreApplication without a GUI. The .moc include is needed because the Q_OBJECT
// class is defined in this .cpp file.
QTEST_GUILESS_MAIN(TstCoreFiles)
#include "tst_core_files.moc"

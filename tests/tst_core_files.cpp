// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The whole-file writer: a failed write changes nothing and says why; devices, FIFOs and
// the standard output are written into; several files are written all or none.

#include "SmallDiskFixture.h"
#include "common/WholeFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <thread>

namespace {

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void MakeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Names(const QTemporaryDir &dir)
{
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

class TstCoreFiles : public QObject
{
    Q_OBJECT

private slots:
    void replacesWholeAndKeepsPermissions()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("r.doc"));
        QVERIFY(WriteFileWhole(path, "old contents that are longer"));
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QVERIFY(WriteFileWhole(path, "new"));
        QCOMPARE(ReadFile(path), QByteArray("new"));
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QCOMPARE(status.st_mode & 07777, 0640u);
        QCOMPARE(Names(dir), QStringList{QStringLiteral("r.doc")});
    }

    void symbolicLinkIsFollowed()
    {
        QTemporaryDir dir;
        const QString target = dir.filePath(QStringLiteral("target.html"));
        MakeFile(target, "old");
        QVERIFY(QFile::link(target, dir.filePath(QStringLiteral("link.html"))));
        QVERIFY(WriteFileWhole(dir.filePath(QStringLiteral("link.html")), "new"));
        QCOMPARE(ReadFile(target), QByteArray("new"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("link.html"))).isSymLink());
    }

    void unwritableTargetsFailWithAReason_data()
    {
        QTest::addColumn<QString>("target");
        // Tests run as root, for whom permission bits do not stop a write; a folder that
        // does not exist, a "folder" that is a plain file and a folder as target do.
        QTest::newRow("missing folder") << "no/such/folder/r.doc";
        QTest::newRow("plain file as folder") << "plain/r.doc";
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
        QCOMPARE(Names(dir), (QStringList{QStringLiteral("folder"), QStringLiteral("plain")}));
    }

    // As root on a 64 KiB tmpfs: the write runs out of space.
    void fullDiskLeavesTheOldFileWhole()
    {
        TSmallDisk disk;
        if (*disk.SkipReason())
            QSKIP(disk.SkipReason());
        QString reason;
        QVERIFY(!WriteFileWhole(disk.OldFilePath(), QByteArray(100000, 'n'), &reason));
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
        QVERIFY(!WriteFilesWhole({{first, "new a"}, {dir.filePath(QStringLiteral("none/b.doc")), "new b"}}, &failure));
        QCOMPARE(failure.Index, 1);
        QCOMPARE(ReadFile(first), QByteArray("old a"));
        QCOMPARE(Names(dir), QStringList{QStringLiteral("a.html")});

        QVERIFY(WriteFilesWhole({{first, "new a"}, {second, "new b"}}));
        QCOMPARE(ReadFile(first), QByteArray("new a"));
        QCOMPARE(ReadFile(second), QByteArray("new b"));
    }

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
        QVERIFY(S_ISCHR(status.st_mode));
        QString reason;
        QVERIFY(!WriteFileWhole(QStringLiteral("/dev/full"), "report", &reason));
        QCOMPARE(reason, QString::fromLocal8Bit(strerror(ENOSPC)));
    }

    void fifoIsWrittenInto()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        QByteArray received;
        std::thread reader([&] {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                received = file.readAll();
        });
        const QByteArray report(300000, 'r'); // more than a pipe holds at once
        const bool written = WriteFileWhole(path, report);
        reader.join();
        QVERIFY(written);
        QCOMPARE(received, report);
        struct stat status;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
        QCOMPARE(Names(dir), QStringList{QStringLiteral("pipe")});
    }

    void dashIsTheStandardOutput()
    {
        QTemporaryDir dir;
        const QString current = QDir::currentPath();
        QDir::setCurrent(dir.path());
        QByteArray out;
        const bool written = WriteFileWhole(QStringLiteral("-"), "report", nullptr, [&out](const QByteArray &bytes) {
            out += bytes;
            return true;
        });
        QString reason;
        const bool refused =
            !WriteFileWhole(QStringLiteral("-"), "report", &reason, [](const QByteArray &) { return false; });
        QDir::setCurrent(current);
        QVERIFY(written);
        QCOMPARE(out, QByteArray("report"));
        QVERIFY(refused);
        QVERIFY(!reason.isEmpty());
        QVERIFY(Names(dir).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TstCoreFiles)
#include "tst_core_files.moc"

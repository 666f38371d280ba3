// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The report with its motion chart as PDF for size --pdf. The report view's engine makes
// it, as in the desktop program; it runs in the desktop program, started for this alone,
// so that the command line itself loads the core only.

#include "cli/CliPdf.h"

#include "calc/SizingFile.h"
#include "common/ProgramParts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int ExportTimeoutMs = 120000;

// Beside the command line, installed or built; nowhere else.
QString DesktopProgram()
{
    const QString beside = QDir(ProgramPartsFolder()).filePath(QStringLiteral("varek-sizer"));
    return QFileInfo(beside).isExecutable() ? beside : QString();
}

QString LastLine(const QByteArray &text)
{
    const QStringList lines = QString::fromUtf8(text).trimmed().split(QLatin1Char('\n'));
    return lines.isEmpty() ? QString() : lines.last().trimmed();
}

} // namespace

bool MakeReportPdf(const TSizing &sizing, const QString &languageCode, bool withSheet, QByteArray &pdf, QString &error)
{
    const QString program = DesktopProgram();
    if (program.isEmpty()) {
        error = QStringLiteral("the desktop program varek-sizer, which makes the PDF, is not installed beside "
                               "varek-sizer-cli");
        return false;
    }
    const QTemporaryDir folder;
    const QString sizingPath = folder.filePath(QStringLiteral("sizing.vsz"));
    const QString pdfPath = folder.filePath(QStringLiteral("report.pdf"));
    QFile sizingFile(sizingPath);
    const QByteArray bytes = TSizingFile::Bytes(sizing);
    if (!folder.isValid() || !sizingFile.open(QIODevice::WriteOnly) || sizingFile.write(bytes) != bytes.size() ||
        !sizingFile.flush()) {
        error = QStringLiteral("no temporary folder for the PDF: ") + sizingFile.errorString();
        return false;
    }
    sizingFile.close();

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No window is shown: the engine lays the report out off screen.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QStringList arguments{QStringLiteral("--export-pdf"), pdfPath, sizingPath, QStringLiteral("--lang"), languageCode};
    if (withSheet)
        arguments << QStringLiteral("--explain");
    process.start(program, arguments);
    if (!process.waitForFinished(ExportTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        error = QStringLiteral("the desktop program did not finish the PDF: ") + process.errorString();
        return false;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error =
            QStringLiteral("the desktop program could not make the PDF: ") + LastLine(process.readAllStandardError());
        return false;
    }
    QFile made(pdfPath);
    if (!made.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("the desktop program wrote no PDF");
        return false;
    }
    pdf = made.readAll();
    if (!pdf.startsWith("%PDF")) {
        error = QStringLiteral("the desktop program wrote something other than a PDF");
        return false;
    }
    return true;
}

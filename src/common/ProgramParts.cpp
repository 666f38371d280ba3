// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/ProgramParts.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &RelativeFolder()
{
    // A function-local static, so it exists before either function below first touches it; "."
    // names the program's own folder.
    static QString relative = QStringLiteral(".");
    return relative;
}
} // namespace

QString ProgramPartsFolder()
{
    // The folder is joined and cleaned at each call, so a later SetProgramPartsFolderRelative
    // takes effect on the next lookup.
    return QDir::cleanPath(QDir(QCoreApplication::applicationDirPath()).filePath(RelativeFolder()));
}

void SetProgramPartsFolderRelative(const QString &relative)
{
    RelativeFolder() = relative;
}

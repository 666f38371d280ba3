// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/ResourceRegistry.h"

#include <QDir>
#include <QFile>

const TResourceRegistry &TResourceRegistry::Instance()
{
    static const TResourceRegistry registry;
    return registry;
}

TResourceRegistry::TResourceRegistry()
{
    AddFolder(QStringLiteral(":"));
}

void TResourceRegistry::AddFolder(const QString &folder)
{
    // A folder's files before its subfolders, each in name order; the first of a name wins.
    const QDir dir(folder);
    for (const QString &file : dir.entryList(QDir::Files)) {
        const qsizetype dot = file.lastIndexOf(QLatin1Char('.'));
        const QString key = (dot < 0 ? file : file.left(dot)).toLower();
        if (!FPaths.contains(key))
            FPaths.insert(key, folder + QLatin1Char('/') + file);
    }
    // Qt's own resources live under ":/qt-project.org"; ours are everything else. Not
    // walked at all: they are some hundred entries, read at every start.
    for (const QString &sub : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (folder != QLatin1String(":") || sub != QLatin1String("qt-project.org"))
            AddFolder(folder + QLatin1Char('/') + sub);
}

QString TResourceRegistry::PathOf(const QString &name) const
{
    return FPaths.value(name.toLower());
}

QByteArray TResourceRegistry::Bytes(const QString &name) const
{
    const QString path = PathOf(name);
    if (path.isEmpty())
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QStringList TResourceRegistry::Names() const
{
    return FPaths.keys();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/ResourceRegistry.h"

#include <QFile>
#include <QResource>

#include <algorithm>

const TResourceRegistry &TResourceRegistry::Instance()
{
    static const TResourceRegistry registry;
    return registry;
}

TResourceRegistry::TResourceRegistry()
{
    AddFolder(QStringLiteral(":"));
}

namespace {

// A node of the built-in resources, read from the resource tree itself: listing a folder
// through the file system's interface costs a start more than all the files it names.
class TResourceNode : public QResource
{
public:
    using QResource::children;
    using QResource::isDir;
    using QResource::QResource;
};

// The names of a folder's entries in name order, letter case aside.
QStringList SortedChildren(const QString &folder)
{
    QStringList names = TResourceNode(folder).children();
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

} // namespace

void TResourceRegistry::AddFolder(const QString &folder)
{
    // A folder's files before its subfolders, each in name order; the first of a name wins.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    QStringList subfolders;
    for (const QString &entry : SortedChildren(folder)) {
        const QString path = prefix + entry;
        if (TResourceNode(path).isDir()) {
            // Qt's own resources live under ":/qt-project.org"; ours are everything else. Not
            // walked at all: they are some hundred entries, read at every start.
            if (folder != QLatin1String(":") || entry != QLatin1String("qt-project.org"))
                subfolders.append(path);
            continue;
        }
        const qsizetype dot = entry.lastIndexOf(QLatin1Char('.'));
        const QString key = (dot < 0 ? entry : entry.left(dot)).toLower();
        if (!FPaths.contains(key))
            FPaths.insert(key, path);
    }
    for (const QString &subfolder : subfolders)
        AddFolder(subfolder);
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

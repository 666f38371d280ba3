#include "common/ResourceRegistry.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

const TResourceRegistry &TResourceRegistry::Instance()
{
    static const TResourceRegistry registry;
    return registry;
}

TResourceRegistry::TResourceRegistry()
{
    // Qt's own resources live under ":/qt-project.org"; ours are everything else.
    QDirIterator it(QStringLiteral(":/"), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.startsWith(QLatin1String(":/qt-project.org")))
            continue;
        const QString key = QFileInfo(path).completeBaseName().toLower();
        if (!FPaths.contains(key))
            FPaths.insert(key, path);
    }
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

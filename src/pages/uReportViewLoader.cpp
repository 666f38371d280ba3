// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uReportViewLoader.h"

#include "pages/uReportViewFactory.h"

#include "common/ProgramParts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QThread>

#include <dlfcn.h>

namespace {
// A browser loaded after the application exists can draw only if the application was told
// to share its graphics contexts before it was made: this runs before `main`, in every
// program that can show a report (the browser's own library does the same when linked).
const bool GraphicsContextsShared = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return true;
}();

struct TLoadedFactory
{
    TReportViewFactory *Factory = nullptr;
    QString Error;
};

// Beside the program (as the build leaves it), then the installation's private folder, found
// from the program's own folder so that any prefix works; nowhere else.
QStringList CandidatePaths()
{
    const QString fileName = QStringLiteral(VAREK_REPORTVIEW_FILE_NAME);
    const QDir programDir(ProgramPartsFolder());
    return {programDir.filePath(fileName),
            QDir::cleanPath(
                programDir.filePath(QStringLiteral(VAREK_REPORTVIEW_FROM_BINDIR) + QLatin1Char('/') + fileName))};
}

TLoadedFactory Load()
{
    TLoadedFactory loaded;
    loaded.Factory = LoadReportViewFactory(CandidatePaths(), loaded.Error);
    return loaded;
}

const TLoadedFactory &Loaded()
{
    static const TLoadedFactory loaded = Load();
    return loaded;
}
} // namespace

TReportViewFactory *ReportViewFactory()
{
    return Loaded().Factory;
}

QString ReportViewLoadError()
{
    return Loaded().Error;
}

void PreloadReportViewLibraries(QObject *context, std::function<void()> whenLoaded)
{
    // Some tens of milliseconds of mapping and relocating, done on the other core. The
    // handle is never closed: the plugin loader opens the same library and keeps it.
    QThread *loader = QThread::create([paths = CandidatePaths()] {
        for (const QString &path : paths)
            if (QFileInfo::exists(path) && dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL))
                return;
    });
    QObject::connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    QObject::connect(loader, &QThread::finished, context, std::move(whenLoaded));
    loader->start();
}

TReportViewFactory *LoadReportViewFactory(const QStringList &paths, QString &error)
{
    QStringList errors;
    for (const QString &path : paths) {
        if (!QFileInfo::exists(path)) {
            errors.append(path + QStringLiteral(": not found"));
            continue;
        }
        // Parented to the application: views made by the plugin live as long as it does.
        auto *loader = new QPluginLoader(path, QCoreApplication::instance());
        if (auto *factory = qobject_cast<TReportViewFactory *>(loader->instance())) {
            error.clear();
            return factory;
        }
        errors.append(path + QStringLiteral(": ") + loader->errorString());
        delete loader;
    }
    error = errors.join(QLatin1Char('\n'));
    return nullptr;
}

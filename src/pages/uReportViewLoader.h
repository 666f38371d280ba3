// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QObject;
class TReportViewFactory;

// The report view's plugin, loaded on first call from the program's folder (or, for
// programs run inside the build tree, from where the build put it). Null when it cannot
// be loaded; `ReportViewLoadError` then says why.
TReportViewFactory *ReportViewFactory();
QString ReportViewLoadError();

// Maps and links the plugin and the browser's libraries on a helper thread, so that the
// first ReportViewFactory() finds them in memory; `whenLoaded` then runs on `context`'s
// thread (not at all if `context` is gone by then). A ReportViewFactory() called while the
// helper is still at work waits for it.
void PreloadReportViewLibraries(QObject *context, std::function<void()> whenLoaded);

// The first of `paths` that loads as a report view plugin; null, with what went wrong at
// each path in `error`, when none does. A loaded plugin stays loaded.
TReportViewFactory *LoadReportViewFactory(const QStringList &paths, QString &error);

#pragma once

#include <QString>
#include <QStringList>

class TReportViewFactory;

// The report view's plugin, loaded on first call from the program's folder (or, for
// programs run inside the build tree, from where the build put it). Null when it cannot
// be loaded; `ReportViewLoadError` then says why.
TReportViewFactory *ReportViewFactory();
QString ReportViewLoadError();

// The first of `paths` that loads as a report view plugin; null, with what went wrong at
// each path in `error`, when none does. A loaded plugin stays loaded.
TReportViewFactory *LoadReportViewFactory(const QStringList &paths, QString &error);

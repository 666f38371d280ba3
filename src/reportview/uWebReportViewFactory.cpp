#include "reportview/uWebReportViewFactory.h"

#include <QWebEngineSettings>
#include <QWebEngineView>

QWidget *TWebReportViewFactory::CreateView(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

void TWebReportViewFactory::SetFontFamily(QWidget *view, const QString &family)
{
    auto *browser = qobject_cast<QWebEngineView *>(view);
    if (!browser)
        return;
    browser->settings()->setFontFamily(QWebEngineSettings::StandardFont, family);
    browser->settings()->setFontFamily(QWebEngineSettings::SansSerifFont, family);
}

void TWebReportViewFactory::SetHtml(QWidget *view, const QString &html)
{
    if (auto *browser = qobject_cast<QWebEngineView *>(view))
        browser->setHtml(html);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "reportview/uWebReportViewFactory.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPointer>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace {

// Both the standard and the sans-serif family are set, so text that the report's HTML styles with
// either generic family is drawn in the one chosen font.
void SetFamilies(QWebEngineSettings *settings, const QString &family)
{
    settings->setFontFamily(QWebEngineSettings::StandardFont, family);
    settings->setFontFamily(QWebEngineSettings::SansSerifFont, family);
}

// A4 upright with margins of 15 mm, as a report is filed.
QPageLayout A4Layout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace

// The view is parented to the caller's widget, which then owns it. With the context menu off, the
// page offers no reload, back or save entries.
QWidget *TWebReportViewFactory::CreateView(QWidget *parent)
{
    auto *view = new QWebEngineView(parent);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

void TWebReportViewFactory::SetFontFamily(QWidget *view, const QString &family)
{
    // Any widget that is not a QWebEngineView is ignored, so a view this factory did not create is
    // left as it is.
    auto *browser = qobject_cast<QWebEngineView *>(view);
    if (!browser)
        return;
    SetFamilies(browser->settings(), family);
}

void TWebReportViewFactory::SetHtml(QWidget *view, const QString &html)
{
    if (auto *browser = qobject_cast<QWebEngineView *>(view))
        browser->setHtml(html);
}

void TWebReportViewFactory::PrintToPdf(const QString &html, const QString &fontFamily,
                                       std::function<void(const QByteArray &pdf)> done)
{
    // A page of its own, off screen: the report on show stays as it is.
    auto *page = new QWebEnginePage(this);
    SetFamilies(page->settings(), fontFamily);
    // The page is also the context of the connection, so the handler goes away with the page. If
    // loading failed, done gets an empty array, so done is called once on either path, and the
    // page is released after it.
    connect(page, &QWebEnginePage::loadFinished, page, [page, done](bool loaded) {
        if (!loaded) {
            done({});
            page->deleteLater();
            return;
        }
        // The PDF is produced asynchronously, and the page is deleted only in its result callback,
        // after done has the bytes.
        page->printToPdf(
            [page, done](const QByteArray &pdf) {
                done(pdf);
                page->deleteLater();
            },
            A4Layout());
    });
    // The HTML is set only after the handler is connected, so loadFinished cannot fire unheard.
    page->setHtml(html);
}

void TWebReportViewFactory::Print(const QString &html, const QString &fontFamily, QPrinter *printer,
                                  std::function<void(bool printed)> done)
{
    // Printing goes through a view; it stays hidden and goes when the printer is done.
    auto *view = new QWebEngineView;
    // The view has no parent and never appears on screen; the two handlers below are the only
    // places it is deleted.
    view->setAttribute(Qt::WA_DontShowOnScreen);
    SetFamilies(view->settings(), fontFamily);
    // A finished print ends the call here. A failed load ends it in the loadFinished handler
    // instead, so done runs once either way.
    connect(view, &QWebEngineView::printFinished, view, [view, done](bool printed) {
        done(printed);
        view->deleteLater();
    });
    connect(view, &QWebEngineView::loadFinished, view, [view, printer, done](bool loaded) {
        if (!loaded) {
            done(false);
            view->deleteLater();
            return;
        }
        // Printing is asynchronous, so the caller's printer must stay valid until done is called.
        view->print(printer);
    });
    view->setHtml(html);
}

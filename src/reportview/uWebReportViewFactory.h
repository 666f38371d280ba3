// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "pages/uReportViewFactory.h"

#include <QObject>

// The report view as an embedded web browser.
class TWebReportViewFactory : public QObject, public TReportViewFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TReportViewFactory_iid)
    Q_INTERFACES(TReportViewFactory)

public:
    // Creates the widget that SetFontFamily and SetHtml expect as their view argument; a widget
    // from elsewhere is ignored by them.
    QWidget *CreateView(QWidget *parent) override;
    void SetFontFamily(QWidget *view, const QString &family) override;
    void SetHtml(QWidget *view, const QString &html) override;
    // PrintToPdf and Print each load the HTML on a page of their own and call done once, later,
    // with the result or with an empty or false one when loading failed.
    void PrintToPdf(const QString &html, const QString &fontFamily,
                    std::function<void(const QByteArray &pdf)> done) override;
    void Print(const QString &html, const QString &fontFamily, QPrinter *printer,
               std::function<void(bool printed)> done) override;
};

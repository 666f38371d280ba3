// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QByteArray>
#include <QString>
#include <QtPlugin>

#include <functional>

class QPrinter;
class QWidget;

// Makes and fills the report view. The browser behind it is large and slow to load, so it
// lives in a plugin that is loaded only when the first report is shown.
class TReportViewFactory
{
public:
    virtual ~TReportViewFactory() = default;

    virtual QWidget *CreateView(QWidget *parent) = 0;
    // The face the report's text falls back to where the system lacks the one it names.
    virtual void SetFontFamily(QWidget *view, const QString &family) = 0;
    // Shows the HTML document, given as text, without a base address.
    virtual void SetHtml(QWidget *view, const QString &html) = 0;

    // Lays the HTML document out on A4 pages with the engine that shows the report and
    // hands the PDF to `done` (empty bytes when it failed). Returns at once; `done` runs
    // later on this thread.
    virtual void PrintToPdf(const QString &html, const QString &fontFamily,
                            std::function<void(const QByteArray &pdf)> done) = 0;
    // Prints the HTML document on a printer the caller has set up; `done` tells whether it
    // printed. Returns at once.
    virtual void Print(const QString &html, const QString &fontFamily, QPrinter *printer,
                       std::function<void(bool printed)> done) = 0;
};

#define TReportViewFactory_iid "example.varek.TReportViewFactory/1.1"
Q_DECLARE_INTERFACE(TReportViewFactory, TReportViewFactory_iid)

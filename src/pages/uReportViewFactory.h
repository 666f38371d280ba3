#pragma once

#include <QString>
#include <QtPlugin>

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
};

#define TReportViewFactory_iid "example.varek.TReportViewFactory/1.0"
Q_DECLARE_INTERFACE(TReportViewFactory, TReportViewFactory_iid)

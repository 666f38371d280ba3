// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/SizingFile.h"

#include <QByteArray>
#include <QImage>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMimeData;
class QPrinter;
class QWidget;
class TOperatingWindowDialog;
class TSizingDocument;
class TUserDialogs;

// What the sizing actions need of the window they serve.
class TSizingHost
{
public:
    virtual ~TSizingHost() = default;

    // The window: the parent of dialogs, and where files are dropped.
    virtual QWidget *HostWindow() = 0;
    virtual TSizingDocument &Document() = 0;
    virtual const TCatalog &Catalog() const = 0;
    // The record of the last calculation: its report and its result.
    virtual const TCaculate &Record() const = 0;
    // Whether the pages can show the sizing as it is; when not, `reason` says why.
    virtual bool CanShowSizing(const TSizing &sizing, QString &reason) = 0;
    // Shows the sizing on the pages as if entered by hand and calculates it.
    virtual void ShowSizing(const TSizing &sizing) = 0;
    // A message in the message line of the page shown.
    virtual void ShowMessage(const QString &translatedText) = 0;
    // The motion chart of the last calculation, drawn.
    virtual QByteArray ChartSvg() = 0;
    virtual QImage ChartImage() = 0;
    // The operating window, once it was opened.
    virtual const TOperatingWindowDialog *OperatingWindow() const = 0;
};

// Keeping and sharing the sizing document: opening and saving sizing files (also one named
// on the command line or dropped on the window), the report with its motion chart as PDF or
// on paper, and the chart as a picture.
class TSizingActions : public QObject
{
    Q_OBJECT

public:
    TSizingActions(TSizingHost &host, QObject *parent);
    ~TSizingActions() override;

    QAction *OpenAction = nullptr;  // Ctrl+O
    QAction *SaveAction = nullptr;  // Ctrl+S
    QAction *PrintAction = nullptr; // Ctrl+P

    // Opens a sizing file: chooses its path on the selection page, fills the parameter
    // page and calculates, as if the sizing had been entered by hand. A file that cannot be
    // opened changes nothing and says why in a message box. Unsaved changes of the open
    // file are offered to be saved first.
    bool Open(const QString &path);
    void AskAndOpen();

    // Saves what the window shows; the open file's name is offered.
    bool SaveTo(const QString &path);
    bool AskAndSave();
    // Before the sizing is dropped (another file opened, the window closed): unsaved
    // changes of its file are saved, discarded, or the dropping is cancelled (false).
    bool MayDropSizing();

    // The report as shown, followed by the motion chart when every check passed, and by
    // the calculation sheet when it is asked for.
    QString ReportWithChartHtml();
    // Whether the PDF and the print carry the calculation sheet as their last pages; the
    // PDF's save dialog and the print dialog offer it as a check box.
    bool SheetInDocument = false;
    // Writes that document as PDF; `done` tells whether the file was written.
    void ExportPdfTo(const QString &path, std::function<void(bool written)> done = {});
    void AskAndExportPdf();
    // Prints that document on a printer set up by the caller, or chosen in the print
    // dialog; a printer that prints to a PDF file gets the document as the PDF export
    // writes it, with its text and a vector chart.
    void PrintTo(QPrinter *printer, std::function<void(bool printed)> done = {});
    void AskAndPrint();

    // The chart as SVG (by the name's extension) or PNG.
    bool SaveChartTo(const QString &path);
    void AskAndSaveChart();
    // The operating window's chart alike.
    bool SaveOperatingWindowTo(const QString &path);
    void AskAndSaveOperatingWindow();

    void SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowWriteFailure();
    bool SavePictureTo(const QString &path, const std::function<QByteArray()> &svg,
                       const std::function<QImage()> &image);
    QString AskPictureFileName(const QString &name);
    // Whether a report can be shared now; when not, the page's message line says why.
    bool CanShareReport();
    static QString DroppedFile(const QMimeData *data);

    TSizingHost &FHost;
    std::unique_ptr<TUserDialogs> FDialogs;
    bool FBusy = false; // a PDF or print job is running
};

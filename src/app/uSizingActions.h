// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "calc/SizingFile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMimeData;
class QPrinter;
class TMainForm;
class TUserDialogs;

// Keeping and sharing a sizing in the desktop program: opening and saving sizing files
// (also one named on the command line or dropped on the window), the report with its
// motion chart as PDF or on paper, and the chart as a picture.
class TSizingActions : public QObject
{
    Q_OBJECT

public:
    explicit TSizingActions(TMainForm &form);
    ~TSizingActions() override;

    QAction *OpenAction = nullptr;  // Ctrl+O on every page
    QAction *SaveAction = nullptr;  // Ctrl+S once a calculation has run
    QAction *PrintAction = nullptr; // Ctrl+P once a calculation has run

    // Binds the buttons of the parameter, result and chart pages once they are built.
    void BindStepPages();
    // The main window reports every calculation that reached the result page.
    void CalculationSucceeded();

    // Opens a sizing file: chooses its path on the selection page, fills the parameter
    // page and calculates, as if the sizing had been entered by hand. A file that cannot be
    // opened changes nothing and says why in a message box.
    bool Open(const QString &path);
    void AskAndOpen();

    // Saves the sizing of the last calculation; the open file's name is offered.
    bool SaveTo(const QString &path);
    void AskAndSave();

    // The report as shown, followed by the motion chart when every check passed.
    QString ReportWithChartHtml();
    // Writes that document as PDF; `done` tells whether the file was written.
    void ExportPdfTo(const QString &path, std::function<void(bool written)> done = {});
    void AskAndExportPdf();
    // Prints that document on a printer set up by the caller, or chosen in the print dialog.
    void PrintTo(QPrinter *printer, std::function<void(bool printed)> done = {});
    void AskAndPrint();

    // The chart as SVG (by the name's extension) or PNG.
    bool SaveChartTo(const QString &path);
    void AskAndSaveChart();
    // The operating window's chart alike.
    bool SaveOperatingWindowTo(const QString &path);
    void AskAndSaveOperatingWindow();

    QString FilePath() const { return FFilePath; }
    bool HasCalculatedSizing() const { return FCalculated.has_value(); }
    void SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void SetFilePath(const QString &path);
    void ShowWriteFailure();
    bool SavePictureTo(const QString &path, const std::function<QByteArray()> &svg,
                       const std::function<QImage()> &image);
    QString AskPictureFileName(const QString &name);
    bool CanShareReport() const;
    static QString DroppedFile(const QMimeData *data);

    TMainForm &FForm;
    std::unique_ptr<TUserDialogs> FDialogs;
    std::optional<TSizing> FCalculated;
    QString FNote; // the note of the open file, kept when it is saved again
    QString FFilePath;
    QString FBaseCaption;
    bool FBusy = false; // a PDF or print job is running
};

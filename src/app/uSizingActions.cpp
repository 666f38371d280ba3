// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uSizingActions.h"

#include "calc/uCaculate.h"
#include "common/EchoedValue.h"
#include "common/WholeFiles.h"
#include "common/uDefVar.h"
#include "pages/uOperatingWindowChart.h"
#include "pages/uOperatingWindowDialog.h"
#include "pages/uQtUserDialogs.h"
#include "pages/uReportViewFactory.h"
#include "pages/uReportViewLoader.h"
#include "pages/uResultFrame.h"
#include "pages/uSizingDocument.h"
#include "report/SizingSheet.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDateTime>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Put after the translated file-type name in the open and save dialogs, so the filter reads as
// that name followed by " (*.vsz)".
const QString SizingFilter = QStringLiteral("(*.vsz)");

// Applies the sizing to a throwaway record so that the record derives the model designation; the
// window's own record is left untouched. The caller appends the extension.
QString DesignationFileName(const TSizing &sizing)
{
    TCaculate record;
    sizing.ApplyTo(record);
    // Paired series ("NRE60/NRF60") hold a character no file name may.
    return record.GetModelDesignation().replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The chart as inline SVG under its title, on a page of its own after the report.
QString ChartSection(const QByteArray &svg)
{
    // Keeps the text from the first "<svg" onwards, dropping any prologue before the root element
    // so that the drawing can sit inline in HTML.
    QString drawing = QString::fromUtf8(svg.mid(svg.indexOf("<svg")));
    // As wide as the page; the drawing keeps its proportions through its view box.
    static const QRegularExpression size(QStringLiteral("^<svg([^>]*?) width=\"[^\"]*\" height=\"[^\"]*\""));
    // Anchored to the opening tag, it replaces only a width followed by a height. For example,
    // `<svg viewBox="0 0 600 400" width="600" height="400"` becomes `<svg viewBox="0 0 600 400"
    // width="100%"`. A tag in another form stays as it is.
    drawing.replace(size, QStringLiteral("<svg\\1 width=\"100%\""));
    // Only the title is HTML-escaped; the drawing goes in as markup.
    return QStringLiteral("<div style=\"page-break-before: always;\">"
                          "<div style=\"font-weight:Bold;font-size:16px;margin-bottom:8px\">%1</div>%2</div>")
        .arg(TranslateText(QStringLiteral("单程时间图")).toHtmlEscaped(), drawing);
}

// QFontInfo gives the family that the font actually resolves to, not the requested name.
QString ReportFontFamily()
{
    // As the report view: the family the interface shows where the report's is missing.
    return QFontInfo(QFont(InterfaceFontName)).family();
}

} // namespace

// Each of the three actions is added to the host window with a window-wide shortcut context, so
// its key works wherever the focus is inside that window. The dialogs start as the Qt ones and can
// be swapped through SetUserDialogs.
TSizingActions::TSizingActions(TSizingHost &host, QObject *parent)
    : QObject(parent)
    , FHost(host)
    , FDialogs(std::make_unique<TQtUserDialogs>())
{
    QWidget *window = host.HostWindow();
    OpenAction = new QAction(this);
    OpenAction->setShortcut(QKeySequence::Open);
    connect(OpenAction, &QAction::triggered, this, &TSizingActions::AskAndOpen);
    SaveAction = new QAction(this);
    SaveAction->setShortcut(QKeySequence::Save);
    connect(SaveAction, &QAction::triggered, this, &TSizingActions::AskAndSave);
    PrintAction = new QAction(this);
    PrintAction->setShortcut(QKeySequence::Print);
    connect(PrintAction, &QAction::triggered, this, &TSizingActions::AskAndPrint);
    for (QAction *action : {OpenAction, SaveAction, PrintAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        window->addAction(action);
    }
    // A file dropped anywhere on the window, the report view and the input fields included.
    window->setAcceptDrops(true);
    // Installed on the whole application because drag events go to the child under the cursor. The
    // filter itself narrows them down to widgets of the host window.
    qApp->installEventFilter(this);
}

TSizingActions::~TSizingActions()
{
    // Uninstalled so that the application stops calling into this object once it is gone.
    qApp->removeEventFilter(this);
}

void TSizingActions::SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs)
{
    // Replaces the dialogs in use; the previous set is freed here.
    FDialogs = std::move(dialogs);
}

// --- Sizing files -------------------------------------------------------------------

bool TSizingActions::Open(const QString &path)
{
    // Unsaved changes are settled first. Cancelling, or a save that fails, stops the open before
    // any file is read.
    if (!MayDropSizing())
        return false;
    TSizing sizing;
    QString error;
    QByteArray bytes; // as read: saved unchanged, the file is written back as it was
    // A FIFO or a device would keep the window waiting for ever for its end.
    const QFileInfo info(path);
    // For example, a named pipe exists, is not a directory and is not a regular file, so it gets
    // this error and Load is skipped. A missing path passes this check and Load reports it.
    if (info.exists() && !info.isDir() && !info.isFile())
        error = tr("这不是普通文件，而是设备或管道；只能打开普通文件。");
    // The device check, the load and the host's refusal all lead to one warning. Because the
    // conditions short-circuit, the host only judges a sizing that loaded.
    if (!error.isEmpty() || !TSizingFile::Load(path, FHost.Catalog(), sizing, error, &bytes) ||
        !FHost.CanShowSizing(sizing, error)) {
        FDialogs->ShowWarning(FHost.HostWindow(),
                              tr("无法打开选型文件“%1”：\n%2").arg(OneLineValue(info.fileName(), 80), error));
        return false;
    }
    FHost.ShowSizing(sizing);
    // The document learns of the file only after the window shows the sizing, and it gets the note
    // and the bytes exactly as read.
    FHost.Document().Opened(path, sizing.Note, bytes);
    return true;
}

void TSizingActions::AskAndOpen()
{
    const QString path =
        FDialogs->AskOpenFileName(FHost.HostWindow(), tr("选型文件") + QLatin1Char(' ') + SizingFilter);
    // An empty path means the dialog was cancelled.
    if (!path.isEmpty())
        Open(path);
}

// The document may refuse to give a sizing and then supplies the reason to show. The document is
// marked saved only after the whole file is written, so a failed write leaves it modified.
bool TSizingActions::SaveTo(const QString &path)
{
    TSizing sizing;
    QString reason;
    if (!FHost.Document().Sizing(sizing, reason)) {
        FHost.ShowMessage(reason);
        return false;
    }
    const QByteArray bytes = FHost.Document().FileBytes(sizing);
    if (!WriteFileWhole(path, bytes)) {
        ShowWriteFailure();
        return false;
    }
    FHost.Document().Saved(path, bytes);
    return true;
}

// Checked before the dialog, so that the user is not asked for a name when there is nothing to
// save.
bool TSizingActions::AskAndSave()
{
    TSizing sizing;
    QString reason;
    TSizingDocument &document = FHost.Document();
    if (!document.Sizing(sizing, reason)) {
        FHost.ShowMessage(reason);
        return false;
    }
    // A sizing never saved gets its designation plus the extension. A saved one proposes its
    // current path.
    const QString suggested = document.FilePath().isEmpty()
                                  ? DesignationFileName(sizing) + QLatin1Char('.') + TSizingFile::Extension
                                  : document.FilePath();
    const QString path = FDialogs->AskSaveFileName(
        FHost.HostWindow(), {suggested, tr("选型文件") + QLatin1Char(' ') + SizingFilter, TSizingFile::Extension});
    // A cancelled dialog returns false, which MayDropSizing treats the same as Cancel.
    return !path.isEmpty() && SaveTo(path);
}

// True when the current sizing may be replaced: it is unmodified, the user discards it, or it was
// saved successfully.
bool TSizingActions::MayDropSizing()
{
    TSizingDocument &document = FHost.Document();
    if (!document.IsModified())
        return true;
    // A sizing never saved has an empty path and therefore an empty file name.
    switch (FDialogs->AskSaveChanges(FHost.HostWindow(), QFileInfo(document.FilePath()).fileName())) {
    case TUserDialogs::TChangesAnswer::Save:
        return AskAndSave();
    case TUserDialogs::TChangesAnswer::Discard:
        return true;
    case TUserDialogs::TChangesAnswer::Cancel:
        break;
    }
    // Cancel, like any answer outside the three cases, keeps the current sizing.
    return false;
}

void TSizingActions::ShowWriteFailure()
{
    FDialogs->ShowWarning(FHost.HostWindow(), TranslateText(QStringLiteral("文件保存失败")));
}

// --- PDF and print ------------------------------------------------------------------

bool TSizingActions::CanShareReport()
{
    // While a PDF or print job is running, another request is refused without a message.
    if (FBusy)
        return false;
    // Both the document's result and the record's HTML result must be present.
    if (!FHost.Document().HasResult() || !FHost.Record().CaculateAllHtmlResult) {
        FHost.ShowMessage(tr("尚无计算结果：请先在参数页按“计算”。"));
        return false;
    }
    return true;
}

QString TSizingActions::ReportWithChartHtml()
{
    const TCaculate &record = FHost.Record();
    QString html = record.AllHtmlExportContent;
    auto append = [&html](const QString &section) {
        // Each section goes before the last "</body>", so the sections keep their order (chart,
        // then sheet). Without that tag, a section goes at the end.
        const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"));
        html.insert(end < 0 ? html.size() : end, section);
    };
    // The chart is left out when the calculation ended in error.
    if (!record.IsCaculateResultError)
        append(ChartSection(FHost.ChartSvg()));
    TSizingSheet sheet;
    QString error;
    // The calculation sheet is added only when it was asked for and Explain succeeds; its error is
    // not shown.
    if (SheetInDocument && TSizingSheet::Explain(record, sheet, error))
        append(sheet.Html());
    return html;
}

void TSizingActions::ExportPdfTo(const QString &path, std::function<void(bool written)> done)
{
    // The missing-factory warning is shown here, while CanShareReport shows its own message.
    // Either way the caller's done receives false.
    TReportViewFactory *factory = ReportViewFactory();
    if (!factory || !CanShareReport()) {
        if (!factory)
            FDialogs->ShowWarning(FHost.HostWindow(), tr("报告显示组件无法加载，无法生成PDF。"));
        if (done)
            done(false);
        return;
    }
    // The busy flag and the wait cursor are cleared only in the callback, once the factory
    // delivers the PDF.
    FBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    factory->PrintToPdf(ReportWithChartHtml(), ReportFontFamily(), [this, path, done](const QByteArray &pdf) {
        FBusy = false;
        QApplication::restoreOverrideCursor();
        // An empty PDF counts as a failure and gets the same write warning.
        const bool written = !pdf.isEmpty() && WriteFileWhole(path, pdf);
        if (!written)
            ShowWriteFailure();
        if (done)
            done(written);
    });
}

void TSizingActions::AskAndExportPdf()
{
    if (!CanShareReport())
        return;
    // The default name comes from the current date and time. A saved sizing replaces it with its
    // file's base name, for example "Arm A.vsz" gives "Arm A.pdf".
    QString suggested = TResultFrame::SuggestedReportFileName(QDateTime::currentDateTime());
    const QString file = FHost.Document().FilePath();
    if (!file.isEmpty())
        suggested = QFileInfo(file).completeBaseName();
    // The dialog's check box is bound to SheetInDocument, so the choice carries over to later
    // exports and prints.
    const QString path = FDialogs->AskSaveFileName(FHost.HostWindow(),
                                                   {suggested + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"),
                                                    QStringLiteral("pdf"), tr("附计算过程"), &SheetInDocument});
    if (!path.isEmpty())
        ExportPdfTo(path);
}

void TSizingActions::PrintTo(QPrinter *printer, std::function<void(bool printed)> done)
{
    // Printed "to a file", the engine would lay the pages out as pictures; the PDF export
    // keeps the text as text and the chart as a drawing.
    if (printer->outputFormat() == QPrinter::PdfFormat && !printer->outputFileName().isEmpty()) {
        // The caller's done is passed on, so it hears the result of the PDF export.
        ExportPdfTo(printer->outputFileName(), std::move(done));
        return;
    }
    // Same checks as the PDF path, but a missing factory gives no warning here; done receives
    // false.
    TReportViewFactory *factory = ReportViewFactory();
    if (!factory || !CanShareReport()) {
        if (done)
            done(false);
        return;
    }
    FBusy = true;
    factory->Print(ReportWithChartHtml(), ReportFontFamily(), printer, [this, done](bool printed) {
        FBusy = false;
        if (done)
            done(printed);
    });
}

void TSizingActions::AskAndPrint()
{
    if (!CanShareReport())
        return;
    // The printer outlives the dialog: the engine prints after this returns.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    // A4 portrait is only the starting setup; the dialog may change it.
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(printer.get(), FHost.HostWindow());
    // The calculation sheet is offered on a tab of the dialog's options.
    auto *sheetTab = new QWidget;
    sheetTab->setWindowTitle(tr("计算过程"));
    auto *sheetOption = new QCheckBox(tr("附计算过程"), sheetTab);
    sheetOption->setChecked(SheetInDocument);
    (new QVBoxLayout(sheetTab))->addWidget(sheetOption);
    dialog.setOptionTabs({sheetTab});
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Read only after the dialog is accepted, so cancelling keeps the previous choice.
    SheetInDocument = sheetOption->isChecked();
    // The callback holds a copy of the shared printer, which keeps the printer alive until the
    // engine reports back.
    PrintTo(printer.get(), [this, printer](bool printed) {
        if (!printed)
            FDialogs->ShowWarning(FHost.HostWindow(), tr("打印失败"));
    });
}

// --- The chart as a picture ---------------------------------------------------------

bool TSizingActions::SavePictureTo(const QString &path, const std::function<QByteArray()> &svg,
                                   const std::function<QImage()> &image)
{
    // Lowercased, so "Chart.JPG" asks for "jpg".
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QByteArray bytes;
    if (suffix == "svg") {
        bytes = svg();
    } else {
        // The picture in the format its name asks for where the toolkit writes that format
        // (a ".jpg" holds JPEG), PNG otherwise.
        const QByteArray format = QImageWriter::supportedImageFormats().contains(suffix) ? suffix : "png";
        // Encoding into memory first lets an encoding that yields nothing be caught before the
        // file is touched.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image().save(&buffer, format.constData());
    }
    // Only the producer that the suffix selects is called. An empty result, whether from the SVG
    // or the image, is reported as a write failure.
    if (bytes.isEmpty() || !WriteFileWhole(path, bytes)) {
        ShowWriteFailure();
        return false;
    }
    return true;
}

QString TSizingActions::AskPictureFileName(const QString &name)
{
    QString base = name;
    const QString file = FHost.Document().FilePath();
    // For example, the file "Arm A.vsz" and the name "Chart" give "Arm A Chart.png". PNG is the
    // default, and the SVG filter can be chosen instead.
    if (!file.isEmpty())
        base = QFileInfo(file).completeBaseName() + QLatin1Char(' ') + base;
    return FDialogs->AskSaveFileName(
        FHost.HostWindow(),
        {base + QStringLiteral(".png"), QStringLiteral("PNG (*.png);;SVG (*.svg)"), QStringLiteral("png")});
}

bool TSizingActions::SaveChartTo(const QString &path)
{
    return SavePictureTo(
        path, [this] { return FHost.ChartSvg(); }, [this] { return FHost.ChartImage(); });
}

void TSizingActions::AskAndSaveChart()
{
    const QString path = AskPictureFileName(TranslateText(QStringLiteral("单程时间图")));
    if (!path.isEmpty())
        SaveChartTo(path);
}

bool TSizingActions::SaveOperatingWindowTo(const QString &path)
{
    // Null until the operating window has been opened, in which case nothing is saved and no
    // message is shown.
    const TOperatingWindowDialog *window = FHost.OperatingWindow();
    if (!window)
        return false;
    // The title is fetched once, and both producers draw with it.
    const QString title = window->PictureTitle();
    return SavePictureTo(
        path, [window, title] { return window->Chart->Svg(title); },
        [window, title] { return window->Chart->Image(title); });
}

void TSizingActions::AskAndSaveOperatingWindow()
{
    const TOperatingWindowDialog *window = FHost.OperatingWindow();
    if (!window)
        return;
    const QString path = AskPictureFileName(tr("工作范围"));
    if (!path.isEmpty())
        SaveOperatingWindowTo(path);
}

// --- Dropped files ------------------------------------------------------------------

QString TSizingActions::DroppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    // Only a single local file counts. Several files, or a non-local address, leave the event to
    // its widget.
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

bool TSizingActions::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    // Every other event passes through untouched.
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    // Drags over any other top-level window, such as an open dialog, are ignored.
    if (!widget || widget->window() != FHost.HostWindow())
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    // Accepting on enter and move as well shows the copy cursor. Returning true keeps the child
    // widget from acting on the drop itself.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    // The path is captured by value, and the queued call opens the file once the drop handling has
    // returned.
    if (type == QEvent::Drop)
        // After the drag has ended: a message box must not open inside it.
        QMetaObject::invokeMethod(
            this, [this, path] { Open(path); }, Qt::QueuedConnection);
    return true;
}

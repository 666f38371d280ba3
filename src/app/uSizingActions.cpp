// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uSizingActions.h"

#include "app/uMain.h"
#include "calc/uCaculate.h"
#include "common/WholeFiles.h"
#include "common/uDefVar.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uOperatingWindowChart.h"
#include "pages/uOperatingWindowDialog.h"
#include "pages/uQtUserDialogs.h"
#include "pages/uReportViewFactory.h"
#include "pages/uReportViewLoader.h"
#include "pages/uResultFrame.h"
#include "pages/uTypeFrame.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDropEvent>
#include <QFileInfo>
#include <QFontInfo>
#include <QImageWriter>
#include <QMimeData>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace {

const QString SizingFilter = QStringLiteral("(*.vsz)");

QString DesignationFileName(const TCaculate &record)
{
    // Paired series ("NRE60/NRF60") hold a character no file name may.
    return record.GetModelDesignation().replace(QLatin1Char('/'), QLatin1Char('_'));
}

// The chart as inline SVG under its title, on a page of its own after the report.
QString ChartSection(const QByteArray &svg)
{
    QString drawing = QString::fromUtf8(svg.mid(svg.indexOf("<svg")));
    // As wide as the page; the drawing keeps its proportions through its view box.
    static const QRegularExpression size(QStringLiteral("^<svg([^>]*?) width=\"[^\"]*\" height=\"[^\"]*\""));
    drawing.replace(size, QStringLiteral("<svg\\1 width=\"100%\""));
    return QStringLiteral("<div style=\"page-break-before: always;\">"
                          "<div style=\"font-weight:Bold;font-size:16px;margin-bottom:8px\">%1</div>%2</div>")
        .arg(TranslateText(QStringLiteral("单程时间图")).toHtmlEscaped(), drawing);
}

QString ReportFontFamily()
{
    // As the report view: the family the interface shows where the report's is missing.
    return QFontInfo(QFont(InterfaceFontName)).family();
}

} // namespace

TSizingActions::TSizingActions(TMainForm &form)
    : QObject(&form)
    , FForm(form)
    , FDialogs(std::make_unique<TQtUserDialogs>())
{
    OpenAction = new QAction(this);
    OpenAction->setShortcut(QKeySequence::Open);
    connect(OpenAction, &QAction::triggered, this, &TSizingActions::AskAndOpen);
    SaveAction = new QAction(this);
    SaveAction->setShortcut(QKeySequence::Save);
    SaveAction->setEnabled(false);
    connect(SaveAction, &QAction::triggered, this, &TSizingActions::AskAndSave);
    PrintAction = new QAction(this);
    PrintAction->setShortcut(QKeySequence::Print);
    PrintAction->setEnabled(false);
    connect(PrintAction, &QAction::triggered, this, &TSizingActions::AskAndPrint);
    for (QAction *action : {OpenAction, SaveAction, PrintAction}) {
        action->setShortcutContext(Qt::WindowShortcut);
        form.addAction(action);
    }
    connect(form.TypeFrame->OpenSizingButton, &QPushButton::clicked, this, &TSizingActions::AskAndOpen);
    // A file dropped anywhere on the window, the report view and the input fields included.
    form.setAcceptDrops(true);
    qApp->installEventFilter(this);
}

TSizingActions::~TSizingActions()
{
    qApp->removeEventFilter(this);
}

void TSizingActions::BindStepPages()
{
    connect(FForm.ResultFrame->SaveSizingButton, &QPushButton::clicked, this, &TSizingActions::AskAndSave);
    connect(FForm.ResultFrame->ExportPdfButton, &QPushButton::clicked, this, &TSizingActions::AskAndExportPdf);
    connect(FForm.DataGraphsFrame->SaveChartButton, &QPushButton::clicked, this, &TSizingActions::AskAndSaveChart);
}

void TSizingActions::SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs)
{
    FDialogs = std::move(dialogs);
}

void TSizingActions::CalculationSucceeded()
{
    FCalculated = TSizing::FromRecord(FForm.Caculate());
    FCalculated->Note = FNote;
    SaveAction->setEnabled(true);
    PrintAction->setEnabled(true);
}

// --- Sizing files -------------------------------------------------------------------

bool TSizingActions::Open(const QString &path)
{
    FForm.BuildStepPages();
    TSizing sizing;
    QString error;
    if (!TSizingFile::Load(path, FForm.TypeFrame->Catalog(), sizing, error) ||
        !FForm.ConfigFrame->CanShowLoadCase(sizing, error)) {
        FDialogs->ShowInformation(&FForm, tr("无法打开选型文件“%1”：\n%2").arg(QFileInfo(path).fileName(), error));
        return false;
    }
    // The steps a user takes: the path on the selection page, "下一步", the inputs, "计算".
    FForm.TypeFrame->ChoosePath(sizing.Path);
    FForm.TypeFrame->NextStepButtonClick();
    FForm.ConfigFrame->PrepareForModel();
    FForm.ConfigFrame->ShowLoadCase(sizing);
    FForm.ShowStep(1);
    FNote = sizing.Note;
    SetFilePath(path);
    FForm.ConfigFrameCaculateAllButtonClick();
    return true;
}

void TSizingActions::AskAndOpen()
{
    const QString path = FDialogs->AskOpenFileName(&FForm, tr("选型文件") + QLatin1Char(' ') + SizingFilter);
    if (!path.isEmpty())
        Open(path);
}

bool TSizingActions::SaveTo(const QString &path)
{
    if (!FCalculated)
        return false;
    if (!WriteFileWhole(path, TSizingFile::Bytes(*FCalculated))) {
        ShowWriteFailure();
        return false;
    }
    SetFilePath(path);
    return true;
}

void TSizingActions::AskAndSave()
{
    if (!FCalculated)
        return;
    const QString suggested =
        FFilePath.isEmpty() ? DesignationFileName(FForm.Caculate()) + QStringLiteral(".vsz") : FFilePath;
    const QString path = FDialogs->AskSaveFileName(
        &FForm, {suggested, tr("选型文件") + QLatin1Char(' ') + SizingFilter, TSizingFile::Extension});
    if (!path.isEmpty())
        SaveTo(path);
}

void TSizingActions::SetFilePath(const QString &path)
{
    FFilePath = path;
    if (FBaseCaption.isEmpty())
        FBaseCaption = FForm.windowTitle();
    FForm.setWindowTitle(QFileInfo(path).fileName() + QStringLiteral(" - ") + FBaseCaption);
}

void TSizingActions::ShowWriteFailure()
{
    FDialogs->ShowInformation(&FForm, TranslateText(QStringLiteral("文件保存失败")));
}

// --- PDF and print ------------------------------------------------------------------

bool TSizingActions::CanShareReport() const
{
    return FCalculated && FForm.Caculate().CaculateAllHtmlResult && !FBusy;
}

QString TSizingActions::ReportWithChartHtml()
{
    TCaculate &record = FForm.Caculate();
    QString html = record.AllHtmlExportContent;
    if (record.IsCaculateResultError)
        return html;
    FForm.BuildStepPages();
    FForm.DataGraphsFrame->GenerateGraphs();
    const qsizetype end = html.lastIndexOf(QStringLiteral("</body>"));
    html.insert(end < 0 ? html.size() : end, ChartSection(FForm.DataGraphsFrame->ChartSvg()));
    return html;
}

void TSizingActions::ExportPdfTo(const QString &path, std::function<void(bool written)> done)
{
    TReportViewFactory *factory = ReportViewFactory();
    if (!factory || !CanShareReport()) {
        if (!factory)
            FDialogs->ShowInformation(&FForm, tr("报告显示组件无法加载，无法生成PDF。"));
        if (done)
            done(false);
        return;
    }
    FBusy = true;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    factory->PrintToPdf(ReportWithChartHtml(), ReportFontFamily(), [this, path, done](const QByteArray &pdf) {
        FBusy = false;
        QApplication::restoreOverrideCursor();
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
    QString suggested = TResultFrame::SuggestedReportFileName(QDateTime::currentDateTime());
    if (!FFilePath.isEmpty())
        suggested = QFileInfo(FFilePath).completeBaseName();
    const QString path = FDialogs->AskSaveFileName(
        &FForm, {suggested + QStringLiteral(".pdf"), QStringLiteral("PDF (*.pdf)"), QStringLiteral("pdf")});
    if (!path.isEmpty())
        ExportPdfTo(path);
}

void TSizingActions::PrintTo(QPrinter *printer, std::function<void(bool printed)> done)
{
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
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageOrientation(QPageLayout::Portrait);
    QPrintDialog dialog(printer.get(), &FForm);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintTo(printer.get(), [this, printer](bool printed) {
        if (!printed)
            FDialogs->ShowInformation(&FForm, tr("打印失败"));
    });
}

// --- The chart as a picture ---------------------------------------------------------

bool TSizingActions::SavePictureTo(const QString &path, const std::function<QByteArray()> &svg,
                                   const std::function<QImage()> &image)
{
    const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
    QByteArray bytes;
    if (suffix == "svg") {
        bytes = svg();
    } else {
        // The picture in the format its name asks for where the toolkit writes that format
        // (a ".jpg" holds JPEG), PNG otherwise.
        const QByteArray format = QImageWriter::supportedImageFormats().contains(suffix) ? suffix : "png";
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image().save(&buffer, format.constData());
    }
    if (bytes.isEmpty() || !WriteFileWhole(path, bytes)) {
        ShowWriteFailure();
        return false;
    }
    return true;
}

QString TSizingActions::AskPictureFileName(const QString &name)
{
    QString base = name;
    if (!FFilePath.isEmpty())
        base = QFileInfo(FFilePath).completeBaseName() + QLatin1Char(' ') + base;
    return FDialogs->AskSaveFileName(
        &FForm, {base + QStringLiteral(".png"), QStringLiteral("PNG (*.png);;SVG (*.svg)"), QStringLiteral("png")});
}

bool TSizingActions::SaveChartTo(const QString &path)
{
    TDataGraphsFrame *chart = FForm.DataGraphsFrame;
    return SavePictureTo(
        path, [chart] { return chart->ChartSvg(); }, [chart] { return chart->ChartImage(); });
}

void TSizingActions::AskAndSaveChart()
{
    const QString path = AskPictureFileName(TranslateText(QStringLiteral("单程时间图")));
    if (!path.isEmpty())
        SaveChartTo(path);
}

bool TSizingActions::SaveOperatingWindowTo(const QString &path)
{
    const TOperatingWindowDialog *window = FForm.OperatingWindow();
    if (!window)
        return false;
    const QString title = window->PictureTitle();
    return SavePictureTo(
        path, [window, title] { return window->Chart->Svg(title); },
        [window, title] { return window->Chart->Image(title); });
}

void TSizingActions::AskAndSaveOperatingWindow()
{
    const TOperatingWindowDialog *window = FForm.OperatingWindow();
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
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return {};
    return urls.first().toLocalFile();
}

bool TSizingActions::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != &FForm)
        return false;
    auto *drop = static_cast<QDropEvent *>(event);
    const QString path = DroppedFile(drop->mimeData());
    if (path.isEmpty())
        return false;
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (type == QEvent::Drop)
        // After the drag has ended: a message box must not open inside it.
        QMetaObject::invokeMethod(
            this, [this, path] { Open(path); }, Qt::QueuedConnection);
    return true;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uResultFrame.h"

#include "calc/uCaculate.h"
#include "common/WholeFiles.h"
#include "common/uDefVar.h"
#include "pages/uCalculationSheetWindow.h"
#include "pages/uMarginsBox.h"
#include "pages/uPageParts.h"
#include "pages/uPictureBox.h"
#include "pages/uQtUserDialogs.h"
#include "pages/uReportViewFactory.h"
#include "pages/uReportViewLoader.h"
#include "report/ReportFiles.h"

#include <QDateTime>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {
// The least width of the save and PDF buttons; FitToolButtonWidth widens them where their
// translated text needs more.
constexpr int OwnButtonMinimumWidth = 60;
} // namespace

// The record is held by reference and must outlive the frame; the frame owns its dialogs.
TResultFrame::TResultFrame(TCaculate &record, QWidget *parent)
    : QWidget(parent)
    , FRecord(record)
    , FDialogs(std::make_unique<TQtUserDialogs>())
{
    setObjectName(QStringLiteral("ResultFrame"));
    QVBoxLayout *layout = MakePageLayout(this);
    // BuildTopBar adds to the page layout through layout(), so MakePageLayout must run before it.
    BuildTopBar();

    QWidget *body = AddPageBody(this, layout);
    ResultRectangleA = BuildReportHalf(body);
    ResultRectangleB = BuildRenderingHalf(body);
    AddHalves(body, ResultRectangleA, ResultRectangleB);
    // The save, PDF, calculation and operating-window buttons are made without text, and this call
    // gives them their first captions.
    TranslateOwnTexts();

    connect(ExportReportButton, &QPushButton::clicked, this, &TResultFrame::ExportReportButtonClick);
    connect(CalculationButton, &QPushButton::clicked, this, &TResultFrame::ShowCalculationSheet);
}

TResultFrame::~TResultFrame() = default;

void TResultFrame::BuildTopBar()
{
    TopLayout = new QWidget(this);
    TopLayout->setObjectName(QStringLiteral("TopLayout"));
    TopLayout->setFixedHeight(36);
    auto *bar = new QHBoxLayout(TopLayout);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);
    PreSetupButton = MakeToolButton(QStringLiteral("上一步"), 120, TopLayout);
    PreSetupButton->setObjectName(QStringLiteral("PreSetupButton"));
    ExportReportButton = MakeToolButton(QStringLiteral("导出报告"), 100, TopLayout);
    ExportReportButton->setObjectName(QStringLiteral("ExportReportButton"));
    DataGraphsButton = MakeToolButton(QStringLiteral("数据分析图"), 114, TopLayout);
    DataGraphsButton->setObjectName(QStringLiteral("DataGraphsButton"));
    SaveSizingButton = MakeToolButton(QString(), OwnButtonMinimumWidth, TopLayout);
    SaveSizingButton->setObjectName(QStringLiteral("SaveSizingButton"));
    // Its text is set by TranslateOwnTexts, so the language switch's caption translation must
    // leave it alone.
    SaveSizingButton->setProperty(KeepTextProperty, true);
    ExportPdfButton = MakeToolButton(QString(), OwnButtonMinimumWidth, TopLayout);
    ExportPdfButton->setObjectName(QStringLiteral("ExportPdfButton"));
    ExportPdfButton->setProperty(KeepTextProperty, true);
    bar->addWidget(PreSetupButton);
    // The stretch pushes the buttons after it to the right edge, in order, so the last one added
    // ends up outermost.
    bar->addStretch(1);
    // Right-docked, the chart button outermost; the sizing file and the PDF beside the export.
    bar->addWidget(SaveSizingButton);
    bar->addWidget(ExportPdfButton);
    bar->addWidget(ExportReportButton);
    bar->addWidget(DataGraphsButton);
    layout()->addWidget(TopLayout);
    layout()->addWidget(MakeHorizontalLine(this));
}

QWidget *TResultFrame::BuildReportHalf(QWidget *parent)
{
    auto *half = new QWidget(parent);
    half->setObjectName(QStringLiteral("ResultRectangleA"));
    FReportLayout = new QVBoxLayout(half);
    FReportLayout->setContentsMargins(0, 0, 0, 0);
    FReportLayout->setSpacing(0);
    FReportLayout->addWidget(MakeHeaderBar(QStringLiteral("(A)详细报告"), half));
    // The view is added here when the first report arrives.
    FReportLayout->addStretch(1);
    return half;
}

QWidget *TResultFrame::BuildRenderingHalf(QWidget *parent)
{
    auto *half = new QWidget(parent);
    half->setObjectName(QStringLiteral("ResultRectangleB"));
    auto *layout = new QVBoxLayout(half);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(MakeHeaderBar(QStringLiteral("(B)预览图"), half));
    auto *imageArea = new QVBoxLayout;
    imageArea->setContentsMargins(80, 10, 80, 10);
    ThDImage = new TPictureBox(half);
    ThDImage->setObjectName(QStringLiteral("ThDImage"));
    // Hidden until ShowRendering gives it a picture.
    ThDImage->hide();
    imageArea->addWidget(ThDImage, 1);
    layout->addLayout(imageArea, 1);
    auto *marginsArea = new QVBoxLayout;
    marginsArea->setContentsMargins(20, 0, 20, 10);
    MarginsBox = new TMarginsBox(half);
    MarginsBox->hide();
    marginsArea->addWidget(MarginsBox);
    layout->addLayout(marginsArea);
    // Under the margins, where the button bar has no room left at the narrowest window and
    // the longer languages: the calculation sheet, and the whole plane of speed and
    // acceleration behind the margins, each in a window of its own.
    auto *sheetArea = new QHBoxLayout;
    sheetArea->setContentsMargins(20, 0, 20, 10);
    sheetArea->setSpacing(8);
    sheetArea->addStretch(1);
    CalculationButton = new QPushButton(half);
    CalculationButton->setObjectName(QStringLiteral("CalculationButton"));
    CalculationButton->setProperty(KeepTextProperty, true);
    CalculationButton->setCursor(Qt::PointingHandCursor);
    CalculationButton->setFocusPolicy(Qt::NoFocus);
    sheetArea->addWidget(CalculationButton);
    OperatingWindowButton = new QPushButton(half);
    OperatingWindowButton->setObjectName(QStringLiteral("OperatingWindowButton"));
    OperatingWindowButton->setProperty(KeepTextProperty, true);
    OperatingWindowButton->setCursor(Qt::PointingHandCursor);
    OperatingWindowButton->setFocusPolicy(Qt::NoFocus);
    // Shown together with the margins by ShowMargins.
    OperatingWindowButton->hide();
    sheetArea->addWidget(OperatingWindowButton);
    layout->addLayout(sheetArea);
    return half;
}

// Made once. When the plugin cannot be loaded, a message label takes the view's place, so
// WebBrowser is never null afterwards and no further load is attempted from here.
QWidget *TResultFrame::EnsureWebBrowser()
{
    if (WebBrowser)
        return WebBrowser;
    if (TReportViewFactory *factory = ReportViewFactory()) {
        WebBrowser = factory->CreateView(ResultRectangleA);
    } else {
        qWarning("The report view could not be loaded:\n%s", qPrintable(ReportViewLoadError()));
        // Not in the language tables: said in Chinese and English whatever the language.
        auto *message = new QLabel(QStringLiteral("报告显示组件无法加载，请用“导出报告”查看报告。\n"
                                                  "The report view could not be loaded; export the report to read it."),
                                   ResultRectangleA);
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        message->setMargin(20);
        WebBrowser = message;
    }
    WebBrowser->setObjectName(QStringLiteral("WebBrowser"));
    // Replace the stretch that held the place of the view.
    delete FReportLayout->takeAt(1);
    FReportLayout->addWidget(WebBrowser, 1);
    // Applies any visibility set by SetReportVisible before the view existed.
    WebBrowser->setVisible(FReportVisible);
    return WebBrowser;
}

void TResultFrame::LoadReport(const QString &html)
{
    QWidget *view = EnsureWebBrowser();
    TReportViewFactory *factory = ReportViewFactory();
    // Without a factory the view is the message label, and it has no HTML to show.
    if (!factory)
        return;
    // The report names the interface font; where the system lacks it, the browser would
    // fall back to a serif face, so it gets the family the interface itself shows.
    factory->SetFontFamily(view, QFontInfo(QFont(InterfaceFontName)).family());
    factory->SetHtml(view, html);
    // An open calculation sheet is rebuilt so that it matches the record of the new report.
    if (FSheetWindow && FSheetWindow->isVisible())
        RefreshCalculationSheet();
}

void TResultFrame::ShowCalculationSheet()
{
    if (!FSheetWindow) {
        FSheetWindow = new TCalculationSheetWindow(this);
        // Without a screen, 1280×800 is assumed. For example, an available area of 1366×728 gives
        // min(1180, 1346) = 1180 wide and min(720, 668) = 668 high.
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : QRect(0, 0, 1280, 800);
        FSheetWindow->resize(qMin(1180, screen.width() - 20), qMin(720, screen.height() - 60));
    }
    // Rebuilt on every show, since the record may have changed while the window was closed.
    RefreshCalculationSheet();
    FSheetWindow->show();
    FSheetWindow->raise();
    FSheetWindow->activateWindow();
}

void TResultFrame::RefreshCalculationSheet()
{
    TSizingSheet sheet;
    QString message;
    // On failure, Explain leaves its reason in message, and the window shows that reason instead
    // of a sheet.
    if (TSizingSheet::Explain(FRecord, sheet, message))
        FSheetWindow->ShowSheet(sheet);
    else
        FSheetWindow->ShowMessage(message);
}

void TResultFrame::PrepareReportView()
{
    // Loading an empty document makes the view, and loads the plugin, before the first real report
    // arrives.
    if (!WebBrowser)
        LoadReport(QString());
}

void TResultFrame::SetReportVisible(bool visible)
{
    // Kept so that a view made later starts with this visibility.
    FReportVisible = visible;
    if (WebBrowser)
        WebBrowser->setVisible(visible);
}

void TResultFrame::SetDataGraphsButtonShown(bool shown)
{
    DataGraphsButton->setVisible(shown);
}

void TResultFrame::ShowRendering(const QString &pictureName)
{
    // A product without a rendering shows the placeholder picture rather than nothing.
    if (!ThDImage->LoadPicture(pictureName) && !ThDImage->LoadPicture(QStringLiteral("imgisgone")))
        ThDImage->SetPixmap(QPixmap());
    ThDImage->show();
}

void TResultFrame::ShowMargins()
{
    // The margins are taken from the record as it stands now.
    MarginsBox->ShowMargins(FRecord);
    MarginsBox->show();
    OperatingWindowButton->show();
}

void TResultFrame::TranslateOwnTexts()
{
    SaveSizingButton->setText(tr("保存"));
    SaveSizingButton->setToolTip(tr("保存选型文件 (Ctrl+S)"));
    ExportPdfButton->setText(tr("导出PDF"));
    ExportPdfButton->setToolTip(tr("报告和数据图导出为PDF；Ctrl+P 打印"));
    OperatingWindowButton->setText(tr("工作范围"));
    OperatingWindowButton->setToolTip(tr("速度与加速度的可行区域和最快运动"));
    CalculationButton->setText(tr("计算过程"));
    CalculationButton->setToolTip(tr("每个结果的公式、代入的数值和所用的产品数据"));
    // Fitted after the text is set, since the width follows the new text.
    FitToolButtonWidth(SaveSizingButton, OwnButtonMinimumWidth);
    FitToolButtonWidth(ExportPdfButton, OwnButtonMinimumWidth);
    // The sheet window is translated only once it has been made.
    if (FSheetWindow)
        FSheetWindow->TranslateSelf();
}

void TResultFrame::TranslateSelf()
{
    TranslateOwnTexts();
    QString errorMessage;
    // When the HTML cannot be built, the report and margins already shown are left as they were.
    if (!FRecord.CaculateAllHtml(errorMessage))
        return;
    LoadReport(FRecord.AllHtmlExportContent);
    // Redrawn only when ShowMargins has already shown the box.
    if (!MarginsBox->isHidden())
        MarginsBox->ShowMargins(FRecord);
}

QString TResultFrame::SuggestedReportFileName(const QDateTime &now)
{
    // The time is added as " yyyy-MM-dd hhmmss", which keeps colons out of the file name and gives
    // each second its own name.
    return ProductTitle + QStringLiteral(" Design Report") + now.toString(QStringLiteral(" yyyy-MM-dd hhmmss"));
}

void TResultFrame::ExportReportButtonClick()
{
    QString errorMessage;
    // Builds AllDocExportContent; on failure its message is shown translated and nothing is asked
    // or written.
    if (!FRecord.CaculateAllDoc(errorMessage)) {
        FDialogs->ShowInformation(this, TranslateText(errorMessage));
        return;
    }
    // The suggested name, the Word filter and "doc" as the suffix added to a name typed without an
    // extension; no save option is requested.
    const TSaveFileRequest request{SuggestedReportFileName(QDateTime::currentDateTime()), QStringLiteral("Word(*.doc)"),
                                   QStringLiteral("doc")};
    const QString path = FDialogs->AskSaveFileName(this, request);
    // An empty path means the user cancelled.
    if (path.isEmpty())
        return;
    // Written whole or not at all: a failed save leaves an existing file as it was.
    if (!WriteFileWhole(path, DocFileBytes(FRecord.AllDocExportContent)))
        FDialogs->ShowInformation(this, TranslateText(QStringLiteral("文件保存失败")));
}

void TResultFrame::SetUserDialogs(std::unique_ptr<TUserDialogs> dialogs)
{
    // Replaces the dialogs used for export and messages; the frame takes ownership of them.
    FDialogs = std::move(dialogs);
}

void TResultFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The left half is held at half the frame width, and the divider and right half share the
    // rest. For example, a frame 1281 wide gives 640 to the left half.
    ResultRectangleA->setFixedWidth(width() / 2);
}

void TResultFrame::ApplyLanguageLayout(int languageIndex)
{
    // Indexed by LanguageLayoutColumn, 0 to 4. Column 0 matches the widths set in BuildTopBar,
    // while column 1 (English) gives 200 for both buttons. These fixed widths replace the widths
    // the buttons were built with.
    static constexpr int ExportWidths[] = {100, 200, 190, 280, 220};
    static constexpr int ChartWidths[] = {114, 200, 280, 240, 270};
    const int column = LanguageLayoutColumn(languageIndex);
    ExportReportButton->setFixedWidth(ExportWidths[column]);
    DataGraphsButton->setFixedWidth(ChartWidths[column]);
}

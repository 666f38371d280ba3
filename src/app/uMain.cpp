// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uMain.h"

#include "app/uCaptionTranslator.h"
#include "app/uInterfaceTranslators.h"
#include "app/uSizingActions.h"
#include "app/uStartup.h"
#include "app/uStepTabBar.h"
#include "app/uStepTabWidget.h"
#include "app/uTextStyles.h"
#include "app/uUserIdle.h"
#include "calc/uCaculate.h"
#include "common/LanguageStore.h"
#include "common/uDefVar.h"
#include "pages/uCommon.h"
#include "pages/uConfigFrame.h"
#include "pages/uDataGraphsFrame.h"
#include "pages/uOperatingWindowDialog.h"
#include "pages/uPageParts.h"
#include "pages/uPictureBox.h"
#include "pages/uRectangle.h"
#include "pages/uReportViewLoader.h"
#include "pages/uResultFrame.h"
#include "pages/uSizingDocument.h"
#include "pages/uTypeFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The maker's data shown in the banner and the status bar.
const char *const MakerTelephone = "+00 0000 0000";
const char *const MakerMail = "info@varek.example";
const char *const MakerWebAddress = "www.varek.example";
const char *const MakerAddress = "1 Example Road, Sample City 00000";
const char *const RightsNotice = "Copyright © 2026 Varek 版权所有";

// The language selector after LoadLanguages: item and table code.
struct TLanguageChoice
{
    const char *item;
    const char *code;
};
constexpr TLanguageChoice LanguageChoices[] = {{"简体中文", "cn"}, {"繁體", "tw"},   {"English", "eg"},
                                               {"România", "ru"},  {"Magyar", "hu"}, {"Українська", "ua"},
                                               {"Srpski", "rs"}};
constexpr int EnglishIndex = 2;

// The sizing file named on the command line: the first argument after the program's own
// name that is not a switch.
QString SizingFileArgument(const QStringList &arguments)
{
    for (qsizetype i = 1; i < arguments.size(); ++i)
        if (!arguments.at(i).startsWith(QLatin1Char('-')))
            return arguments.at(i);
    return {};
}

void SetLabelLook(QLabel *label, int pixelSize)
{
    SetTextColour(label, TextGrey);
    if (pixelSize > 0) {
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        label->setFont(font);
    }
}

// Lines of a label at a fixed pitch, whatever the line height of the interface font.
QString FixedPitchLines(const QStringList &lines, int pitch, const char *align)
{
    QStringList escaped;
    for (const QString &line : lines)
        escaped.append(line.isEmpty() ? QStringLiteral("&nbsp;") : line.toHtmlEscaped());
    return QStringLiteral("<div align=\"%1\" style=\"line-height:%2px; white-space:pre;\">%3</div>")
        .arg(QLatin1String(align))
        .arg(pitch)
        .arg(escaped.join(QStringLiteral("<br>")));
}

// Sets the start language's interface font as the application's and hands the parent on.
// It runs before the window's own base is made: a window that exists when the application
// font changes keeps the old family for the controls built into it until a queued font
// change reaches it, which then changes the font of every control and measures their
// texts anew.
QWidget *WithInterfaceFontOf(const QLocale &systemLocale, QWidget *parent)
{
    InterfaceFontName = InterfaceFontForLanguage(DetectLanguageCode(systemLocale));
    SetInterfaceApplicationFont(ScreenDpi());
    return parent;
}
} // namespace

TMainForm::TMainForm(QWidget *parent)
    : TMainForm(QLocale::system(), QCoreApplication::arguments(), parent)
{
}

TMainForm::TMainForm(const QLocale &systemLocale, const QStringList &arguments, QWidget *parent)
    : QMainWindow(WithInterfaceFontOf(systemLocale, parent))
    , FCaculate(std::make_unique<TCaculate>())
    , FSystemLocale(systemLocale)
    , FArguments(arguments)
    , FOpenUrl([](const QUrl &url) { return QDesktopServices::openUrl(url); })
{
    setWindowTitle(ProductTitle);
    // Built in the start language's font (set above), the window need not change font
    // when the language is applied to it.
    BuildLayout();
    BindNavigation();
    FDocument = new TSizingDocument(this);
    connect(FDocument, &TSizingDocument::Changed, this, &TMainForm::UpdateCaption);
    FSizingActions = new TSizingActions(*this, this);
    BindSizingActions();
    const QRect start = StartOuterGeometry(WorkArea());
    resize(start.size());
    setMinimumSize(MinimumOuterWidth, MinimumOuterHeight);
    move(start.topLeft());
    FormCreate();
    FBaseCaption = windowTitle();
    FocusCurrentPage();
    // A sizing file named on the command line opens once the window runs.
    const QString file = SizingFileArgument(FArguments);
    if (!file.isEmpty())
        QTimer::singleShot(0, FSizingActions, [this, file] { FSizingActions->Open(file); });
}

TMainForm::~TMainForm()
{
    FormDestroy();
    // The pages go before the record they refer to; the record goes with the members.
    delete takeCentralWidget();
}

// --- Layout -------------------------------------------------------------------------

void TMainForm::BuildLayout()
{
    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    column->addWidget(BuildBanner());

    RectangleContent = new TRectangle(central, Qt::white);
    RectangleContent->setObjectName(QStringLiteral("RectangleContent"));
    auto *content = new QVBoxLayout(RectangleContent);
    content->setContentsMargins(0, 0, 0, 0);
    TabControl = new TStepTabWidget(RectangleContent);
    TabControl->setObjectName(QStringLiteral("TabControl"));
    TypeFrame = new TTypeFrame(*FCaculate, TabControl);
    TabControl->addTab(TypeFrame, QStringLiteral("① 选　　型"));
    // The later steps sit in holders until their pages are built (see BuildStepPages).
    const char *const laterSteps[] = {"② 参数配置", "③ 计算结果", "④ 数据图"};
    for (int i = 0; i < int(std::size(laterSteps)); ++i) {
        FStepHolders[i] = new QWidget(TabControl);
        auto *holderBox = new QVBoxLayout(FStepHolders[i]);
        holderBox->setContentsMargins(0, 0, 0, 0);
        holderBox->setSpacing(0);
        TabControl->addTab(FStepHolders[i], QString::fromUtf8(laterSteps[i]));
    }
    content->addWidget(TabControl);
    column->addWidget(RectangleContent, 1);
    // The window's first frame shows the selection page alone; the other pages follow it.
    RectangleContent->installEventFilter(this);

    column->addWidget(BuildStatusBar());
    setCentralWidget(central);

    NextTabAction = new QAction(this);
    NextTabAction->setObjectName(QStringLiteral("NextTabAction"));
    connect(NextTabAction, &QAction::triggered, this, [this] { ShowPage(TabControl->currentIndex() + 1); });
    PreviousTabAction = new QAction(this);
    PreviousTabAction->setObjectName(QStringLiteral("PreviousTabAction"));
    connect(PreviousTabAction, &QAction::triggered, this, [this] { ShowPage(TabControl->currentIndex() - 1); });
}

QWidget *TMainForm::BuildBanner()
{
    TPictureBox::PrefetchPictures({QStringLiteral("MakerLogo"), QStringLiteral("QrCode")});
    BannerRectangle = new TRectangle(nullptr, Qt::white);
    BannerRectangle->setObjectName(QStringLiteral("BannerRectangle"));
    BannerRectangle->setFixedHeight(89);
    BannerRectangle->SetBorder(TRectangle::TSide::Bottom, QColor(0xDF, 0xDF, 0xDF));
    auto *row = new QHBoxLayout(BannerRectangle);
    row->setContentsMargins(0, 0, 0, 1);
    row->setSpacing(0);

    BannerImage = new TPictureBox(BannerRectangle, TPictureBox::TWrapMode::Center);
    BannerImage->setObjectName(QStringLiteral("BannerImage"));
    BannerImage->setFixedWidth(249);
    BannerImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    BannerImage->LoadPicture(QStringLiteral("MakerLogo"));
    row->addWidget(BannerImage);

    ProductImage = new TPictureBox(BannerRectangle);
    ProductImage->setObjectName(QStringLiteral("ProductImage"));
    row->addWidget(ProductImage, 1);

    // The separator: a one-unit line with 10 units of margin on each side.
    auto *line = new QWidget(BannerRectangle);
    auto *lineBox = new QHBoxLayout(line);
    lineBox->setContentsMargins(10, 10, 10, 10);
    auto *line2Rectangle = new TRectangle(line, QColor(0xC7, 0xC7, 0xC7));
    line2Rectangle->setObjectName(QStringLiteral("Line2Rectangle"));
    line2Rectangle->setFixedWidth(1);
    lineBox->addWidget(line2Rectangle);
    row->addWidget(line);

    constexpr int linePitch = 16; // a minimum: taller scripts keep their own line height
    ContactLabelA = new QLabel(BannerRectangle);
    ContactLabelA->setObjectName(QStringLiteral("ContactLabelA"));
    SetLabelLook(ContactLabelA, 12);
    ContactLabelA->setTextFormat(Qt::RichText);
    ContactLabelA->setText(FixedPitchLines({QString(), QStringLiteral("Tel:"), QStringLiteral("Mail:"),
                                            QStringLiteral("Url:"), QStringLiteral("Addr:"), QStringLiteral(" ")},
                                           linePitch, "right"));
    ContactLabelA->setFixedWidth(59);
    row->addWidget(ContactLabelA);
    row->addSpacing(5);

    ContactLabel = new QLabel(BannerRectangle);
    ContactLabel->setObjectName(QStringLiteral("ContactLabel"));
    SetLabelLook(ContactLabel, 12);
    ContactLabel->setTextFormat(Qt::RichText);
    ContactLabel->setText(
        FixedPitchLines({QString(), QString::fromUtf8(MakerTelephone), QString::fromUtf8(MakerMail),
                         QString::fromUtf8(MakerWebAddress), QString::fromUtf8(MakerAddress), QStringLiteral(" ")},
                        linePitch, "left"));
    ContactLabel->setFixedWidth(376);
    row->addWidget(ContactLabel);

    auto *qrRectangle = new TRectangle(BannerRectangle, Qt::white);
    qrRectangle->setObjectName(QStringLiteral("QrCodeRectangle"));
    qrRectangle->setFixedSize(78, 79);
    auto *qrBox = new QVBoxLayout(qrRectangle);
    qrBox->setContentsMargins(0, 0, 0, 0);
    QRcodeImage = new TPictureBox(qrRectangle);
    QRcodeImage->setObjectName(QStringLiteral("QRcodeImage"));
    QRcodeImage->LoadPicture(QStringLiteral("QrCode")); // a pattern: it encodes nothing
    QRcodeImage->installEventFilter(this);
    qrBox->addWidget(QRcodeImage);
    row->addSpacing(0);
    row->addWidget(qrRectangle, 0, Qt::AlignVCenter);
    row->addSpacing(10);

    // The selector sits in the top right corner, over the contact block's empty first line.
    LangLabel = new QLabel(QStringLiteral("Languages"), BannerRectangle);
    LangLabel->setObjectName(QStringLiteral("LangLabel"));
    SetLabelLook(LangLabel, 0);
    LangLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LangComboBox = new QComboBox(BannerRectangle);
    LangComboBox->setObjectName(QStringLiteral("LangComboBox"));
    LangComboBox->addItems({QStringLiteral("简体中文"), QStringLiteral("繁體"), QStringLiteral("English"),
                            QStringLiteral("日本語"), QStringLiteral("한국어")});
    LangComboBox->setCurrentIndex(-1);
    LangLabel->hide();
    LangComboBox->hide();
    BannerRectangle->installEventFilter(this);
    return BannerRectangle;
}

QWidget *TMainForm::BuildStatusBar()
{
    StatusBar = new TRectangle(nullptr, Qt::white);
    StatusBar->setObjectName(QStringLiteral("StatusBar"));
    StatusBar->setFixedHeight(22);
    StatusBar->SetBorder(TRectangle::TSide::Top, QColor(0xD7, 0xD7, 0xD7));
    auto *row = new QHBoxLayout(StatusBar);
    row->setContentsMargins(10, 1, 0, 0);
    row->setSpacing(10);

    CopyRightLabel = new QLabel(QString::fromUtf8(RightsNotice), StatusBar);
    CopyRightLabel->setObjectName(QStringLiteral("CopyRightLabel"));
    SetLabelLook(CopyRightLabel, 14);
    row->addWidget(CopyRightLabel);

    WebSitLabel = new QLabel(QString::fromUtf8(MakerWebAddress), StatusBar);
    WebSitLabel->setObjectName(QStringLiteral("WebSitLabel"));
    SetLabelLook(WebSitLabel, 14);
    QFont underlined = WebSitLabel->font();
    underlined.setUnderline(true);
    WebSitLabel->setFont(underlined);
    WebSitLabel->setCursor(Qt::PointingHandCursor);
    WebSitLabel->installEventFilter(this);
    row->addWidget(WebSitLabel);
    row->addStretch(1);
    row->addWidget(new QSizeGrip(StatusBar), 0, Qt::AlignBottom | Qt::AlignRight);
    return StatusBar;
}

void TMainForm::PlaceLanguageSelector()
{
    // Fixed to the top right corner: 217 and 108 units from the right edge.
    const int width = BannerRectangle->width();
    LangLabel->setGeometry(width - 217 - 93, 12, 93, 17);
    LangComboBox->setGeometry(width - 108 - 101, 10, 101, 22);
    LangLabel->raise();
    LangComboBox->raise();
}

void TMainForm::BindNavigation()
{
    connect(TypeFrame->NextStepButton, &QPushButton::clicked, this, &TMainForm::TypeFrameNextStepButtonClick);
    connect(LangComboBox, &QComboBox::currentIndexChanged, this, &TMainForm::LangComboBoxChange);
    connect(TypeFrame->FindDriveButton, &QPushButton::clicked, this, &TMainForm::FindDriveButtonClick);
    // The search by load case from every page.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &TMainForm::FindDriveButtonClick);
    connect(TabControl, &QTabWidget::currentChanged, this, &TMainForm::FocusCurrentPage);
}

void TMainForm::BindSizingActions()
{
    connect(TypeFrame->OpenSizingButton, &QPushButton::clicked, FSizingActions, &TSizingActions::AskAndOpen);
}

void TMainForm::FocusCurrentPage()
{
    // The banner's language list keeps the focus only when it is clicked or tabbed to:
    // there the arrow keys would switch the language.
    QWidget *const pages[] = {TypeFrame, ConfigFrame, ResultFrame, DataGraphsFrame};
    const int index = TabControl->currentIndex();
    QWidget *page = index >= 0 && index < int(std::size(pages)) ? pages[index] : nullptr;
    if (!page)
        return;
    if (page->focusPolicy() == Qt::NoFocus)
        page->setFocusPolicy(Qt::ClickFocus);
    page->setFocus(Qt::OtherFocusReason);
}

void TMainForm::BuildStepPages()
{
    if (ConfigFrame)
        return;
    ConfigFrame = new TConfigFrame(*FCaculate, FStepHolders[0]);
    ResultFrame = new TResultFrame(*FCaculate, FStepHolders[1]);
    DataGraphsFrame = new TDataGraphsFrame(*FCaculate, FStepHolders[2]);
    const QList<QWidget *> pages{ConfigFrame, ResultFrame, DataGraphsFrame};
    for (int i = 0; i < pages.size(); ++i)
        FStepHolders[i]->layout()->addWidget(pages[i]);
    BindStepPageNavigation();
    connect(ResultFrame->SaveSizingButton, &QPushButton::clicked, FSizingActions, &TSizingActions::AskAndSave);
    connect(ResultFrame->ExportPdfButton, &QPushButton::clicked, FSizingActions, &TSizingActions::AskAndExportPdf);
    connect(DataGraphsFrame->SaveChartButton, &QPushButton::clicked, FSizingActions, &TSizingActions::AskAndSaveChart);
    connect(ConfigFrame, &TConfigFrame::InputsEdited, this, [this] { FDocument->SetInputs(ConfigFrame->Inputs()); });
    ResultFrame->SetReportVisible(false);

    // The pages are written in Simplified Chinese: bring them to the language shown now.
    const TLanguageTable *active = TLanguageStore::Instance().ActiveTable();
    for (QWidget *page : pages) {
        RetranslateCaptions(page, active, active);
        ApplyInterfaceFont(page);
    }
    ConfigFrame->TranslateSelf();
    ResultFrame->TranslateSelf();
    DataGraphsFrame->TranslateSelf();
    ApplyLanguageLayout();
    for (QWidget *page : pages)
        NormalizeTextStyles(page, ScreenDpi());

    if (FPrepareReportView)
        PrepareReportViewInBackground();
}

void TMainForm::BuildAfterFirstFrame()
{
    TypeFrame->BuildHiddenTiles();
    BuildStepPages();
}

void TMainForm::PrepareReportViewInBackground()
{
    // The libraries load on a helper thread. Bringing the browser up must happen on this
    // thread and holds it for a moment (a tenth of a second on an idle machine), so it
    // waits for a pause of the user. A report asked for before then loads as it always did.
    constexpr int UserPauseMs = 400;
    PreloadReportViewLibraries(ResultFrame, [this] {
        TWhenUserIdle::Run(UserPauseMs, ResultFrame, [this] { ResultFrame->PrepareReportView(); });
    });
}

void TMainForm::BindStepPageNavigation()
{
    connect(ConfigFrame->PreSetupButton, &QPushButton::clicked, this, &TMainForm::ConfigFramePreSetupButtonClick);
    connect(ConfigFrame->CaculateAllButton, &QPushButton::clicked, this, &TMainForm::ConfigFrameCaculateAllButtonClick);
    connect(ResultFrame->PreSetupButton, &QPushButton::clicked, this, &TMainForm::ResultFramePreSetupButtonClick);
    connect(ResultFrame->DataGraphsButton, &QPushButton::clicked, this, &TMainForm::ResultFrameDataGraphsButtonClick);
    connect(ResultFrame->OperatingWindowButton, &QPushButton::clicked, this,
            &TMainForm::ResultFrameOperatingWindowButtonClick);
    connect(DataGraphsFrame->PreSetupButton, &QPushButton::clicked, this,
            &TMainForm::DataGraphsFramePreSetupButtonClick);
}

// --- Life cycle ---------------------------------------------------------------------

void TMainForm::FormCreate()
{
    TabControl->setCurrentIndex(0);
    LoadLanguages();
    NormalizeTextStyles(this, ScreenDpi());
    SetEnableAnimation(HasCommandLineSwitch(FArguments, QStringLiteral("-ani")));
    if (QFileInfo::exists(QCoreApplication::applicationFilePath()))
        setWindowTitle(ProductTitle + QLatin1Char(' ') + ProgramVersion);
}

void TMainForm::FormShow()
{
    FitOuterSizeToFrame();
}

void TMainForm::FormDestroy()
{
    if (FSlide)
        delete FSlide;
    FSlide = nullptr;
}

// The sizes are those of the whole window with its frame, which the window manager adds
// only after the window is mapped; the frame's arrival moves the window's inside, so this
// runs again on every move. The minimum always follows the frame; the start geometry is
// kept only as long as the user has not resized the window.
void TMainForm::FitOuterSizeToFrame()
{
    const QWindow *window = windowHandle();
    const QMargins frame = window ? window->frameMargins() : QMargins();
    if (frame == FFittedFrame)
        return;
    const auto inner = [](int width, int height, const QMargins &margins) {
        return QSize(width - margins.left() - margins.right(), height - margins.top() - margins.bottom());
    };
    const QRect start = StartOuterGeometry(WorkArea());
    const bool atStartSize = size() == inner(start.width(), start.height(), FFittedFrame);
    FFittedFrame = frame;
    setMinimumSize(inner(MinimumOuterWidth, MinimumOuterHeight, frame));
    if (atStartSize) {
        resize(inner(start.width(), start.height(), frame));
        move(start.topLeft());
    }
}

QRect TMainForm::WorkArea() const
{
    const QScreen *screen = this->screen();
    return screen ? screen->availableGeometry() : QRect(0, 0, OuterWidth, OuterHeight);
}

QRect TMainForm::StartOuterGeometry(const QRect &workArea)
{
    const QSize size(qBound(MinimumOuterWidth, workArea.width(), OuterWidth),
                     qBound(MinimumOuterHeight, workArea.height(), OuterHeight));
    // Centred in the work area; a screen below the minimum shows the window's top left.
    const int left = workArea.left() + qMax(0, (workArea.width() - size.width()) / 2);
    const int top = workArea.top() + qMax(0, (workArea.height() - size.height()) / 2);
    return {QPoint(left, top), size};
}

void TMainForm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    if (FShownOnce)
        FitOuterSizeToFrame();
}

void TMainForm::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (FShownOnce)
        return;
    FShownOnce = true;
    FormShow();
    // Under a window manager the frame arrives a moment after the first show.
    QTimer::singleShot(0, this, [this] { FormShow(); });
}

bool TMainForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == BannerRectangle && event->type() == QEvent::Resize)
        PlaceLanguageSelector();
    else if (watched == BannerRectangle && event->type() == QEvent::Paint && !FFrameBufferPopulated) {
        // The banner is painted first: the rest of the window follows into the same buffer.
        FFrameBufferPopulated = true;
        PopulateFrameBuffer(this);
    } else if (watched == RectangleContent && event->type() == QEvent::Paint) {
        // Queued: the frame being painted reaches the screen first.
        RectangleContent->removeEventFilter(this);
        QTimer::singleShot(0, this, &TMainForm::BuildAfterFirstFrame);
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            if (watched == WebSitLabel)
                WebSitLabelClick();
            else if (watched == QRcodeImage)
                QRcodeImageClick();
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainForm::QRcodeImageClick() {}

void TMainForm::WebSitLabelClick()
{
    if (FOpenUrl)
        FOpenUrl(QUrl::fromUserInput(WebSitLabel->text()));
}

// --- Page changes -------------------------------------------------------------------

void TMainForm::ShowStep(int index)
{
    if (index < 0 || index >= TabControl->count())
        return;
    BuildStepPages();
    TabControl->setCurrentIndex(index);
}

bool TMainForm::IsSliding() const
{
    return FSlide != nullptr;
}

void TMainForm::ShowPage(int index)
{
    if (index < 0 || index >= TabControl->count() || index == TabControl->currentIndex())
        return;
    BuildStepPages();
    if (FSlide) {
        // A slide still running ends at once.
        auto *running = static_cast<QAbstractAnimation *>(FSlide);
        running->setCurrentTime(running->totalDuration());
    }
    QWidget *leaving = TabControl->currentWidget();
    if (!FEableAnimation || !isVisible() || !leaving) {
        TabControl->setCurrentIndex(index);
        return;
    }
    // Slide: a picture of the leaving page moves out while the new page moves in.
    QWidget *stack = leaving->parentWidget();
    const QPoint home = leaving->pos();
    const int direction = index > TabControl->currentIndex() ? 1 : -1;
    auto *picture = new QLabel(stack);
    picture->setPixmap(leaving->grab());
    picture->setGeometry(leaving->geometry());
    TabControl->setCurrentIndex(index);
    QWidget *entering = TabControl->currentWidget();
    picture->show();
    picture->raise();

    auto *group = new QParallelAnimationGroup(this);
    auto *out = new QPropertyAnimation(picture, "pos", group);
    out->setDuration(250);
    out->setStartValue(home);
    out->setEndValue(home - QPoint(direction * stack->width(), 0));
    out->setEasingCurve(QEasingCurve::OutCubic);
    auto *in = new QPropertyAnimation(entering, "pos", group);
    in->setDuration(250);
    in->setStartValue(home + QPoint(direction * stack->width(), 0));
    in->setEndValue(home);
    in->setEasingCurve(QEasingCurve::OutCubic);
    FSlide = group;
    connect(group, &QAbstractAnimation::finished, this, [this, group, picture, entering, home] {
        entering->move(home);
        picture->deleteLater();
        if (FSlide == group)
            FSlide = nullptr;
        group->deleteLater();
    });
    group->start();
}

void TMainForm::TypeFrameNextStepButtonClick()
{
    TypeFrame->NextStepButtonClick();
    BuildStepPages();
    ConfigFrame->PrepareForModel();
    // The model changed even where no input did.
    FDocument->SetInputs(ConfigFrame->Inputs());
    NextTabAction->trigger();
}

void TMainForm::ConfigFramePreSetupButtonClick()
{
    ConfigFrame->PreSetupButtonClick();
    PreviousTabAction->trigger();
}

void TMainForm::ConfigFrameCaculateAllButtonClick()
{
    FCaculate->CaculateAllHtmlResult = false;
    ConfigFrame->CaculateAllButtonClick();
    FDocument->SetHasResult(FCaculate->CaculateAllHtmlResult);
    if (!FCaculate->CaculateAllHtmlResult)
        return;
    ResultFrame->SetReportVisible(false);
    ResultFrame->LoadReport(FCaculate->AllHtmlExportContent);
    NextTabAction->trigger();
    ResultFrame->SetReportVisible(true);
    ResultFrame->SetDataGraphsButtonShown(!FCaculate->IsCaculateResultError);
    ResultFrame->ShowRendering(FCaculate->PXPath);
    ResultFrame->ShowMargins();
    if (FOperatingWindow && FOperatingWindow->isVisible())
        FOperatingWindow->ShowSizing(*FCaculate);
}

void TMainForm::ResultFramePreSetupButtonClick()
{
    ResultFrame->PreSetupButtonClick();
    PreviousTabAction->trigger();
}

void TMainForm::ResultFrameDataGraphsButtonClick()
{
    DataGraphsFrame->SetChartVisible(false);
    NextTabAction->trigger();
    DataGraphsFrame->SetChartVisible(true);
    ResultFrame->DataGraphsButtonClick();
    DataGraphsFrame->GenerateGraphs();
}

void TMainForm::FindDriveButtonClick()
{
    if (!FFindDriveWindow) {
        FFindDriveWindow = new TFindDriveWindow(TypeFrame->Catalog(), this);
        ApplyInterfaceFont(FFindDriveWindow);
        connect(FFindDriveWindow, &TFindDriveWindow::ConfigurationChosen, this, &TMainForm::LandFoundConfiguration);
        // As wide as the table wants on a common screen, never beyond the screen.
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : geometry();
        FFindDriveWindow->resize(qMin(1260, screen.width() - 20), qMin(660, screen.height() - 60));
    }
    // The load case the parameter page holds; the search changes nothing there unless a
    // row is taken.
    if (!FFindDriveWindow->isVisible())
        FFindDriveWindow->ShowEntry(FDocument->Inputs().Entry);
    FFindDriveWindow->show();
    FFindDriveWindow->raise();
    FFindDriveWindow->activateWindow();
}

void TMainForm::LandFoundConfiguration(const TFindDriveWindow::TChoice &choice)
{
    // From the selection page, as the user goes: the path, "下一步", the inputs, "计算".
    ShowPage(0);
    TypeFrame->ChoosePath(choice.Path);
    if (TypeFrame->NextStepButton->isHidden())
        return;
    TypeFrameNextStepButtonClick();
    ConfigFrame->EnterLoadCase(choice.Entry, choice.DaoCheng, choice.JianSuBi);
    ConfigFrameCaculateAllButtonClick();
}

void TMainForm::ResultFrameOperatingWindowButtonClick()
{
    if (!FOperatingWindow) {
        FOperatingWindow = new TOperatingWindowDialog(this);
        ApplyInterfaceFont(FOperatingWindow);
        connect(FOperatingWindow, &TOperatingWindowDialog::MoveChosen, this, &TMainForm::LandMove);
        connect(FOperatingWindow, &TOperatingWindowDialog::SaveRequested, FSizingActions,
                &TSizingActions::AskAndSaveOperatingWindow);
        const QRect screen = this->screen() ? this->screen()->availableGeometry() : geometry();
        FOperatingWindow->resize(qMin(960, screen.width() - 40), qMin(640, screen.height() - 60));
    }
    FOperatingWindow->ShowSizing(*FCaculate);
    FOperatingWindow->show();
    FOperatingWindow->raise();
    FOperatingWindow->activateWindow();
}

void TMainForm::LandMove(double accel, double speed)
{
    // As the user goes: the two fields of the parameter page, then "计算".
    ShowStep(1);
    ConfigFrame->EnterMove(accel, speed);
    ConfigFrameCaculateAllButtonClick();
}

void TMainForm::DataGraphsFramePreSetupButtonClick()
{
    DataGraphsFrame->PreSetupButtonClick();
    ResultFrame->SetReportVisible(false);
    PreviousTabAction->trigger();
    ResultFrame->SetReportVisible(true);
}

// --- The sizing document -----------------------------------------------------------

void TMainForm::closeEvent(QCloseEvent *event)
{
    if (!FSizingActions->MayDropSizing()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TMainForm::UpdateCaption()
{
    const QString file = FDocument->FilePath();
    if (file.isEmpty()) {
        setWindowTitle(FBaseCaption);
        return;
    }
    const QString mark = FDocument->IsModified() ? QStringLiteral("*") : QString();
    setWindowTitle(QFileInfo(file).fileName() + mark + QStringLiteral(" - ") + FBaseCaption);
}

const TCatalog &TMainForm::Catalog() const
{
    return TypeFrame->Catalog();
}

bool TMainForm::CanShowSizing(const TSizing &sizing, QString &reason)
{
    BuildStepPages();
    return ConfigFrame->CanShowLoadCase(sizing, reason);
}

void TMainForm::ShowSizing(const TSizing &sizing)
{
    // The steps a user takes: the path on the selection page, "下一步", the inputs, "计算".
    BuildStepPages();
    TypeFrame->ChoosePath(sizing.Path);
    TypeFrame->NextStepButtonClick();
    ConfigFrame->PrepareForModel();
    ConfigFrame->ShowLoadCase(sizing);
    FDocument->SetInputs(ConfigFrame->Inputs());
    ShowStep(1);
    ConfigFrameCaculateAllButtonClick();
    FocusCurrentPage();
}

void TMainForm::ShowMessage(const QString &translatedText)
{
    if (TabControl->currentWidget() == TypeFrame) {
        TypeFrame->ShowNotice(translatedText);
        return;
    }
    // The later pages have no message line of their own: what is missing is entered on
    // the parameter page.
    ShowStep(1);
    ConfigFrame->ShowMessage(translatedText);
}

QByteArray TMainForm::ChartSvg()
{
    BuildStepPages();
    DataGraphsFrame->GenerateGraphs();
    return DataGraphsFrame->ChartSvg();
}

QImage TMainForm::ChartImage()
{
    BuildStepPages();
    return DataGraphsFrame->ChartImage();
}

// --- Languages ----------------------------------------------------------------------

void TMainForm::LoadLanguages()
{
    // Only the start language's table is read here; each other table is read when its
    // language is first chosen.
    ChooseBuiltInLanguage(DetectLanguageCode(FSystemLocale));

    LangLabel->show();
    LangComboBox->show();
    {
        const QSignalBlocker quiet(LangComboBox);
        LangComboBox->removeItem(4);
        LangComboBox->removeItem(3);
        for (int i = 3; i < int(std::size(LanguageChoices)); ++i)
            LangComboBox->addItem(QString::fromUtf8(LanguageChoices[i].item));
        LangComboBox->setCurrentIndex(-1);
    }
    const QString code = TLanguageStore::Instance().CurrentCode();
    int index = EnglishIndex;
    for (int i = 0; i < int(std::size(LanguageChoices)); ++i)
        if (code == QLatin1String(LanguageChoices[i].code))
            index = i;
    LangComboBox->setCurrentIndex(index); // runs LangComboBoxChange
}

void TMainForm::ChooseLanguageCode(const QString &code)
{
    int index = -1;
    for (int i = 0; i < int(std::size(LanguageChoices)); ++i)
        if (code == QLatin1String(LanguageChoices[i].code))
            index = i;
    LangComboBox->setCurrentIndex(index);
}

void TMainForm::LangComboBoxChange()
{
    const int index = LangComboBox->currentIndex();
    const bool listed = index >= 0 && index < int(std::size(LanguageChoices));
    const QString code = listed ? QString::fromLatin1(LanguageChoices[index].code) : QStringLiteral("en");
    const QString font = InterfaceFontForLanguage(code);

    // One update: nothing is redrawn until every part shows the new language.
    setUpdatesEnabled(false);
    TLanguageStore &store = TLanguageStore::Instance();
    const TLanguageTable *previous = store.ActiveTable();
    ChooseBuiltInLanguage(code);
    // The program's Qt Linguist texts and the toolkit's dialogs follow the tables.
    InterfaceTranslators::Choose(code);
    RetranslateCaptions(this, previous, store.ActiveTable());
    InterfaceFontName = font;
    ApplyInterfaceFont(this);
    FCaculate->TranslateSelf();
    TypeFrame->TranslateSelf();
    if (ConfigFrame) {
        ConfigFrame->TranslateSelf();
        ResultFrame->TranslateSelf();
        DataGraphsFrame->TranslateSelf();
    }
    if (FFindDriveWindow) {
        // A window of its own: it takes the new font before it measures its captions.
        FFindDriveWindow->TranslateSelf([this] { ApplyInterfaceFont(FFindDriveWindow); });
    }
    if (FOperatingWindow)
        FOperatingWindow->TranslateSelf();
    ApplyLanguageLayout();
    setUpdatesEnabled(true);
}

void TMainForm::ApplyLanguageLayout()
{
    const int index = LangComboBox->currentIndex();
    TypeFrame->ApplyLanguageLayout(index);
    if (ConfigFrame) {
        ConfigFrame->ApplyLanguageLayout(index);
        ResultFrame->ApplyLanguageLayout(index);
    }
}

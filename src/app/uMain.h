// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "app/uSizingActions.h"
#include "pages/uFindDriveWindow.h"

#include <QLocale>
#include <QMainWindow>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class QAction;
class QComboBox;
class QLabel;
class TCaculate;
class TConfigFrame;
class TDataGraphsFrame;
class TFindDriveWindow;
class TOperatingWindowDialog;
class TPictureBox;
class TRectangle;
class TResultFrame;
class TSizingDocument;
class TStepTabWidget;
class TTypeFrame;

// The main window: banner with the language selector, the four step pages, the status
// bar. It owns the one calculation record, moves the user between the steps and carries
// out a change of language over everything it shows.
class TMainForm : public QMainWindow, private TSizingHost
{
    Q_OBJECT

public:
    // Starts in the system's language with this process's command-line switches.
    explicit TMainForm(QWidget *parent = nullptr);
    // The system locale decides the start language; the arguments hold the switches.
    TMainForm(const QLocale &systemLocale, const QStringList &arguments, QWidget *parent = nullptr);
    ~TMainForm() override;

    static constexpr int OuterWidth = 1280;
    static constexpr int OuterHeight = 800;
    static constexpr int MinimumOuterWidth = 800;
    static constexpr int MinimumOuterHeight = 680;
    // Where the window opens, frame included, on a screen with this work area: 1280 × 800
    // centred, or on a smaller screen as large as the work area, wholly in it; never below
    // the minimum size.
    static QRect StartOuterGeometry(const QRect &workArea);

    TCaculate &Caculate() const { return *FCaculate; }
    bool EnableAnimation() const { return FEableAnimation; }
    void SetEnableAnimation(bool enable) { FEableAnimation = enable; }
    // Whether a sliding page change is still running.
    bool IsSliding() const;

    // Builds the parameter, result and chart pages if they are not there yet. A shown
    // window builds them right after its first frame; a page change needs them at once.
    void BuildStepPages();
    // Builds what the first frame does without: the step pages and the selection page's
    // hidden tiles. A shown window runs it right after its first frame.
    void BuildAfterFirstFrame();
    // Once the step pages are built, loads the report view's browser in the background and
    // brings it up while the user picks a model, so that the first report does not wait
    // for it. Set before the window is shown; tests leave it off.
    void PrepareReportViewAfterStart() { FPrepareReportView = true; }
    // Shows the window as the program starts: its step pages follow the first frame, and
    // the report view's browser comes up in the background after them.
    void ShowAtStart()
    {
        PrepareReportViewAfterStart();
        show();
    }

    // Shows a step at once, without sliding: opening a sizing file jumps there.
    void ShowStep(int index);
    // Chooses the interface language by its table code ("cn" … "rs", "en" for the source texts).
    void ChooseLanguageCode(const QString &code);
    // Opening, saving, PDF and print of the sizing.
    TSizingActions *SizingActions() const { return FSizingActions; }
    // The sizing the window stands for.
    TSizingDocument &SizingDocument() const { return *FDocument; }

    // Replaces the shell's opening of web addresses (tests).
    void SetUrlOpener(std::function<bool(const QUrl &)> opener) { FOpenUrl = std::move(opener); }

    // Layout.
    TRectangle *BannerRectangle = nullptr;
    TPictureBox *BannerImage = nullptr;
    TPictureBox *ProductImage = nullptr;
    QLabel *ContactLabelA = nullptr;
    QLabel *ContactLabel = nullptr;
    TPictureBox *QRcodeImage = nullptr;
    QLabel *LangLabel = nullptr;
    QComboBox *LangComboBox = nullptr;
    TRectangle *RectangleContent = nullptr;
    TStepTabWidget *TabControl = nullptr;
    TTypeFrame *TypeFrame = nullptr;
    TConfigFrame *ConfigFrame = nullptr;
    TResultFrame *ResultFrame = nullptr;
    TDataGraphsFrame *DataGraphsFrame = nullptr;
    TRectangle *StatusBar = nullptr;
    QLabel *CopyRightLabel = nullptr;
    QLabel *WebSitLabel = nullptr;
    QAction *NextTabAction = nullptr;
    QAction *PreviousTabAction = nullptr;

    // Event handlers.
    void LangComboBoxChange();
    void QRcodeImageClick();
    void WebSitLabelClick();
    void TypeFrameNextStepButtonClick();
    void ConfigFramePreSetupButtonClick();
    void ConfigFrameCaculateAllButtonClick();
    void ResultFramePreSetupButtonClick();
    void ResultFrameDataGraphsButtonClick();
    void DataGraphsFramePreSetupButtonClick();
    // The search by load case, from the selection page (its button and Ctrl+F).
    void FindDriveButtonClick();
    TFindDriveWindow *FindDriveWindow() const { return FFindDriveWindow; }
    // The operating window of the sizing, from the result page; null until first opened.
    void ResultFrameOperatingWindowButtonClick();
    TOperatingWindowDialog *OperatingWindow() const override { return FOperatingWindow; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void BuildLayout();
    QWidget *BuildBanner();
    QWidget *BuildStatusBar();
    void BindNavigation();
    void BindStepPageNavigation();
    void PrepareReportViewInBackground();
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void LoadLanguages();
    void ApplyLanguageLayout();
    void FitOuterSizeToFrame();
    QRect WorkArea() const; // the screen's area for windows
    void PlaceLanguageSelector();
    void ShowPage(int index);
    // A configuration chosen in the search goes the way the user would go by hand.
    void LandFoundConfiguration(const TFindDriveWindow::TChoice &choice);
    // A move chosen in the operating window is entered and sized as by hand.
    void LandMove(double accel, double speed);
    void BindSizingActions();
    // The caption names the sizing's file, marked while it has unsaved changes.
    void UpdateCaption();
    // The keyboard focus goes to the content of the page shown.
    void FocusCurrentPage();

    // What the sizing actions ask of the window.
    QWidget *HostWindow() override { return this; }
    TSizingDocument &Document() override { return *FDocument; }
    const TCatalog &Catalog() const override;
    const TCaculate &Record() const override { return *FCaculate; }
    bool CanShowSizing(const TSizing &sizing, QString &reason) override;
    void ShowSizing(const TSizing &sizing) override;
    void ShowMessage(const QString &translatedText) override;
    QByteArray ChartSvg() override;
    QImage ChartImage() override;

    // Created first and freed last: every page holds a reference to it.
    std::unique_ptr<TCaculate> FCaculate;
    bool FEableAnimation = false;
    QLocale FSystemLocale;
    QStringList FArguments;
    bool FShownOnce = false;
    QMargins FFittedFrame; // the window manager's frame the outer size was last fitted to
    bool FFrameBufferPopulated = false;
    bool FPrepareReportView = false;
    std::function<bool(const QUrl &)> FOpenUrl;
    QObject *FSlide = nullptr;                    // the running page slide, if any
    QWidget *FStepHolders[3] = {};                // the tabs of the parameter, result and chart pages
    TFindDriveWindow *FFindDriveWindow = nullptr; // made when first opened
    TOperatingWindowDialog *FOperatingWindow = nullptr;
    TSizingDocument *FDocument = nullptr;
    TSizingActions *FSizingActions = nullptr;
    QString FBaseCaption; // the program's name and version
};

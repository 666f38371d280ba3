// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The desktop program: process-wide settings, the main window, the message loop.

#include "app/uDesktopHelp.h"
#include "app/uHeadlessExport.h"
#include "app/uMain.h"
#include "app/uStartup.h"
#include "pages/uCommon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Answered before anything starts: no screen is needed for them.
    if (const std::optional<int> status = AnswerHelpOrVersion(argc, argv))
        return *status;
    const QStringList arguments = PrepareDesktopProcess(argc, argv);
    // The command line's PDF: made without a window, and without a screen if there is none.
    const bool exportPdf = IsHeadlessPdfExport(arguments);
    if (exportPdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (exportPdf) {
        InstallFontSubstitutes();
        return RunHeadlessPdfExport(arguments);
    }
    PrepareDesktopSession();
    TMainForm mainForm(QLocale::system(), arguments);
    mainForm.ShowAtStart();
    return application.exec();
}

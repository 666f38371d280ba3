// The desktop program: process-wide settings, the main window, the message loop.

#include "app/uMain.h"
#include "app/uStartup.h"
#include "common/uCommon.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    const QStringList arguments = PrepareDesktopProcess(argc, argv);
    QApplication application(argc, argv);
    // Desktops match the window to its menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VAREK_APP_ID));
    PrepareDesktopSession();
    InstallFontSubstitutes();

    TMainForm mainForm(QLocale::system(), arguments);
    mainForm.PrepareReportViewAfterStart();
    mainForm.show();
    return application.exec();
}

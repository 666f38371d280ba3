// The desktop program: process-wide settings, the main window, the message loop.

#include "app/uMain.h"
#include "common/uCommon.h"
#include "common/uDefVar.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char *argv[])
{
    // The report view's browser refuses to start as root inside its sandbox.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    SelectCanvas(HasCommandLineSwitch(arguments, QStringLiteral("-d2d")));

    InitProcessTexts();
    // The report view's browser is loaded with the first report, after the application
    // exists; it can share the toolkit's graphics contexts only if asked for now.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    InstallFontSubstitutes();

    TMainForm mainForm(QLocale::system(), arguments);
    mainForm.show();
    return application.exec();
}

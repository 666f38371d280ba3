#include "cli/CliApp.h"

#include "common/uDefVar.h"

TCliApp::TCliApp(std::ostream &out, std::ostream &err)
    : FOut(out)
    , FErr(err)
{
}

int TCliApp::Run(const QStringList &arguments)
{
    if (arguments.contains(QStringLiteral("--version"))) {
        FOut << ProductTitle.toStdString() << ' ' << ProgramVersion.toStdString() << '\n';
        return 0;
    }
    FErr << "usage: varek-sizer-cli models|size|recommend ... (see --help)\n";
    return 2;
}

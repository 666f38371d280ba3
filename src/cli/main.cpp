#include "cli/CliApp.h"

#include <QCoreApplication>
#include <QTranslator>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TCliApp cli(std::cout, std::cerr);
    // The messages of a bad sizing file come in the language the run prints in; only that
    // language's translations are loaded. "en" prints the source texts.
    QTranslator translator;
    cli.LanguageChosen = [&translator](const QString &code) {
        if (translator.load(QStringLiteral(":/i18n/varek_") + code))
            QCoreApplication::installTranslator(&translator);
    };
    return cli.Run(QCoreApplication::arguments());
}

#include "cli/CliApp.h"

#include <QCoreApplication>

#include <iostream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    TCliApp cli(std::cout, std::cerr);
    return cli.Run(QCoreApplication::arguments());
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CliApp.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// A standard descriptor the caller closed (">&-") stays taken, by /dev/null opened the
// other way round: a file the run opens never lands on it (an answer written into a
// report), and reading or writing it fails as it would on the closed descriptor.
void HoldClosedStandardDescriptors()
{
    for (int descriptor = 0; descriptor <= 2; ++descriptor) {
        if (::fcntl(descriptor, F_GETFD) >= 0 || errno != EBADF)
            continue;
        // The lowest free number is this one, since the lower ones are held.
        ::open("/dev/null", descriptor == 0 ? O_WRONLY : O_RDONLY);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    HoldClosedStandardDescriptors();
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

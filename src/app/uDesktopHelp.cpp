// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uDesktopHelp.h"

#include "common/VersionText.h"
#include "common/uDefVar.h"

#include <QString>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace {

QString HelpText()
{
    // %1 is filled with ProductTitle; everything else is fixed English text, the same whatever the
    // system language.
    return QStringLiteral("varek-sizer: the desktop program of %1, sizing electric cylinders and linear\n"
                          "modules.\n"
                          "\n"
                          "Usage: varek-sizer [-ani] [-d2d] [-debug] [FILE.vsz]\n"
                          "  or:  varek-sizer --export-pdf OUT.pdf FILE.vsz [--lang CODE]\n"
                          "  or:  varek-sizer --help | --version\n"
                          "\n"
                          "Options:\n"
                          "  -ani          slide the pages when changing between them\n"
                          "  -d2d          draw the chart with hardware-accelerated OpenGL\n"
                          "  -debug        fill the parameter page with test values\n"
                          "  FILE.vsz      a sizing file to open: its model is selected, its load case filled in\n"
                          "                and the calculation run\n"
                          "  --export-pdf OUT.pdf FILE.vsz\n"
                          "                write the report of the sizing, and the motion chart when every check\n"
                          "                passes, as PDF on A4 to OUT.pdf without a window, and end\n"
                          "  --lang CODE   with --export-pdf: the language of the PDF, cn, tw, eg (English),\n"
                          "                ru (Romanian), hu, ua or rs\n"
                          "\n"
                          "Exit status of --export-pdf: 0 the PDF was written, 1 the calculation refused the load\n"
                          "case, 2 the sizing file cannot be read, 3 the PDF could not be made or written (the\n"
                          "reason on stderr).\n")
        .arg(ProductTitle);
}

} // namespace

std::optional<int> AnswerHelpOrVersion(int argc, char *argv[])
{
    // Looks for an exact match among argv[1] to argv[argc-1], skipping the program name. An
    // abbreviation or a form like --help=x does not count, and the option may stand anywhere on
    // the line.
    const auto asked = [argc, argv](const char *option) {
        return std::any_of(argv + 1, argv + argc,
                           [option](const char *argument) { return !std::strcmp(argument, option); });
    };
    // --help is checked first, so a command line holding both options prints only the help.
    if (asked("--help")) {
        std::cout << HelpText().toStdString();
        // main returns this status at once, before PrepareDesktopProcess and before any
        // QApplication is made.
        return 0;
    }
    if (asked("--version")) {
        std::cout << VersionText(QStringLiteral("varek-sizer")).toStdString();
        return 0;
    }
    // With no answer, main goes on to prepare the process and then either open the window or
    // export the PDF.
    return std::nullopt;
}

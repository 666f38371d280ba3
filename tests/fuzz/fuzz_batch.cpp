// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The batch command on any input: JSON lines or CSV, answered line by line without a crash.

#include "cli/CliApp.h"

#include <QCoreApplication>

#include <cstdint>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static int argc = 1;
    static char name[] = "fuzz_batch";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    std::istringstream in(std::string(reinterpret_cast<const char *>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    TCliApp cli(out, err, in);
    cli.Run(
        {QStringLiteral("varek-sizer-cli"), QStringLiteral("batch"), QStringLiteral("--lang"), QStringLiteral("en")});
    return 0;
}

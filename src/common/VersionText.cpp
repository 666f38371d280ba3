// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/VersionText.h"

#include "common/uDefVar.h"

QString VersionText(const QString &programName)
{
    // Built with + rather than arg(), so a "%" in the name or version is copied as it stands.
    return programName + QLatin1Char(' ') + ProgramVersion + QStringLiteral(" (") + ProductTitle +
           QStringLiteral(")\n"
                          "Copyright (C) 2026 Varek\n"
                          "License GPLv3+: GNU GPL version 3 or later <https://www.gnu.org/licenses/gpl-3.0.html>.\n"
                          "This is free software: you are free to change and redistribute it.\n"
                          "There is NO WARRANTY, to the extent permitted by law.\n");
}

#pragma once

#include <QString>

// What both programs print for --version: the program, its version and the product, then the
// copyright and the licence.
QString VersionText(const QString &programName);

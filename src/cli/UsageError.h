// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "common/EchoedValue.h"

#include <QString>

#include <stdexcept>

// Bad usage of the command line: an unknown option, a model not in the catalog, a value
// that is not a number. Carries the one line the user sees; the program exits with 2.
class TUsageError : public std::runtime_error
{
public:
    explicit TUsageError(const QString &message)
        : std::runtime_error(message.toStdString())
        , FMessage(message)
    {
    }
    QString Message() const { return FMessage; }

private:
    QString FMessage;
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/CheckedOutput.h"

#include <cerrno>
#include <cstring>

TCheckedOutput::TCheckedOutput(std::ostream &stream)
    : FStream(stream)
{
}

// A stale errno from an earlier call would otherwise be reported as this write's reason.
void TCheckedOutput::Write(const char *data, qsizetype size)
{
    // errno is the reason only if this write set it.
    errno = 0;
    FStream.write(data, static_cast<std::streamsize>(size));
    Check();
}

void TCheckedOutput::Flush()
{
    errno = 0;
    FStream.flush();
    Check();
}

// Catches only TOutputFailure and turns it into false.
bool TCheckedOutput::TryWrite(const QByteArray &bytes) noexcept
{
    try {
        Write(bytes);
        Flush();
        return true;
    } catch (const TOutputFailure &) {
        return false;
    }
}

void TCheckedOutput::Check()
{
    // A good stream returns at once; a failed one with errno still 0 throws with an empty Reason.
    if (FStream)
        return;
    const int error = errno;
    throw TOutputFailure{error != 0 ? QString::fromLocal8Bit(std::strerror(error)) : QString()};
}

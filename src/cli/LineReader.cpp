// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "cli/LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

TLineReader::TLineReader(TSource source, std::function<void()> beforeWait)
    : FSource(std::move(source))
    , FBeforeWait(std::move(beforeWait))
    , FBuffer(std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(BufferBytes)))
{
}

TLineReader::TResult TLineReader::Next()
{
    while (true) {
        const char *data = FBuffer.get();
        // The search starts at FScanned, not FBegin, so bytes already found to hold no line break
        // are not searched again after each read; FEnd - FScanned may be zero.
        const auto *lineBreak = static_cast<const char *>(std::memchr(data + FScanned, '\n', FEnd - FScanned));
        if (lineBreak) {
            const qsizetype end = lineBreak - data;
            FLine = QByteArrayView(data + FBegin, end - FBegin);
            // Both marks move past the line break, so the next call starts with the following
            // line; FLine still points into the buffer and stays valid only until bytes are moved
            // or read.
            FBegin = FScanned = end + 1;
            ++FLineNumber;
            return TResult::Line;
        }
        FScanned = FEnd;
        // Counting the refused line keeps LineNumber pointing at it; the reading stops here, as no
        // line break has come within MaxLineBytes.
        if (FEnd - FBegin > MaxLineBytes) {
            FLineNumber += 1;
            return TResult::TooLong;
        }
        // FAtEnd is set only by a zero-byte read, so this runs on the pass after that read.
        if (FAtEnd) {
            if (FBegin == FEnd)
                return TResult::End;
            // The last line, without a line break.
            FLine = QByteArrayView(data + FBegin, FEnd - FBegin);
            FBegin = FScanned = FEnd;
            ++FLineNumber;
            return TResult::Line;
        }
        // The unfinished line moves to the front: the buffer's first block is the one in use.
        if (FBegin > 0) {
            // After this move FBegin is 0 and FEnd is at most MaxLineBytes.
            std::memmove(FBuffer.get(), FBuffer.get() + FBegin, static_cast<std::size_t>(FEnd - FBegin));
            FEnd -= FBegin;
            FScanned -= FBegin;
            FBegin = 0;
        }
        if (FBeforeWait)
            FBeforeWait();
        // Since FEnd is at most MaxLineBytes here, BufferBytes - FEnd is at least BlockBytes + 1,
        // so every read is offered a whole block.
        const qsizetype room = std::min<qsizetype>(BlockBytes, BufferBytes - FEnd);
        const qsizetype count = FSource(FBuffer.get() + FEnd, room, FError);
        // The source has put its reason in FError, which Error returns.
        if (count < 0)
            return TResult::Failed;
        if (count == 0)
            FAtEnd = true;
        FEnd += count;
    }
}

TLineReader::TSource DescriptorSource(int descriptor)
{
    return [descriptor](char *buffer, qsizetype size, QString &error) -> qsizetype {
        while (true) {
            // A read interrupted by a signal (EINTR) is tried again instead of being reported.
            const ssize_t count = ::read(descriptor, buffer, static_cast<std::size_t>(size));
            if (count >= 0)
                return count;
            if (errno == EINTR)
                continue;
            error = errno == EBADF ? QStringLiteral("it is closed") : QString::fromLocal8Bit(std::strerror(errno));
            return -1;
        }
    };
}

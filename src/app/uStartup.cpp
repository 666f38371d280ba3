// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uStartup.h"

#include "common/uDefVar.h"
#include "pages/uCommon.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <thread>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <sys/resource.h>
#endif

namespace {
// About the heap the main window holds at its first frame, with some room.
constexpr size_t WarmHeapBytes = size_t(12) << 20;

#if defined(__GLIBC__)
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23 // Linux 5.14
#endif

// Touches every page of [begin, end) without changing a byte: the pages are made
// present and writable by the kernel, then read once so that the machine maps them.
// Nothing waits for this work, so it runs at the lowest priority: on a busy machine the
// window's thread keeps its core and faults in its own pages rather than waiting for
// this thread's. A step at a time, so that the address-space lock that making pages
// present holds is never held long by a thread that may be kept waiting.
void TouchPages(char *begin, char *end)
{
    setpriority(PRIO_PROCESS, gettid(), 19); // on Linux, this thread alone
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    constexpr size_t StepBytes = size_t(256) << 10;
    for (char *step = begin; step < end; step += StepBytes) {
        char *const stepEnd = step + std::min(StepBytes, size_t(end - step));
        if (madvise(step, size_t(stepEnd - step), MADV_POPULATE_WRITE) != 0)
            return; // an older kernel: a read alone would map the zero page, no gain
        for (char *at = step; at < stepEnd; at += page)
            (void)__atomic_load_n(at, __ATOMIC_RELAXED);
    }
}
#endif

// Grows the heap by about what the window's first frame needs and has a helper thread
// touch it on the other core. Returns at once; does nothing where the platform cannot.
void WarmUpHeap()
{
#if defined(__GLIBC__)
    // The first touch of a fresh page costs several microseconds on a virtual machine,
    // and the first frame allocates some thousands of them on the main thread. Pictures
    // and their scaled copies come from the heap too, and freed memory stays there.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    auto *const top = static_cast<char *>(sbrk(0));
    // The heap grows once; the block stays as its free top. (Volatile: a compiler may
    // drop a malloc freed at once.)
    void *volatile block = malloc(WarmHeapBytes);
    free(block);
    auto *const end = static_cast<char *>(sbrk(0));
    if (top == reinterpret_cast<char *>(-1) || end <= top)
        return;
    // Page-aligned inside what was added; the trim threshold keeps it from shrinking.
    auto *const begin = reinterpret_cast<char *>((reinterpret_cast<uintptr_t>(top) + page - 1) & ~(page - 1));
    auto *const last = reinterpret_cast<char *>(reinterpret_cast<uintptr_t>(end) & ~(page - 1));
    if (last > begin)
        std::thread(TouchPages, begin, last).detach();
#endif
}
} // namespace

QStringList PrepareDesktopProcess(int argc, char *argv[])
{
    // The font configuration (some milliseconds of parsing) loads on the other core while
    // the toolkit starts; the toolkit then finds it loaded.
    std::thread([] { FcInit(); }).detach();

    // The report view's browser refuses to start as root inside its sandbox.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    SelectCanvas(HasCommandLineSwitch(arguments, QStringLiteral("-d2d")));

    InitProcessTexts();
    // The report view's browser is loaded with the first report, after the application
    // exists; it can share the toolkit's graphics contexts only if asked for now.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    return arguments;
}

void PrepareDesktopSession()
{
    // Desktops match the window to its menu entry, and so to its icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VAREK_APP_ID));
    // The accessibility bridge connects to the session bus with the first control. Where
    // there is no bus, the bus library forks this process to launch one, and every page
    // written before that fork faults once more when next written: connect before the
    // window and the heap it will use are made.
    (void)QDBusConnection::sessionBus().isConnected();
    WarmUpHeap();
    InstallFontSubstitutes();
}

void PopulateFrameBuffer(QWidget *window)
{
#if defined(__GLIBC__)
    // A frame buffer shared with the display server is fresh memory as well: some
    // thousand pages at 1280 × 800, each a fault when first written.
    QBackingStore *store = window->backingStore();
    QPaintDevice *device = store ? store->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    auto *const image = static_cast<QImage *>(device);
    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<uintptr_t>(image->bits());
    const uintptr_t begin = (first + page - 1) & ~(page - 1);
    const uintptr_t end = (first + uintptr_t(image->sizeInBytes())) & ~(page - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE);
#else
    Q_UNUSED(window);
#endif
}

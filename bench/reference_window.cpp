// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

// The start-up probe's reference: the least a window of this program's toolkit can do.
// A bare window of the main window's size with one Chinese label, linked against the same
// toolkit libraries as the program (widgets, charts, the session bus, fontconfig) and
// drawn in software, as the program draws at start. Its time to the first painted frame
// is the floor the program's own start is measured against.
//
//   reference_window    prints first_frame_at=… cpu_ms=… (monotonic milliseconds) the way
//                       probe_startup's child does, and quits

#include <QApplication>
#include <QChart>
#include <QDBusConnection>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <ctime>

namespace {
double NowMs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The first paint of any widget of the window, as probe_startup takes it.
class TFirstFrameWatch : public QObject
{
public:
    explicit TFirstFrameWatch(QWidget *window)
        : FWindow(window)
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!FSeen && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == FWindow) {
            FSeen = true;
            QTimer::singleShot(0, [] {
                std::printf("first_frame_at=%.3f cpu_ms=%.3f\n", NowMs(), NowMs(CLOCK_PROCESS_CPUTIME_ID));
                std::fflush(stdout);
                QApplication::quit();
            });
        }
        return false;
    }

private:
    QWidget *FWindow;
    bool FSeen = false;
};
} // namespace

int main(int argc, char *argv[])
{
    // No OpenGL, as the program starts without -d2d.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication application(argc, argv);
    // Linked and loaded like the program's; nothing of them is used before the first frame.
    (void)QChart::staticMetaObject.className();
    (void)QDBusConnection::sessionBus().isConnected();
    (void)FcGetVersion();

    QWidget window;
    window.resize(1280, 800);
    auto *label = new QLabel(QStringLiteral("① 选　　型"), &window);
    label->setFont(QFont(QStringLiteral("Noto Sans CJK SC")));
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    TFirstFrameWatch watch(&window);
    application.installEventFilter(&watch);
    window.show();
    return application.exec();
}

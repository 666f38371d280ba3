// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uCommon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cmath>

TDisabledPopupMenu::TDisabledPopupMenu(QObject *parent)
    : QObject(parent)
{
}

void TDisabledPopupMenu::AttachTo(QWidget *edit)
{
    if (!edit)
        return;
    // With DefaultContextMenu the widget receives QEvent::ContextMenu, which is the event the
    // filter below intercepts.
    edit->setContextMenuPolicy(Qt::DefaultContextMenu);
    // A single filter object can be installed on any number of edits.
    edit->installEventFilter(this);
}

void TDisabledPopupMenu::Popup(float, float) {}

bool TDisabledPopupMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true consumes the event, so the edit never opens its own menu; every other event
    // goes on unchanged.
    if (event->type() == QEvent::ContextMenu) {
        Popup(0, 0);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

double ScreenDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : 96.0;
}

int ScaleFontToScreen(double size, double screenDpi)
{
    // Worked example: a size of 12 at 120 dpi gives round(12) × 96 ÷ 120 = 9.6, which rounds to
    // 10. At 96 dpi the size stays 12.
    const double dpi = std::round(screenDpi);
    // A dpi that rounds to zero or below would divide by zero, so the size is only rounded.
    if (dpi <= 0)
        return static_cast<int>(std::round(size));
    return static_cast<int>(std::round(std::round(size) * 96.0 / dpi));
}

int ScaleFontToScreen(double size)
{
    return ScaleFontToScreen(size, ScreenDpi());
}

bool HasCommandLineSwitch(const QStringList &arguments, const QString &name)
{
    for (const QString &argument : arguments)
        if (argument.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool HasCommandLineSwitch(const QString &name)
{
    return HasCommandLineSwitch(QCoreApplication::arguments(), name);
}

namespace {
// Shared by SetHardwareCanvas and SelectCanvas, which write it, and HardwareCanvas, which reads
// it. It stays false until one of them is called.
bool HardwareCanvasSelected = false;
}

void SetHardwareCanvas(bool enabled)
{
    HardwareCanvasSelected = enabled;
}

void SelectCanvas(bool hardware)
{
    SetHardwareCanvas(hardware);
    // The hardware canvas leaves the environment untouched.
    if (hardware)
        return;
    // Each variable is written only when it is unset or empty, so a value already set in the
    // environment wins.
    if (qEnvironmentVariableIsEmpty("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
}

bool HardwareCanvas()
{
    return HardwareCanvasSelected;
}

void InstallFontSubstitutes()
{
    // Substitutions are process-wide, so they need to be installed before the named families are
    // first resolved.
    QFont::insertSubstitution(QStringLiteral("Microsoft YaHei"), QStringLiteral("Noto Sans CJK SC"));
    QFont::insertSubstitution(QStringLiteral("Microsoft JhengHei"), QStringLiteral("Noto Sans CJK TC"));
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
}

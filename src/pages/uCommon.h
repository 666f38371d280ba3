// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

// Small helpers shared by the pages: the disabled context menu of the numeric edits and
// the font scaling by the screen's pixels per inch.

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

// A context menu that never opens. Attached to an edit, it swallows the edit's own
// menu (cut, copy, paste); one instance may serve any number of edits.
class TDisabledPopupMenu : public QObject
{
    Q_OBJECT

public:
    explicit TDisabledPopupMenu(QObject *parent = nullptr);

    void AttachTo(QWidget *edit);
    // Asked to pop up at a screen position: does nothing.
    void Popup(float x, float y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

// The primary screen's horizontal (logical) pixels per inch; 96 without a screen.
double ScreenDpi();
// round(size) × 96 ÷ round(ScreenDpi), rounded to the nearest integer.
int ScaleFontToScreen(double size);
int ScaleFontToScreen(double size, double screenDpi);

// Whether the command line holds the switch: each argument compared as a whole,
// without regard to letter case ("-D2D" counts as "-d2d", "--debug" and "d2d" do not).
bool HasCommandLineSwitch(const QStringList &arguments, const QString &name);
// The same over this process's arguments.
bool HasCommandLineSwitch(const QString &name);

// The canvas, chosen by the entry point before the toolkit starts: software by default,
// hardware-accelerated (OpenGL, also for the charts' series) with "-d2d". The software
// canvas keeps the toolkit from bringing up OpenGL at start-up, which is most of its
// start time on a machine without a graphics driver; the report view then draws with
// its software back end. Settings already made in the environment are kept.
void SelectCanvas(bool hardware);
// The choice alone, without touching the environment (tests).
void SetHardwareCanvas(bool enabled);
bool HardwareCanvas();

// The Windows font families the interface and the reports name, mapped to the
// families of this system that stand in for them.
void InstallFontSubstitutes();

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs an action once, on the first moment the user has left the program alone for a
// while: no key, click, wheel or pointer move for `quietMs`. For work that holds the
// event loop for a moment and is best done when nobody is waiting for an answer. Deletes
// itself after the action.
class TWhenUserIdle : public QObject
{
public:
    static void Run(int quietMs, QObject *context, std::function<void()> action);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TWhenUserIdle(int quietMs, QObject *context, std::function<void()> action);

    QTimer FQuiet;
    std::function<void()> FAction;
};

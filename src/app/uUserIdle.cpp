// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uUserIdle.h"

#include <QCoreApplication>
#include <QEvent>

void TWhenUserIdle::Run(int quietMs, QObject *context, std::function<void()> action)
{
    // Owned by the context: gone with it, and the action with it.
    new TWhenUserIdle(quietMs, context, std::move(action));
}

TWhenUserIdle::TWhenUserIdle(int quietMs, QObject *context, std::function<void()> action)
    : QObject(context)
    , FAction(std::move(action))
{
    FQuiet.setSingleShot(true);
    FQuiet.setInterval(quietMs);
    connect(&FQuiet, &QTimer::timeout, this, [this] {
        QCoreApplication::instance()->removeEventFilter(this);
        FAction();
        deleteLater();
    });
    QCoreApplication::instance()->installEventFilter(this);
    FQuiet.start();
}

bool TWhenUserIdle::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        FQuiet.start(); // the user is at work: wait until they pause
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

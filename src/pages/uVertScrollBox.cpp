// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uVertScrollBox.h"

#include <QApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QEvent>
#include <QScrollBar>

#include <algorithm>

TVertScrollBox::TVertScrollBox(QWidget *parent)
    : QScrollArea(parent)
    , FContent(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWidgetResizable(false);
    // Let the column's own fill show through.
    viewport()->setAutoFillBackground(false);
    setWidget(FContent);
    FContent->setAutoFillBackground(false); // setWidget turns it on
    verticalScrollBar()->setSingleStep(20);
    // A slim bar that leaves the tiles their width.
    verticalScrollBar()->setStyleSheet(
        QStringLiteral("QScrollBar:vertical { width: 8px; background: transparent; margin: 2px 1px 2px 0; }"
                       "QScrollBar::handle:vertical { background: #C4C4C4; border-radius: 3px; min-height: 32px; }"
                       "QScrollBar::handle:vertical:hover { background: #A8A8A8; }"
                       "QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }"
                       "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: none; }"));
}

void TVertScrollBox::Arrange()
{
    QList<QWidget *> shown;
    for (QObject *child : FContent->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && !w->isHidden() && !w->isWindow())
            shown.append(w);
    }
    // Stable: equal positions keep their creation order.
    std::stable_sort(shown.begin(), shown.end(), [](const QWidget *a, const QWidget *b) { return a->y() < b->y(); });
    const int width = viewport()->width();
    int y = 0;
    for (QWidget *w : shown) {
        w->setGeometry(0, y, width, w->height());
        y += w->height();
    }
    FContent->resize(width, y);
}

bool TVertScrollBox::viewportEvent(QEvent *event)
{
    // The width changes with the window and when the scroll bar comes or goes.
    if (event->type() == QEvent::Resize && FContent->width() != viewport()->width())
        Arrange();
    return QScrollArea::viewportEvent(event);
}

void TVertScrollBox::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // Content that moves under a resting pointer gets no enter or leave events: the control
    // that scrolled away would keep its hover look and the one now under the pointer would
    // get none. Both are told, as a move of the pointer would tell them.
    const QPoint cursor = QCursor::pos();
    const QWidget *top = QApplication::widgetAt(cursor);
    const bool overView = top && (top == viewport() || viewport()->isAncestorOf(top));
    for (QObject *child : FContent->children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isHidden())
            continue;
        const QPoint local = control->mapFromGlobal(cursor);
        const bool under = overView && control->rect().contains(local);
        if (under == control->underMouse())
            continue;
        control->setAttribute(Qt::WA_UnderMouse, under);
        if (under) {
            QEnterEvent enter(local, control->window()->mapFromGlobal(cursor), cursor);
            QApplication::sendEvent(control, &enter);
        } else {
            QEvent leave(QEvent::Leave);
            QApplication::sendEvent(control, &leave);
        }
    }
}

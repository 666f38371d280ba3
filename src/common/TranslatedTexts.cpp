// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "common/TranslatedTexts.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QThread>

namespace {

// The languages the program has been in, counted: a new application, and every translator
// installed in it or removed, which sends it a LanguageChange.
int GLanguageGeneration = 0;

// Sees the application's events first, as its event filter.
class TLanguageChangeCounter : public QObject
{
protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::LanguageChange)
            ++GLanguageGeneration;
        return QObject::eventFilter(watched, event);
    }
};

// True on the running application's thread, where its language changes are counted from
// the first question on; false on any other thread and without an application.
bool LanguageChangesCounted()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return false;
    static QPointer<TLanguageChangeCounter> counter; // deleted with its application
    if (!counter) {
        counter = new TLanguageChangeCounter;
        counter->setParent(application);
        application->installEventFilter(counter);
        ++GLanguageGeneration;
    }
    return true;
}

} // namespace

QString TTranslatedTexts::Translate(const char *source)
{
    if (!LanguageChangesCounted())
        return QCoreApplication::translate(FContext, source);
    if (FGeneration != GLanguageGeneration) {
        FTexts.clear();
        FGeneration = GLanguageGeneration;
    }
    auto known = FTexts.constFind(source);
    if (known == FTexts.cend())
        known = FTexts.insert(source, QCoreApplication::translate(FContext, source));
    return *known;
}

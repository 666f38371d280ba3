// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "app/uCaptionTranslator.h"

#include "common/LanguageTable.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QWidget>

namespace {
class TCaptionMapper
{
public:
    // Either table may be null, and Map then skips that half of the lookup.
    TCaptionMapper(const TLanguageTable *previous, const TLanguageTable *next)
        : FPrevious(previous)
        , FNext(next)
    {
    }

    // The text in the next language, from the text shown in the previous one.
    QString Map(const QString &shown) const
    {
        if (shown.isEmpty())
            return shown;
        // The shown text is looked up backwards in the previous table; if it is found, its key
        // becomes the source, and otherwise the shown text itself is the source. The next table
        // then gives the source's value. When the next table has no value, the source is returned,
        // so a text shown as the previous value of key K comes out as K.
        QString source = shown;
        bool found = false;
        if (FPrevious) {
            const QString key = FPrevious->KeyOf(shown, &found);
            if (found)
                source = key;
        }
        if (FNext) {
            const QString value = FNext->Value(source, &found);
            if (found)
                return value;
        }
        return source;
    }

private:
    const TLanguageTable *FPrevious;
    const TLanguageTable *FNext;
};

void RetranslateWidget(QWidget *widget, const TCaptionMapper &mapper)
{
    // The property stops only this widget; its children are still visited, because
    // RetranslateCaptions walks every descendant itself.
    if (widget->property(KeepTextProperty).toBool())
        return;
    // Each setter runs only when the mapped text differs, so a control whose text maps to itself
    // is not touched.
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        const QString text = mapper.Map(label->text());
        if (text != label->text())
            label->setText(text);
    } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        const QString text = mapper.Map(button->text());
        if (text != button->text())
            button->setText(text);
    } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        const QString text = mapper.Map(group->title());
        if (text != group->title())
            group->setTitle(text);
    } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            const QString text = mapper.Map(tabs->tabText(i));
            if (text != tabs->tabText(i))
                tabs->setTabText(i, text);
        }
    } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // Its item texts are left unchanged, like those of the other editable controls.
        if (combo->isEditable())
            return;
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = mapper.Map(combo->itemText(i));
            if (text != combo->itemText(i))
                combo->setItemText(i, text);
        }
    }
}
} // namespace

void RetranslateCaptions(QWidget *root, const TLanguageTable *previous, const TLanguageTable *next)
{
    // Nothing can be mapped without a root or when neither table is given.
    if (!root || (!previous && !next))
        return;
    const TCaptionMapper mapper(previous, next);
    RetranslateWidget(root, mapper);
    // findChildren searches recursively, so each descendant is visited once, after the root
    // itself.
    const QList<QWidget *> widgets = root->findChildren<QWidget *>();
    for (QWidget *widget : widgets)
        RetranslateWidget(widget, mapper);
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>

class QWidget;

// What the export asks of a save dialog.
struct TSaveFileRequest
{
    QString SuggestedName; // without folder
    QString NameFilter;    // file types, e.g. "Word(*.doc)", several joined by ";;"
    QString DefaultSuffix; // added when the user types a name without one
    // An option shown as a check box in the dialog when set: its text, and where its state
    // is read from and, when the user accepts, written back.
    QString OptionText = {};
    bool *Option = nullptr;
};

// The dialogs a page opens. The desktop program shows the toolkit's own; tests put
// scripted answers in their place.
class TUserDialogs
{
public:
    virtual ~TUserDialogs() = default;

    // The file the user chose to save to (the dialog confirms overwriting an existing
    // one), or the empty text when the user cancelled.
    virtual QString AskSaveFileName(QWidget *parent, const TSaveFileRequest &request) = 0;
    // An information message box with an already translated text.
    virtual void ShowInformation(QWidget *parent, const QString &text) = 0;
    // A warning message box with an already translated text: something the user asked for
    // could not be done.
    virtual void ShowWarning(QWidget *parent, const QString &text) { ShowInformation(parent, text); }

    // Unsaved changes of the named file: save them, discard them, or cancel what was about
    // to drop them.
    enum class TChangesAnswer { Save, Discard, Cancel };
    virtual TChangesAnswer AskSaveChanges(QWidget *parent, const QString &fileName)
    {
        Q_UNUSED(parent)
        Q_UNUSED(fileName)
        return TChangesAnswer::Cancel;
    }

    // The existing file the user chose to open, or the empty text when the user cancelled.
    virtual QString AskOpenFileName(QWidget *parent, const QString &nameFilter)
    {
        Q_UNUSED(parent)
        Q_UNUSED(nameFilter)
        return {};
    }
};

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "pages/uUserDialogs.h"

#include <QCoreApplication>

// The toolkit's file dialogs and message boxes.
class TQtUserDialogs : public TUserDialogs
{
    // Gives this class tr() without making it a QObject, so the save-changes question is
    // translated under the context named TQtUserDialogs.
    Q_DECLARE_TR_FUNCTIONS(TQtUserDialogs)

public:
    // Returns an empty string when the user cancels; any save option in the request is written
    // back only on acceptance.
    QString AskSaveFileName(QWidget *parent, const TSaveFileRequest &request) override;
    void ShowInformation(QWidget *parent, const QString &text) override;
    QString AskOpenFileName(QWidget *parent, const QString &nameFilter) override;
    void ShowWarning(QWidget *parent, const QString &text) override;
    TChangesAnswer AskSaveChanges(QWidget *parent, const QString &fileName) override;
};

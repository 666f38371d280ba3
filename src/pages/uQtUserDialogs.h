// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include "pages/uUserDialogs.h"

// The toolkit's save dialog and message box.
class TQtUserDialogs : public TUserDialogs
{
public:
    QString AskSaveFileName(QWidget *parent, const TSaveFileRequest &request) override;
    void ShowInformation(QWidget *parent, const QString &text) override;
    QString AskOpenFileName(QWidget *parent, const QString &nameFilter) override;
};

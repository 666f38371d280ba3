// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// One numeric input row of the parameter page: caption, edit, unit.
//
// The row lets only an unsigned decimal number reach the edit's stored text: whatever
// the user commits (Enter, or leaving the field) and whatever the program assigns passes
// the commit filter. While the user is still typing, the edit holds the text as typed.
// The first click after the edit received the focus selects the whole text, ready to be
// overtyped. The row has no value of its own; the page reads and converts the text.
class TLabelEditFrame : public QWidget
{
    Q_OBJECT

public:
    explicit TLabelEditFrame(QWidget *parent = nullptr);

    QLabel *CaptionLabel = nullptr;
    QLineEdit *Edit = nullptr;
    QLabel *UnitLabel = nullptr;

    // The least width of the edit, and the least where a narrow page packs its rows.
    static constexpr int EditMinimumWidth = 60;
    static constexpr int PackedEditMinimumWidth = 48;

    // The stored text made of a proposed one: the first run of digits with at most one
    // decimal point, without what precedes it ("-20" → "20", "12a3" → "12"). The first
    // full stop or comma is the decimal point and is stored as a full stop: users of
    // regional settings that write decimals with a comma type "3,5", meaning 3.5.
    static QString CommitFilter(const QString &proposed);
    // Passes the text as typed through the filter, as leaving the field does.
    void CommitText();

    QSize sizeHint() const override { return {194, 40}; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void EditValidating(QString &text);
    void EditCanFocus();
    void EditClick();
    void EditTextChanged();

    bool FIsGoSelectAll = false;
};

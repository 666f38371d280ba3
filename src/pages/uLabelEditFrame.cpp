// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uLabelEditFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
constexpr int TextPixelSize = 13;

// Both the full stop and the comma count as a decimal point.
bool IsDecimalPoint(QChar c)
{
    return c == QLatin1Char('.') || c == QLatin1Char(',');
}

// Digits, either decimal point and three control codes pass. Anything else ends the stored run.
bool IsAcceptedCharacter(QChar c)
{
    const char16_t code = c.unicode();
    return (code >= u'0' && code <= u'9') || IsDecimalPoint(c) || code == 0x0008 || code == 0x000D || code == 0x007F;
}

// Code points up to 0x20, the space included, are trimmed from both ends of the stored text.
bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 0x0020;
}

QLabel *MakeLabel(const QString &text, Qt::Alignment alignment, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setWordWrap(false);
    QFont font = label->font();
    font.setPixelSize(TextPixelSize);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: #6B6B6B;"));
    return label;
}
} // namespace

TLabelEditFrame::TLabelEditFrame(QWidget *parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A fixed 40-pixel height, matching sizeHint.
    setFixedHeight(40);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 4, 0, 4);
    layout->setSpacing(0);

    CaptionLabel = MakeLabel(QStringLiteral("Label"), Qt::AlignRight, this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setFixedWidth(49);

    Edit = new QLineEdit(this);
    Edit->setObjectName(QStringLiteral("Edit"));
    Edit->setPlaceholderText(QStringLiteral("请输入数字"));
    QFont editFont = Edit->font();
    editFont.setPixelSize(TextPixelSize);
    Edit->setFont(editFont);
    // A page that packs its rows may lower this to PackedEditMinimumWidth.
    Edit->setMinimumWidth(EditMinimumWidth);

    UnitLabel = MakeLabel(QStringLiteral("UnitLabel"), Qt::AlignLeft, this);
    UnitLabel->setObjectName(QStringLiteral("UnitLabel"));
    UnitLabel->setFixedWidth(54);

    layout->addWidget(CaptionLabel);
    layout->addSpacing(10);
    // Stretch 1 gives the edit all the width beyond the fixed parts: 49 + 10 + 3 + 54 = 116
    // pixels.
    layout->addWidget(Edit, 1);
    layout->addSpacing(3);
    layout->addWidget(UnitLabel);

    // The filter handles focus, keys and clicks; textChanged catches text the program assigns.
    Edit->installEventFilter(this);
    connect(Edit, &QLineEdit::textChanged, this, &TLabelEditFrame::EditTextChanged);
}

QString TLabelEditFrame::CommitFilter(const QString &proposed)
{
    // firstPoint is the index of the first decimal point, or the size when there is none.
    qsizetype firstPoint = 0;
    while (firstPoint < proposed.size() && !IsDecimalPoint(proposed.at(firstPoint)))
        ++firstPoint;
    auto rejected = [&](qsizetype i) {
        const QChar c = proposed.at(i);
        if (!IsAcceptedCharacter(c))
            return true;
        return IsDecimalPoint(c) && i != firstPoint;
    };

    // begin skips leading rejected and blank characters, end runs to the next rejected one, and
    // blanks are trimmed off the end. Example: " 3,5 " gives begin 1 and end 4, so "3,5" becomes
    // "3.5". "1.2.3" stops at the second point and gives "1.2".
    qsizetype begin = 0;
    while (begin < proposed.size() && (rejected(begin) || IsBlankOrControl(proposed.at(begin))))
        ++begin;
    qsizetype end = begin;
    while (end < proposed.size() && !rejected(end))
        ++end;
    while (end > begin && IsBlankOrControl(proposed.at(end - 1)))
        --end;
    QString stored = proposed.mid(begin, end - begin);
    // Only the first point survives, so at most one comma is replaced.
    stored.replace(QLatin1Char(','), QLatin1Char('.'));
    return stored;
}

void TLabelEditFrame::EditValidating(QString &text)
{
    text = CommitFilter(text);
}

void TLabelEditFrame::EditCanFocus()
{
    // Armed on focus in. The next left click inside the edit selects all and disarms it, so later
    // clicks place the cursor.
    FIsGoSelectAll = true;
}

void TLabelEditFrame::EditClick()
{
    if (!FIsGoSelectAll)
        return;
    Edit->selectAll();
    FIsGoSelectAll = false;
}

void TLabelEditFrame::CommitText()
{
    QString text = Edit->text();
    EditValidating(text);
    // setText clears the modified flag and emits textChanged, so CommitText runs again. The filter
    // leaves its own output unchanged, so that second pass sets nothing.
    if (text != Edit->text())
        Edit->setText(text);
}

void TLabelEditFrame::EditTextChanged()
{
    // A text the program assigns is stored at once, so it passes the filter at once;
    // typed text (the edit reports it as modified) waits for its commit.
    if (!Edit->isModified())
        CommitText();
}

bool TLabelEditFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit) {
        switch (event->type()) {
        case QEvent::FocusIn:
            EditCanFocus();
            break;
        case QEvent::FocusOut:
            CommitText();
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent *>(event)->key();
            // Enter on the main keys and on the keypad both commit; the key still reaches the
            // edit.
            if (key == Qt::Key_Return || key == Qt::Key_Enter)
                CommitText();
            break;
        }
        case QEvent::MouseButtonRelease:
            // Only a left release inside the edit counts as the click that selects all.
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
                Edit->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
                EditClick();
            break;
        default:
            break;
        }
    }
    // The base result lets every event through to the edit.
    return QWidget::eventFilter(watched, event);
}

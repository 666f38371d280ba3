// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uPageParts.h"

#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Sets the colour through the palette's WindowText role, which labels use for their text.
void SetTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// Replaces the size and weight of the widget's own font and keeps its family.
void SetTextPixelSize(QWidget *widget, int pixelSize, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    widget->setFont(font);
}

// The width is fixed and the height stretches to the row. NoFocus means a click leaves keyboard
// focus where it was.
QPushButton *MakeToolButton(const QString &text, int width, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setFixedWidth(width);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    SetTextPixelSize(button, 16, true);
    return button;
}

void FitToolButtonWidth(QPushButton *button, int minimum)
{
    // Widens the button to its text plus 24 pixels of padding, never below the minimum. Text 90
    // pixels wide gives max(100, 114) = 114.
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + 24;
    button->setFixedWidth(qMax(minimum, needed));
}

void SetFittingWidth(QLabel *label, int width)
{
    // The same fit for a label with 6 pixels of slack. The width passed in acts as the minimum.
    const int needed = label->fontMetrics().horizontalAdvance(label->text()) + 6;
    label->setFixedWidth(qMax(width, needed));
}

QLabel *MakeHeaderBar(const QString &text, QWidget *parent)
{
    auto *header = new QLabel(text, parent);
    header->setFixedHeight(33);
    header->setAlignment(Qt::AlignCenter);
    SetTextPixelSize(header, 16);
    header->setStyleSheet(QStringLiteral("QLabel { background: #F0F0F0; color: #6B6B6B; }"));
    return header;
}

QGroupBox *MakeGroupBox(const QString &title, QWidget *parent)
{
    auto *group = new QGroupBox(title, parent);
    SetTextPixelSize(group, RowTextPixelSize);
    // The 10-pixel top margin makes room for the title, which sits on the border's top-left edge.
    group->setStyleSheet(QStringLiteral(
        "QGroupBox { color: #6B6B6B; border: 1px solid #D7D7D7; border-radius: 3px; margin-top: 10px; }"
        "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 10px; padding: 0 4px; }"));
    return group;
}

// Gives the page a white background and a margin-free vertical layout for its parts.
QVBoxLayout *MakePageLayout(QWidget *page)
{
    page->setAutoFillBackground(true);
    QPalette background = page->palette();
    background.setColor(QPalette::Window, Qt::white);
    page->setPalette(background);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    return layout;
}

QWidget *AddPageBody(QWidget *page, QVBoxLayout *pageLayout)
{
    auto *body = new QWidget(page);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The body takes all the height left over in the page.
    pageLayout->addWidget(body, 1);
    return body;
}

void AddHalves(QWidget *body, QWidget *left, QWidget *right)
{
    // This assumes the body came from AddPageBody, whose layout is a QHBoxLayout.
    auto *bodyLayout = static_cast<QHBoxLayout *>(body->layout());
    bodyLayout->addWidget(left);
    bodyLayout->addWidget(MakeCenterDivider(body));
    // The left half keeps its own size. The right half, with stretch 1, takes the rest of the
    // width.
    bodyLayout->addWidget(right, 1);
}

QWidget *MakeCenterDivider(QWidget *parent)
{
    auto *divider = new QWidget(parent);
    divider->setFixedWidth(2);
    divider->setAttribute(Qt::WA_StyledBackground, true);
    // The vertical gradient fades from white to grey in the middle and back to white.
    divider->setStyleSheet(QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 white,"
                                          " stop:0.475 #BABABA, stop:1 white);"));
    return divider;
}

QFrame *MakeHorizontalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    line->setStyleSheet(QStringLiteral("background: #DFDFDF; border: none;"));
    return line;
}

QFrame *MakeVerticalLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedWidth(1);
    line->setStyleSheet(QStringLiteral("background: #C7C7C7; border: none;"));
    return line;
}

int LanguageLayoutColumn(int languageIndex)
{
    // Indexes 2, 3 and 4 map to columns 1 to 3, both 5 and 6 map to 4, and every other index maps
    // to 0.
    switch (languageIndex) {
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    case 5:
    case 6:
        return 4;
    default:
        return 0;
    }
}

void NameAfterCaption(QWidget *input, const QLabel *caption)
{
    QString name = caption->text().trimmed();
    // Trailing ASCII colons and full-width colons are stripped in a loop, so a caption such as
    // "Mass：" gives the accessible name "Mass".
    while (name.endsWith(QLatin1Char(':')) || name.endsWith(QChar(0xFF1A)))
        name.chop(1);
    input->setAccessibleName(name.trimmed());
}

void LayOutNow(QWidget *window)
{
    // Children come after their parents in the list: backwards, each layout finds the sizes
    // its children ask for already settled.
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    // The window goes first in the list, so the backward walk activates its layout last.
    widgets.prepend(window);
    for (auto widget = widgets.crbegin(); widget != widgets.crend(); ++widget)
        if (QLayout *layout = (*widget)->layout(); layout && (*widget)->isVisible())
            layout->activate();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uItemFrame.h"

#include "catalog/Catalog.h"
#include "common/ResourceRegistry.h"
#include "common/uDefVar.h"
#include "pages/uCheckPanel.h"
#include "pages/uFitLabel.h"
#include "pages/uPageParts.h"
#include "pages/uPictureBox.h"
#include "pages/uRectangle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include <stdexcept>

namespace {
// In pixels: the gap kept inside the tile around picture and caption, the caption's nominal
// height, and its gap above the inner bottom edge.
constexpr int InnerMargin = 5;
constexpr int CaptionHeight = 17;
constexpr int CaptionBottomMargin = 3;
// Length of each hover fade, in milliseconds.
constexpr int FadeMs = 200;
const QColor HoverFill(0xE0, 0xE0, 0xE0);

// Runs before the QWidget base is built, so a null owner throws instead of producing a parentless
// tile.
QWidget *RequireOwner(QWidget *owner)
{
    if (!owner)
        throw std::invalid_argument("AOwner can not be nil");
    return owner;
}
} // namespace

TItemFrame::TItemFrame(QWidget *owner, TParts parts)
    : QWidget(RequireOwner(owner))
    , FOwner(owner)
    , FGroupName(QStringLiteral("default"))
    , FPictureName(QStringLiteral("imgisgone")) // the placeholder until the owner gives one
{
    resize(DefaultWidth, DefaultHeight);
    setCursor(Qt::PointingHandCursor);
    // Mouse tracking delivers move events with no button held, which FrameMouseMove uses to bring
    // back the highlight.
    setMouseTracking(true);
    // With TParts::WhenShown nothing is built here. setVisible(true) calls MakeParts later, and
    // that caption gets no look of its own.
    if (parts == TParts::Now) {
        MakeParts();
        SetCaptionLook(CaptionLabel);
    }
}

// Sets a 14-pixel font and grey text on the widget given. Applied to a container, its children
// without a font of their own take it.
void TItemFrame::SetCaptionLook(QWidget *widget)
{
    QFont font = widget->font();
    font.setPixelSize(14);
    widget->setFont(font);
    SetTextColour(widget, TextGrey);
}

void TItemFrame::MakeParts()
{
    // A non-null CaptionLabel marks the parts as made, so every later call returns here.
    if (HasParts())
        return;
    // Made first, the highlight lies beneath the caption, picture and mark created after it.
    HoverRectangle = new TRectangle(this, HoverFill);
    HoverRectangle->setAttribute(Qt::WA_TransparentForMouseEvents);
    HoverRectangle->hide();

    // A long caption in a narrow column takes a smaller font rather than being cut.
    CaptionLabel = new TFitLabel(FCaption.isEmpty() ? QStringLiteral("名称") : TranslateText(FCaption), this);
    CaptionLabel->setObjectName(QStringLiteral("CaptionLabel"));
    CaptionLabel->setAlignment(Qt::AlignCenter);
    CaptionLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The tile watches the label's font changes so the caption's height is laid out again.
    CaptionLabel->installEventFilter(this);

    ItemImage = new TPictureBox(this);
    ItemImage->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A picture that cannot be loaded clears FPictureName, so PictureName reports none.
    if (!ItemImage->LoadPicture(FPictureName))
        FPictureName.clear();

    CheckPanel = new TCheckPanel(this);
    // The mark follows FChecked, which may have been set before the parts existed.
    CheckPanel->setVisible(FChecked);
    if (FCaption == NoInputCaption)
        CheckPanel->SetOpacity(0);
    LayoutParts();
}

void TItemFrame::setVisible(bool visible)
{
    // The parts are made before the base shows the tile, so they are laid out for its first paint.
    if (visible)
        MakeParts();
    QWidget::setVisible(visible);
}

TItemFrame::~TItemFrame() = default;

void TItemFrame::SetChecked(bool checked)
{
    FChecked = checked;
    // Only checking touches the siblings; unchecking changes this tile alone.
    if (checked)
        UncheckSiblings();
    if (CheckPanel)
        CheckPanel->setVisible(FChecked);
}

void TItemFrame::SetCaption(const QString &caption)
{
    FCaption = caption;
    if (!HasParts())
        return; // the parts take the caption when they are made
    CaptionLabel->setText(TranslateText(caption));
    // A level without a choice is chosen by the page, never by the user: no mark.
    if (caption == NoInputCaption)
        CheckPanel->SetOpacity(0);
}

bool TItemFrame::LoadPicture(const QString &name)
{
    // With a picture box, the box decides. Without one, the name is only checked against the
    // registry, and MakeParts loads it later. On failure the old name stays.
    if (ItemImage) {
        if (!ItemImage->LoadPicture(name))
            return false;
    } else if (name.isEmpty() || !TResourceRegistry::Instance().Contains(name)) {
        return false;
    }
    FPictureName = name;
    return true;
}

void TItemFrame::UncheckSiblings()
{
    // findChildren searches the owner's whole subtree. The FOwner test keeps tiles of other owners
    // nested inside it out of the group.
    const QList<TItemFrame *> tiles = FOwner->findChildren<TItemFrame *>();
    for (TItemFrame *tile : tiles)
        if (tile != this && tile->FOwner == FOwner && tile->FGroupName == FGroupName && tile->FChecked)
            tile->SetChecked(false);
}

void TItemFrame::DoImgClick()
{
    if (FOnImgClick)
        FOnImgClick(this);
}

void TItemFrame::FrameClick()
{
    // The tile is checked before the handler runs, so the handler sees it checked and its siblings
    // cleared.
    SetChecked(true);
    DoImgClick();
}

void TItemFrame::MakeFadeAnimations()
{
    // Made with the first hover: most of the hundreds of tiles are never pointed at.
    if (FloatAnimation1)
        return;
    // Both animations drive the highlight's Opacity property and are parented to the tile. The
    // fade in runs from 0.5 to 1.0 over 200 ms.
    FloatAnimation1 = new QPropertyAnimation(HoverRectangle, "Opacity", this);
    FloatAnimation1->setStartValue(0.5);
    FloatAnimation1->setEndValue(1.0);
    FloatAnimation1->setDuration(FadeMs);
    // The fade out has no fixed start: FrameMouseLeave sets it from the opacity reached, so it
    // starts where the fade in stopped.
    FloatAnimation2 = new QPropertyAnimation(HoverRectangle, "Opacity", this);
    FloatAnimation2->setEndValue(0.5);
    FloatAnimation2->setDuration(FadeMs);
    // Hiding at the end of the fade out lets ShowHover see the highlight hidden and fade it in
    // again.
    connect(FloatAnimation2, &QPropertyAnimation::finished, this, &TItemFrame::FloatAnimation2Finish);
}

void TItemFrame::ShowHover()
{
    MakeParts();
    // A highlight already shown, or still fading out, is not restarted, so repeated move events
    // leave it alone.
    if (!HoverRectangle->isHidden())
        return;
    MakeFadeAnimations();
    HoverRectangle->SetOpacity(0.5);
    HoverRectangle->show();
    FloatAnimation1->start();
}

void TItemFrame::FrameMouseEnter()
{
    ShowHover();
}

void TItemFrame::FrameMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    // Only a plain move, with no button or modifier held, brings the highlight back.
    if (buttons == Qt::NoButton && modifiers == Qt::NoModifier)
        ShowHover();
}

void TItemFrame::FrameMouseLeave()
{
    if (!HasParts())
        return;
    MakeFadeAnimations();
    FloatAnimation1->stop();
    // Example: leaving at opacity 0.75 fades from 0.75 to 0.5 over the full 200 ms, then hides.
    FloatAnimation2->setStartValue(HoverRectangle->Opacity());
    FloatAnimation2->start();
}

void TItemFrame::FloatAnimation2Finish()
{
    HoverRectangle->hide();
}

void TItemFrame::resizeEvent(QResizeEvent *)
{
    LayoutParts();
}

bool TItemFrame::eventFilter(QObject *watched, QEvent *event)
{
    // The caption's line height follows the interface font.
    if (watched == CaptionLabel && event->type() == QEvent::FontChange)
        LayoutParts();
    return QWidget::eventFilter(watched, event);
}

void TItemFrame::LayoutParts()
{
    if (!HasParts())
        return;
    // For a 170×106 tile: inner spans 5..164 by 5..100. A 17-pixel caption gives captionTop
    // 101-3-17 = 81, the caption 160×17 at (5,81), and the picture 160×76 at (5,5).
    const QRect all = rect();
    HoverRectangle->setGeometry(all);
    CheckPanel->setGeometry(all);
    const QRect inner = all.adjusted(InnerMargin, InnerMargin, -InnerMargin, -InnerMargin);
    // Tall scripts need a little more than the nominal caption height.
    const int captionHeight = qMax(CaptionHeight, CaptionLabel->fontMetrics().height());
    const int captionTop = inner.bottom() + 1 - CaptionBottomMargin - captionHeight;
    CaptionLabel->setGeometry(inner.left(), captionTop, inner.width(), captionHeight);
    // qMax keeps the picture's height at zero or above when the tile is too short for the caption.
    ItemImage->setGeometry(inner.left(), inner.top(), inner.width(), qMax(0, captionTop - inner.top()));
}

void TItemFrame::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms a click. The event is accepted so it does not reach the parent.
    FPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void TItemFrame::mouseReleaseEvent(QMouseEvent *event)
{
    // A click needs a left press and a left release inside the tile; dragging out before releasing
    // cancels it.
    const bool click = FPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    FPressed = false;
    event->accept();
    // A disabled tile still clears the press but is not checked.
    if (click && isEnabled())
        FrameClick();
}

void TItemFrame::mouseMoveEvent(QMouseEvent *event)
{
    // Disabled tiles show no hover.
    if (isEnabled())
        FrameMouseMove(event->buttons(), event->modifiers());
    QWidget::mouseMoveEvent(event);
}

void TItemFrame::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        FrameMouseEnter();
    QWidget::enterEvent(event);
}

void TItemFrame::leaveEvent(QEvent *event)
{
    // Runs even when disabled, so a highlight shown before the tile was disabled still fades out.
    if (HoverRectangle && !HoverRectangle->isHidden())
        FrameMouseLeave();
    QWidget::leaveEvent(event);
}

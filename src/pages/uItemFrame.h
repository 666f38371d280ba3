// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QPropertyAnimation;
class TCheckPanel;
class TPictureBox;
class TRectangle;

// One selectable tile of the model selection page: a picture with its caption, a hover
// highlight and a check mark. Tiles of one group and one owner behave like radio
// buttons. The owner decides visibility, position and picture; the tile knows nothing
// of the catalog.
class TItemFrame : public QWidget
{
    Q_OBJECT

public:
    using TImgClickEvent = std::function<void(TItemFrame *sender)>;

    // When the parts (picture, caption, highlight, mark) are made: with the tile, or
    // when it is first shown, for an owner that builds hundreds of tiles it hides. A
    // caption made later has no look of its own: it inherits the one the owner gave the
    // tiles' container with SetCaptionLook, in the interface font of the moment.
    enum class TParts { Now, WhenShown };
    static void SetCaptionLook(QWidget *widget);

    // The owner is required: it is the one whose tiles form the groups. The tile is
    // also made a child of the owner until the owner puts it elsewhere.
    explicit TItemFrame(QWidget *owner, TParts parts = TParts::Now);
    ~TItemFrame() override;

    QWidget *Owner() const { return FOwner; }
    QString GroupName() const { return FGroupName; }
    void SetGroupName(const QString &name) { FGroupName = name; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    QString Caption() const { return FCaption; }
    void SetCaption(const QString &caption);
    void SetOnImgClick(TImgClickEvent handler) { FOnImgClick = std::move(handler); }
    // Shows the built-in picture of that name; false, keeping the picture, if there is none.
    bool LoadPicture(const QString &name);
    QString PictureName() const { return FPictureName; }
    bool HasParts() const { return CaptionLabel != nullptr; }

    // Parts of the tile, bottom to top; null until made (see TParts).
    TRectangle *HoverRectangle = nullptr;
    QPropertyAnimation *FloatAnimation1 = nullptr; // fade in, made with the first hover
    QPropertyAnimation *FloatAnimation2 = nullptr; // fade out, made with the first hover
    QLabel *CaptionLabel = nullptr;
    TPictureBox *ItemImage = nullptr;
    TCheckPanel *CheckPanel = nullptr;

    static constexpr int DefaultWidth = 170;
    static constexpr int DefaultHeight = 106;

    // Event handlers of the tile.
    void FrameClick();
    void FrameMouseEnter();
    void FrameMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
    void FrameMouseLeave();
    void FloatAnimation2Finish();

    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void UncheckSiblings();
    void DoImgClick();
    void ShowHover();
    void MakeFadeAnimations();
    void MakeParts();
    void LayoutParts();

    QWidget *FOwner;
    QString FGroupName;
    bool FChecked = false;
    QString FCaption;
    QString FPictureName;
    TImgClickEvent FOnImgClick;
    bool FPressed = false;
};

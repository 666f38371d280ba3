// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture control. A built-in picture is given by its resource name and decoded
// only when the control is first painted, so that the hundreds of hidden tiles cost
// nothing at start-up; decoded pictures are shared between controls.
class TPictureBox : public QWidget
{
    Q_OBJECT

public:
    enum class TWrapMode { Fit, Center };

    explicit TPictureBox(QWidget *parent = nullptr, TWrapMode mode = TWrapMode::Fit);

    // Shows the built-in picture of that name. Returns false, and keeps the current
    // picture, when there is no such picture.
    bool LoadPicture(const QString &name);
    void SetPixmap(const QPixmap &pixmap);
    // The name of the built-in picture shown, or empty.
    QString PictureName() const { return FName; }
    bool HasPicture() const { return !FName.isEmpty() || !FPixmap.isNull(); }

    // The decoded built-in picture of that name (null when there is none).
    static QPixmap BuiltInPicture(const QString &name);
    // Starts decoding these built-in pictures on a worker thread, for controls about to
    // be painted for the first time: their paint then finds them decoded.
    static void PrefetchPictures(const QStringList &names);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap Source() const;

    TWrapMode FMode;
    QString FName;
    QPixmap FPixmap;
    QPixmap FScaled; // the source scaled for the current size
    QSize FScaledFor;
};

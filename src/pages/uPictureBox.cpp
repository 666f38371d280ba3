// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "pages/uPictureBox.h"

#include "common/ResourceRegistry.h"

#include <QHash>
#include <QImage>
#include <QPainter>

#include <chrono>
#include <future>
#include <vector>

TPictureBox::TPictureBox(QWidget *parent, TWrapMode mode)
    : QWidget(parent)
    , FMode(mode)
{
}

namespace {
// Decoded pictures by lower-case name, and those still being decoded.
QHash<QString, QPixmap> &DecodedPictures()
{
    static QHash<QString, QPixmap> decoded;
    return decoded;
}

QHash<QString, std::shared_future<QImage>> &PicturesInDecoding()
{
    static QHash<QString, std::shared_future<QImage>> pending;
    return pending;
}

// The workers decoding them; a worker still running when the process ends is waited for.
std::vector<std::future<void>> &DecodingWorkers()
{
    static std::vector<std::future<void>> workers;
    return workers;
}
} // namespace

QPixmap TPictureBox::BuiltInPicture(const QString &name)
{
    const QString key = name.toLower();
    const auto it = DecodedPictures().constFind(key);
    if (it != DecodedPictures().constEnd())
        return *it;
    QPixmap pixmap;
    const std::shared_future<QImage> pending = PicturesInDecoding().take(key);
    if (pending.valid()) {
        pixmap = QPixmap::fromImage(pending.get());
    } else {
        const QString path = TResourceRegistry::Instance().PathOf(name);
        if (!path.isEmpty())
            pixmap.load(path);
    }
    DecodedPictures().insert(key, pixmap);
    return pixmap;
}

void TPictureBox::PrefetchPictures(const QStringList &names)
{
    QStringList paths;
    std::vector<std::promise<QImage>> decoded;
    for (const QString &name : names) {
        const QString key = name.toLower();
        if (DecodedPictures().contains(key) || PicturesInDecoding().contains(key))
            continue;
        const QString path = TResourceRegistry::Instance().PathOf(name);
        if (path.isEmpty())
            continue;
        paths.append(path);
        decoded.emplace_back();
        PicturesInDecoding().insert(key, decoded.back().get_future().share());
    }
    if (paths.isEmpty())
        return;
    // One worker decodes them in turn, each ready as soon as it is done: several workers at
    // once would take turns with the window's own thread on a machine of few cores. An
    // image, unlike a pixmap, may be made away from the main thread.
    std::vector<std::future<void>> &workers = DecodingWorkers();
    std::erase_if(workers, [](const std::future<void> &worker) {
        return worker.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    workers.push_back(std::async(std::launch::async, [paths, decoded = std::move(decoded)]() mutable {
        for (qsizetype i = 0; i < paths.size(); ++i)
            decoded[size_t(i)].set_value(QImage(paths.at(i)));
    }));
}

bool TPictureBox::LoadPicture(const QString &name)
{
    if (name.isEmpty() || !TResourceRegistry::Instance().Contains(name))
        return false;
    FName = name;
    FPixmap = QPixmap();
    FScaled = QPixmap();
    update();
    return true;
}

void TPictureBox::SetPixmap(const QPixmap &pixmap)
{
    FName.clear();
    FPixmap = pixmap;
    FScaled = QPixmap();
    update();
}

QPixmap TPictureBox::Source() const
{
    return FName.isEmpty() ? FPixmap : BuiltInPicture(FName);
}

void TPictureBox::paintEvent(QPaintEvent *)
{
    const QPixmap source = Source();
    if (source.isNull() || width() <= 0 || height() <= 0)
        return;
    QPainter painter(this);
    const qreal ratio = devicePixelRatioF();
    const QSizeF logical = source.deviceIndependentSize();
    if (FMode == TWrapMode::Center) {
        const QPointF at((width() - logical.width()) / 2.0, (height() - logical.height()) / 2.0);
        painter.drawPixmap(at, source);
        return;
    }
    const QSize target = logical.scaled(size(), Qt::KeepAspectRatio).toSize();
    if (target.isEmpty())
        return;
    if (FScaled.isNull() || FScaledFor != target) {
        FScaled = source.scaled(target * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        FScaled.setDevicePixelRatio(ratio);
        FScaledFor = target;
    }
    painter.drawPixmap((width() - target.width()) / 2, (height() - target.height()) / 2, FScaled);
}

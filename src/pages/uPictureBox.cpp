#include "pages/uPictureBox.h"

#include "common/ResourceRegistry.h"

#include <QHash>
#include <QPainter>

TPictureBox::TPictureBox(QWidget *parent, TWrapMode mode)
    : QWidget(parent)
    , FMode(mode)
{
}

QPixmap TPictureBox::BuiltInPicture(const QString &name)
{
    static QHash<QString, QPixmap> cache;
    const QString key = name.toLower();
    const auto it = cache.constFind(key);
    if (it != cache.constEnd())
        return *it;
    QPixmap pixmap;
    const QString path = TResourceRegistry::Instance().PathOf(name);
    if (!path.isEmpty())
        pixmap.load(path);
    cache.insert(key, pixmap);
    return pixmap;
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

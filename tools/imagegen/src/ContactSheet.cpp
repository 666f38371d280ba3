// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "ContactSheet.h"

#include "DrawingStyle.h"

#include <QPainter>

namespace {

namespace S = DrawingStyle;

constexpr int kSheetWidth = 1280;
// 1280 / 256 gives five tiles per row. The 246 × 76 picture area leaves 10 px of width and 30 px
// of height for margin and the name line.
constexpr QSize kTileCell{256, 106};
constexpr QSize kTilePicture{246, 76};

struct Group
{
    QString title;
    QList<PictureKind> kinds;
    // Chooses both the cell size (cellFor) and the box the picture is fitted into (paintCell).
    enum class Scale { Tile, Natural, Rendering } scale;
};

// Natural adds 20 px of width and 30 px of height for margin and label. Rendering is 1280 / 3 =
// 426 wide and 426 * 560 / 900 + 24 = 265 + 24 = 289 tall in integer arithmetic, so three fit in a
// row.
QSize cellFor(Group::Scale scale, QSize picture)
{
    switch (scale) {
    case Group::Scale::Tile:
        return kTileCell;
    case Group::Scale::Natural:
        return picture + QSize(20, 30);
    case Group::Scale::Rendering:
        return {kSheetWidth / 3, kSheetWidth / 3 * 560 / 900 + 24};
    }
    return kTileCell;
}

// Draws one picture in its cell the way it will be seen, with its resource name under it.
void paintCell(QPainter &p, const QRect &cell, const QImage &image, const QString &name, Group::Scale scale,
               bool shaded)
{
    p.fillRect(cell, shaded ? QColor(0xF0, 0xF0, 0xF0) : Qt::white);
    // For Natural the box stays the image size, so the image is drawn unscaled.
    QSize box = image.size();
    if (scale == Group::Scale::Tile)
        box = kTilePicture;
    else if (scale == Group::Scale::Rendering)
        box = cell.size() - QSize(16, 32);
    // Fits the image inside box without distortion. For example, a 492 × 76 image in a 246 × 76
    // box becomes 246 × 38.
    const QSize shown = image.size().scaled(box, Qt::KeepAspectRatio);
    // Centred horizontally. Vertically it is centred in the cell height minus 25 px, which are
    // kept for the label, then pushed 5 px down.
    const QRect target(cell.left() + (cell.width() - shown.width()) / 2,
                       cell.top() + 5 + (cell.height() - 25 - shown.height()) / 2, shown.width(), shown.height());
    p.drawImage(target, image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    p.setFont(S::font(12));
    p.setPen(QColor(0x6B, 0x6B, 0x6B));
    // The name goes in a 17 px band ending 2 px above the cell's bottom edge.
    p.drawText(QRect(cell.left(), cell.bottom() - 19, cell.width(), 17), Qt::AlignCenter, name);
}

} // namespace

QImage contactSheet(const QList<PictureEntry> &table, const PictureRenderer &renderer)
{
    // This list fixes the top-to-bottom order of the sheet. Entries whose kind is in no group are
    // not drawn.
    const QList<Group> groups{
        {QStringLiteral("drive types"), {PictureKind::DriveTypeBanner}, Group::Scale::Tile},
        {QStringLiteral("series"), {PictureKind::Series}, Group::Scale::Tile},
        {QStringLiteral("variants"), {PictureKind::Variant}, Group::Scale::Tile},
        {QStringLiteral("motor directions"), {PictureKind::MotorDirection}, Group::Scale::Tile},
        {QStringLiteral("shaft exits"), {PictureKind::ShaftExit}, Group::Scale::Tile},
        {QStringLiteral("icons, placeholders, installation drawings"),
         {PictureKind::ErrorIcon, PictureKind::GoodIcon, PictureKind::NotAvailable, PictureKind::Placeholder,
          PictureKind::Installation},
         Group::Scale::Natural},
        {QStringLiteral("renderings"), {PictureKind::Rendering}, Group::Scale::Rendering},
    };

    // First pass lays out, second paints; the sheet grows downwards row by row.
    struct Placed
    {
        QRect cell;
        const PictureEntry *entry;
        Group::Scale scale;
    };
    QList<Placed> placed;
    QList<QPair<int, QString>> headers;
    int y = 0;
    for (const Group &group : groups) {
        // Each group gets a 30 px title band, even when none of its entries exist.
        headers.append({y, group.title});
        y += 30;
        int x = 0;
        int rowHeight = 0;
        for (const PictureEntry &entry : table) {
            if (!group.kinds.contains(entry.kind))
                continue;
            const QSize cell = cellFor(group.scale, entry.size);
            // Wraps before a cell would overhang the right edge. A cell wider than the whole sheet
            // is still placed at x = 0 and gets clipped.
            if (x + cell.width() > kSheetWidth) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            // Holds a pointer into table, which must stay unchanged until the paint loop below has
            // run.
            placed.append({QRect(QPoint(x, y), cell), &entry, group.scale});
            x += cell.width();
            rowHeight = std::max(rowHeight, cell.height());
        }
        // Leaves a 10 px gap before the next group's title.
        y += rowHeight + 10;
    }

    // After layout, y is the total height, so the sheet is allocated once at its final size.
    QImage sheet(kSheetWidth, y, QImage::Format_RGB32);
    sheet.fill(QColor(0xDD, 0xDD, 0xDD));
    QPainter p(&sheet);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    for (const auto &[top, title] : headers) {
        p.setFont(S::font(16, true));
        p.setPen(S::ink);
        p.drawText(QPointF(8, top + 21), title);
    }
    for (qsizetype i = 0; i < placed.size(); ++i) {
        const Placed &item = placed[i];
        // The column is counted in tile widths, so cells starting at x = 256 or 768 are shaded. A
        // rendering at x = 426 or 852 is shaded too, since 426 / 256 = 1 and 852 / 256 = 3.
        const bool shaded = (item.cell.left() / kTileCell.width()) % 2 == 1;
        // Shrinking by one pixel leaves a 1 px line of the grey background between neighbouring
        // cells.
        paintCell(p, item.cell.adjusted(0, 0, -1, -1), renderer.render(*item.entry), item.entry->name, item.scale,
                  shaded);
    }
    return sheet;
}

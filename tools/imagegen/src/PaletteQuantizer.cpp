// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Varek

#include "PaletteQuantizer.h"

#include <QHash>
#include <QList>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One distinct colour and the number of pixels that have it.
struct Entry
{
    QRgb colour;
    qint64 count;
};

// Channels 0 to 2 are red, green and blue. Any other index returns alpha.
int channel(QRgb c, int i)
{
    switch (i) {
    case 0:
        return qRed(c);
    case 1:
        return qGreen(c);
    case 2:
        return qBlue(c);
    default:
        return qAlpha(c);
    }
}

// A set of colours of the median cut, a slice of one shared entry list.
struct Box
{
    // Half-open range [begin, end) of the entry list. medianCut reorders that list only inside the
    // slice of the box being split, so other boxes' slices stay valid.
    qsizetype begin;
    qsizetype end;
    qint64 pixels = 0;
    int widestChannel = 0;
    int widestRange = 0;
};

// Recomputes the pixel total and the channel with the widest spread. Starting at -1 with a strict
// comparison picks channel 0 when every range is 0, and the lowest channel on ties.
void measure(Box &box, const QList<Entry> &entries)
{
    std::array<int, 4> lo{255, 255, 255, 255};
    std::array<int, 4> hi{0, 0, 0, 0};
    box.pixels = 0;
    for (qsizetype i = box.begin; i < box.end; ++i) {
        box.pixels += entries[i].count;
        for (int c = 0; c < 4; ++c) {
            lo[c] = std::min(lo[c], channel(entries[i].colour, c));
            hi[c] = std::max(hi[c], channel(entries[i].colour, c));
        }
    }
    box.widestRange = -1;
    for (int c = 0; c < 4; ++c) {
        if (hi[c] - lo[c] > box.widestRange) {
            box.widestRange = hi[c] - lo[c];
            box.widestChannel = c;
        }
    }
}

// Pixel-weighted mean per channel, rounded by adding 0.5. box.pixels is positive here, because
// histogram counts start at 1 and every split leaves at least one entry on each side.
QRgb average(const Box &box, const QList<Entry> &entries)
{
    std::array<double, 4> sum{};
    for (qsizetype i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 4; ++c)
            sum[c] += double(channel(entries[i].colour, c)) * double(entries[i].count);
    auto mean = [&](int c) { return int(sum[c] / double(box.pixels) + 0.5); };
    return qRgba(mean(0), mean(1), mean(2), mean(3));
}

// Median cut over entries into at most boxCount representative colours.
QList<QRgb> medianCut(QList<Entry> entries, int boxCount)
{
    if (entries.isEmpty() || boxCount <= 0)
        return {};
    QList<Box> boxes{Box{0, entries.size()}};
    measure(boxes.front(), entries);
    while (boxes.size() < boxCount) {
        // Split where both the spread of colours and the number of pixels are large.
        auto worst = std::max_element(boxes.begin(), boxes.end(), [](const Box &a, const Box &b) {
            return double(a.widestRange) * std::sqrt(double(a.pixels)) <
                   double(b.widestRange) * std::sqrt(double(b.pixels));
        });
        // A box with one entry has range 0, and any box with a positive range scores above 0. So
        // stopping here means no box can be split further.
        if (worst->widestRange <= 0 || worst->end - worst->begin < 2)
            break;
        Box box = *worst;
        const int c = box.widestChannel;
        std::sort(entries.begin() + box.begin, entries.begin() + box.end,
                  [c](const Entry &a, const Entry &b) { return channel(a.colour, c) < channel(b.colour, c); });
        qint64 half = 0;
        // Accumulates counts along the sorted slice until at least half the pixels are passed. The
        // cut always lands between begin + 1 and end - 1. For example, counts 5, 1, 1, 1 (8
        // pixels) cut after the first entry, because 10 ≥ 8.
        qsizetype cut = box.begin + 1;
        for (qsizetype i = box.begin; i < box.end - 1; ++i) {
            half += entries[i].count;
            cut = i + 1;
            if (half * 2 >= box.pixels)
                break;
        }
        Box low{box.begin, cut};
        Box high{cut, box.end};
        measure(low, entries);
        measure(high, entries);
        *worst = low;
        boxes.append(high);
    }
    QList<QRgb> palette;
    for (const Box &box : boxes)
        palette.append(average(box, entries));
    return palette;
}

// Squared distance over RGBA. The largest value, 4 × 255² = 260100, fits in an int.
int distance(QRgb a, QRgb b)
{
    int d = 0;
    for (int c = 0; c < 4; ++c) {
        const int diff = channel(a, c) - channel(b, c);
        d += diff * diff;
    }
    return d;
}

} // namespace

// Clamped to 2..256 because an Indexed8 image can address at most 256 colour table entries.
PaletteQuantizer::PaletteQuantizer(int paletteSize)
    : m_paletteSize(std::clamp(paletteSize, 2, 256))
{
}

QImage PaletteQuantizer::toIndexed(const QImage &source) const
{
    // Non-premultiplied ARGB32, so the channels read below are the stored colour values.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    QHash<QRgb, qint64> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            ++histogram[qAlpha(line[x]) == 0 ? 0u : line[x]];
    }

    QList<Entry> entries;
    entries.reserve(histogram.size());
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        entries.append({it.key(), it.value()});
    // Most frequent colours come first. Ties are broken by colour value so the order does not
    // depend on QHash iteration.
    std::sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        return a.count != b.count ? a.count > b.count : a.colour < b.colour;
    });

    QList<QRgb> palette;
    // With no more distinct colours than slots, each colour is kept exactly. An empty image gives
    // an empty palette.
    if (entries.size() <= m_paletteSize) {
        for (const Entry &e : entries)
            palette.append(e.colour);
    } else {
        // The flat colours of the drawing, exactly; a quarter of the table at most.
        const qint64 total = qint64(image.width()) * image.height();
        qsizetype kept = 0;
        // Keeps up to paletteSize / 4 of the most frequent colours that each cover at least 1/500
        // of the pixels. For example, a 256-colour palette keeps at most 64, and on a 100 × 100
        // image a colour needs 20 or more pixels.
        while (kept < m_paletteSize / 4 && entries[kept].count * 500 >= total)
            palette.append(entries[kept++].colour);
        // The remaining colours are median-cut into the remaining slots. The colours already kept
        // take no part in that cut.
        palette.append(medianCut(entries.mid(kept), m_paletteSize - int(kept)));
    }

    // Each distinct colour is mapped once to its nearest palette entry, with ties going to the
    // lower index. The per-pixel loop below then needs only a hash lookup.
    QHash<QRgb, int> indexOf;
    for (const Entry &e : entries) {
        int best = 0;
        for (int i = 1; i < palette.size(); ++i)
            if (distance(e.colour, palette[i]) < distance(e.colour, palette[best]))
                best = i;
        indexOf.insert(e.colour, best);
    }

    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            out[x] = uchar(indexOf.value(qAlpha(line[x]) == 0 ? 0u : line[x]));
    }
    return indexed;
}

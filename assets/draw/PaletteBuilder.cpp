/*
 * Reduces a picture to an indexed one whose table starts with the caller's fixed colours. The
 * remaining entries come from a histogram of the other colours: taken as they are if they fit,
 * otherwise averaged from the boxes of a weighted median cut. Pixels of a fixed colour map to it
 * exactly, while other pixels are matched only against the computed entries, so a near-white shade
 * can't turn into a fixed white.
 */
#include "PaletteBuilder.h"

#include <QHash>
#include <algorithm>
#include <climits>
#include <stdexcept>

namespace {

struct TWeighted
{
    QRgb colour;
    int count;
};

int channel(QRgb c, int which)
{
    return which == 0 ? qRed(c) : which == 1 ? qGreen(c) : qBlue(c);
}

// The channel with the widest spread in a box, and that spread.
std::pair<int, int> widest(const QList<TWeighted> &box)
{
    // Equal spreads keep the earlier channel, red before green before blue. Starting at -1 lets a
    // box of one colour still yield a channel, with spread 0.
    int best = 0;
    int bestRange = -1;
    for (int ch = 0; ch < 3; ++ch) {
        int lo = 255;
        int hi = 0;
        for (const TWeighted &w : box) {
            lo = std::min(lo, channel(w.colour, ch));
            hi = std::max(hi, channel(w.colour, ch));
        }
        if (hi - lo > bestRange) {
            best = ch;
            bestRange = hi - lo;
        }
    }
    return {best, bestRange};
}

// Weights each colour by its pixel count, so the box must not be empty. Adding half the total
// rounds to nearest: one pixel of 10 and one of 13 give (23 + 1) / 2 = 12.
QRgb average(const QList<TWeighted> &box)
{
    qint64 sum[3] = {0, 0, 0};
    qint64 total = 0;
    for (const TWeighted &w : box) {
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += qint64(channel(w.colour, ch)) * w.count;
        total += w.count;
    }
    return qRgb(int((sum[0] + total / 2) / total), int((sum[1] + total / 2) / total),
                int((sum[2] + total / 2) / total));
}

// Splits the box with the widest spread at its weighted median until there
// are `count` boxes (or nothing left to split).
QList<QList<TWeighted>> medianCut(QList<TWeighted> all, int count)
{
    QList<QList<TWeighted>> boxes{std::move(all)};
    while (boxes.size() < count) {
        int pick = -1;
        int pickRange = 0;
        // A box with a single colour counts as spread 0 and is never picked, so pick stays -1 once
        // nothing can be divided.
        for (int i = 0; i < boxes.size(); ++i) {
            const int range = boxes[i].size() > 1 ? widest(boxes[i]).second : 0;
            if (range > pickRange) {
                pick = i;
                pickRange = range;
            }
        }
        if (pick < 0)
            break;
        QList<TWeighted> box = boxes.takeAt(pick);
        const int ch = widest(box).first;
        std::sort(box.begin(), box.end(), [ch](const TWeighted &a, const TWeighted &b) {
            return channel(a.colour, ch) < channel(b.colour, ch);
        });
        qint64 total = 0;
        for (const TWeighted &w : box)
            total += w.count;
        qint64 running = 0;
        int cut = 1;
        // Stopping before the last colour leaves both halves non-empty. Counts 8, 1, 1 cut after
        // the first colour, since 16 >= 10; counts 1, 1, 8 never reach half and cut after the
        // second.
        for (int i = 0; i < box.size() - 1; ++i) {
            running += box[i].count;
            cut = i + 1;
            if (running * 2 >= total)
                break;
        }
        boxes.append(box.mid(0, cut));
        boxes.append(box.mid(cut));
    }
    return boxes;
}

} // namespace

TPaletteBuilder::TPaletteBuilder(QList<QRgb> fixedColours) : m_fixed(std::move(fixedColours)) {}

QList<QRgb> TPaletteBuilder::freeColours(const QImage &picture, int count) const
{
    QHash<QRgb, int> histogram;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Alpha is forced to opaque, so a fixed colour must be given with full alpha to be
            // recognised here and in quantise().
            const QRgb c = picture.pixel(x, y) | 0xFF000000;
            if (!m_fixed.contains(c))
                ++histogram[c];
        }

    QList<TWeighted> all;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        all.append({it.key(), it.value()});
    // A fixed order keeps the output the same from run to run.
    std::sort(all.begin(), all.end(),
              [](const TWeighted &a, const TWeighted &b) { return a.colour < b.colour; });

    QList<QRgb> colours;
    // May return fewer than `count` colours; quantise() pads the table.
    if (all.size() <= count) {
        for (const TWeighted &w : all)
            colours.append(w.colour);
        return colours;
    }
    for (const QList<TWeighted> &box : medianCut(all, count))
        colours.append(average(box));
    return colours;
}

// Searches from index `from` onwards and returns `from` itself if the table ends there, so the
// caller must supply at least one entry beyond it.
int TPaletteBuilder::nearest(const QList<QRgb> &table, int from, QRgb colour)
{
    int best = from;
    int bestDistance = INT_MAX;
    for (int i = from; i < table.size(); ++i) {
        const int dr = qRed(table[i]) - qRed(colour);
        const int dg = qGreen(table[i]) - qGreen(colour);
        const int db = qBlue(table[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QImage TPaletteBuilder::quantise(const QImage &picture, int tableSize) const
{
    const int freeCount = tableSize - int(m_fixed.size());
    if (freeCount < 1)
        throw std::invalid_argument("no room in the colour table");

    // Fixed colours keep their indices, duplicates included; indexOf() finds the first, so the
    // second of two equal entries stays unused unless the caller assigns it.
    QList<QRgb> table = m_fixed;
    table.append(freeColours(picture, freeCount));
    // Marks where the padding begins, so that the black filler entries are not offered as matches
    // for dark pixels.
    const int used = int(table.size());
    while (table.size() < tableSize)
        table.append(qRgb(0, 0, 0));

    QImage indexed(picture.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    // Remembers the index found for each colour, so the table is searched once per distinct colour
    // instead of once per pixel.
    QHash<QRgb, int> cache;
    for (int y = 0; y < picture.height(); ++y) {
        uchar *line = indexed.scanLine(y);
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y) | 0xFF000000;
            const int fixedIndex = int(m_fixed.indexOf(c));
            if (fixedIndex >= 0) {
                line[x] = uchar(fixedIndex);
                continue;
            }
            auto hit = cache.constFind(c);
            if (hit == cache.cend())
                hit = cache.insert(c, nearest(table.mid(0, used), int(m_fixed.size()), c));
            line[x] = uchar(*hit);
        }
    }
    return indexed;
}

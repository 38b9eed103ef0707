#pragma once

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdlib>

// How far apart two pictures of drawn artwork are. Qt's raster engine antialiases and fills
// gradients on different SIMD paths on different processors, and the paths may round a few
// pixels one step apart; a picture we compose pixel by pixel compares exactly instead.
struct TPictureDifference
{
    bool SameSize = false;
    int DifferingPixels = 0; // pixels where any channel, alpha included, differs
    int LargestStep = 0;     // the largest difference in one channel of one pixel

    static TPictureDifference Between(const QImage &a, const QImage &b);

    // Antialiased or gradient drawing: every channel within `steps`, and at most `pixels` pixels
    // different at all. A moved line or a changed colour breaks one of the two.
    bool Within(int steps, int pixels) const;
    QString Describe() const;
};

inline TPictureDifference TPictureDifference::Between(const QImage &a, const QImage &b)
{
    TPictureDifference difference;
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return difference;
    difference.SameSize = true;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < left.height(); ++y) {
        const auto *l = reinterpret_cast<const QRgb *>(left.constScanLine(y));
        const auto *r = reinterpret_cast<const QRgb *>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (l[x] == r[x])
                continue;
            ++difference.DifferingPixels;
            const int step = std::max(
                {std::abs(qRed(l[x]) - qRed(r[x])), std::abs(qGreen(l[x]) - qGreen(r[x])),
                 std::abs(qBlue(l[x]) - qBlue(r[x])), std::abs(qAlpha(l[x]) - qAlpha(r[x]))});
            difference.LargestStep = std::max(difference.LargestStep, step);
        }
    }
    return difference;
}

inline bool TPictureDifference::Within(int steps, int pixels) const
{
    return SameSize && LargestStep <= steps && DifferingPixels <= pixels;
}

inline QString TPictureDifference::Describe() const
{
    if (!SameSize)
        return QStringLiteral("the pictures differ in size, or one is missing");
    return QStringLiteral("%1 pixels differ, by up to %2 steps")
        .arg(DifferingPixels)
        .arg(LargestStep);
}

#include "BlankTileArt.h"

#include <QColor>
#include <algorithm>
#include <cmath>

namespace {

constexpr double Centre = TBlankTileArt::Size / 2.0;
constexpr double Radius = TBlankTileArt::Size / 2.0;
constexpr QRgb White = 0xFFFFFFFF;
// What the partly covered edge pixels are blended with.
constexpr QRgb EdgeGrey = 0xFF8C908C;

struct TRgbF
{
    double r, g, b;
};

TRgbF mix(TRgbF a, TRgbF b, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

TRgbF fromRgb(QRgb c)
{
    return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))};
}

QRgb toRgb(TRgbF c)
{
    auto clip = [](double v) { return std::clamp(int(std::lround(v)), 0, 255); };
    return qRgb(clip(c.r), clip(c.g), clip(c.b));
}

double smooth(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

double TBlankTileArt::coverage(int x, int y, int scale)
{
    // 8x8 samples per pixel give a smooth, symmetric outline.
    const int n = 8;
    int inside = 0;
    for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx) {
            const double dx = (x + (sx + 0.5) / n) / scale - Centre;
            const double dy = (y + (sy + 0.5) / n) / scale - Centre;
            inside += dx * dx + dy * dy <= Radius * Radius;
        }
    return double(inside) / (n * n);
}

QRgb TBlankTileArt::shade(double px, double py)
{
    const double dx = (px - Centre) / Radius;
    const double dy = (py - Centre) / Radius;
    const double r = std::sqrt(dx * dx + dy * dy);

    // Body: a pale green glass, lit from the top left, deeper towards the bottom right.
    const double light = std::clamp(0.5 - 0.40 * dx - 0.50 * dy, 0.0, 1.0);
    TRgbF colour = mix(fromRgb(qRgb(186, 204, 192)), fromRgb(qRgb(234, 246, 236)), light);

    // A glow along the lower inside of the glass, as light passes through it.
    const double glowAngle = std::clamp(0.7 * dy + 0.3 * dx, 0.0, 1.0);
    colour = mix(colour, fromRgb(qRgb(236, 248, 238)), smooth(0.55, 0.82, r) * glowAngle * 0.85);

    // The rim: grey, light at the top left and dark at the bottom right.
    const double rimLight = std::clamp(0.5 - 0.5 * (dx + dy) / std::max(r, 0.01), 0.0, 1.0);
    const TRgbF rim = mix(fromRgb(qRgb(88, 94, 90)), fromRgb(qRgb(176, 182, 178)), rimLight);
    colour = mix(colour, rim, smooth(0.80, 0.97, r));

    // The specular highlight: a bright oval up and to the left, with a soft edge.
    const double hx = (dx + 0.34) / 0.32;
    const double hy = (dy + 0.46) / 0.20;
    const double h = std::sqrt(hx * hx + hy * hy);
    colour = mix(colour, fromRgb(Lightest), 1.0 - smooth(0.45, 1.0, h));
    return toRgb(colour);
}

QRgb TBlankTileArt::capLightness(QRgb colour)
{
    // Nothing may be lighter than the highlight's core, nor equally light but
    // different from it; this also keeps white out of the bubble.
    const int lightestSum = qRed(Lightest) + qGreen(Lightest) + qBlue(Lightest);
    if (qRed(colour) + qGreen(colour) + qBlue(colour) >= lightestSum)
        return Lightest;
    return colour;
}

QImage TBlankTileArt::draw(int scale)
{
    QImage tile(Size * scale, Size * scale, QImage::Format_RGB32);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x) {
            const double c = coverage(x, y, scale);
            if (c < 0.3) {
                tile.setPixel(x, y, White);
                continue;
            }
            const TRgbF inner = fromRgb(shade((x + 0.5) / scale, (y + 0.5) / scale));
            tile.setPixel(x, y, capLightness(toRgb(mix(fromRgb(EdgeGrey), inner, c))));
        }
    return tile;
}

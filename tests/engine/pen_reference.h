#pragma once

#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/rounding.h"

// The pen's pixel rule, decided pixel by pixel from the distance to the segment: the
// independent reference for the rasteriser's spans.
namespace crayonix::test {

struct RefPoint {
    int64_t x = 0, y = 0;
};

inline bool refInked(int64_t px, int64_t py, RefPoint a, RefPoint b, int w) {
    using Wide = __int128;
    const auto abs = [](Wide v) { return v < 0 ? -v : v; };
    if (w <= 1) {
        // The pixel nearest the segment in its column (or row): offset in [-1/2, 1/2).
        const Wide dx = b.x - a.x, dy = b.y - a.y;
        if (dx == 0 && dy == 0) return px == a.x && py == a.y;
        if (abs(dx) >= abs(dy)) {
            if (px < std::min(a.x, b.x) || px > std::max(a.x, b.x)) return false;
            Wide e = 2 * Wide(py - a.y) * dx - 2 * Wide(px - a.x) * dy; // 2|dx| (py - line)
            if (dx < 0) e = -e;
            return e >= -abs(dx) && e < abs(dx);
        }
        if (py < std::min(a.y, b.y) || py > std::max(a.y, b.y)) return false;
        Wide e = 2 * Wide(px - a.x) * dy - 2 * Wide(py - a.y) * dx;
        if (dy < 0) e = -e;
        return e >= -abs(dy) && e < abs(dy);
    }
    // Half pixels: the sample point is the centre for odd widths, half a pixel on for even.
    const int o = w % 2 == 0 ? 1 : 0;
    const Wide qx = 2 * Wide(px) + o - 2 * Wide(a.x), qy = 2 * Wide(py) + o - 2 * Wide(a.y);
    const Wide dx = 2 * Wide(b.x - a.x), dy = 2 * Wide(b.y - a.y), r2 = Wide(w) * w;
    const Wide len2 = dx * dx + dy * dy, t = qx * dx + qy * dy;
    if (len2 == 0 || t <= 0) return qx * qx + qy * qy <= r2;                   // nearest point: A
    if (t >= len2) return (qx - dx) * (qx - dx) + (qy - dy) * (qy - dy) <= r2; // B
    const Wide c = abs(qx * dy - qy * dx); // distance |c| / |d| to the line
    if (c > (Wide(1) << 62)) return false;
    return c * c <= r2 * len2;
}

/// A white w x h picture whose pixel (0, 0) is the point (left, top), with every pixel that
/// a segment of the list inks set to ink.
inline QImage refPicture(int width, int height, int64_t left, int64_t top,
                         const std::vector<std::pair<RefPoint, RefPoint>>& segments, int penWidth,
                         QRgb ink) {
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(Qt::white);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (const auto& [a, b] : segments)
                if (refInked(left + x, top + y, a, b, penWidth)) {
                    img.setPixel(x, y, ink);
                    break;
                }
    return img;
}

/// The corners 0..N of the ellipse polygon, as the primitive defines them.
inline std::vector<RefPoint> refEllipseCorners(int x, int y, int rx, int ry, int angle) {
    const double a = angle * M_PI / 180;
    const long n = std::max(10L, std::lrint((double(rx) + double(ry)) * M_PI / 2));
    std::vector<RefPoint> corners;
    for (long i = 0; i <= n; ++i) {
        const double t = i * (2 * M_PI / n), h = rx * std::cos(t), g = ry * std::sin(t);
        corners.push_back({x + int64_t(roundHalfEven(h * std::cos(a) + g * std::sin(a))),
                           y + int64_t(roundHalfEven(g * std::cos(a) - h * std::sin(a)))});
    }
    return corners;
}

/// The edges of a closed polygon through corners (a lone corner gives its dot).
inline std::vector<std::pair<RefPoint, RefPoint>> refEdges(const std::vector<RefPoint>& corners) {
    std::vector<std::pair<RefPoint, RefPoint>> edges;
    for (size_t i = 0; i + 1 < corners.size(); ++i) edges.push_back({corners[i], corners[i + 1]});
    if (corners.size() == 1) edges.push_back({corners[0], corners[0]});
    return edges;
}

} // namespace crayonix::test

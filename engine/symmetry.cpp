/*
 * Turns one element of a stroke into all its symmetric copies, drawing and recording each. Every
 * drawing method puts its element's points into a small long double array, applies any noise, and
 * hands the array to mirrorCopies with a callback. mirrorCopies changes that array in place
 * between callbacks, so a callback reads the current copy from the array it captured. Rounding to
 * pixels happens only inside the callbacks, so rounded coordinates never feed into the next copy.
 */
#include "engine/symmetry.h"

#include <algorithm>
#include <cmath>

#include "engine/command.h"
#include "engine/rounding.h"

namespace crayonix {

namespace {
constexpr double Pi = 3.14159265358979323846;
} // namespace

Symmetry::Symmetry(const ToolSettings& settings, Raster& raster, const CanvasState& pen,
                   Document& document, RandomSource& random)
    : m_settings(settings), m_raster(raster), m_pen(pen), m_document(document), m_random(random) {}

void Symmetry::reflectPoint(long double& px, long double& py, long double ax, long double ay,
                            long double bx, long double by) {
    const long double dx = bx - ax, dy = by - ay, u = ax - px, v = ay - py;
    // When both axis points coincide, k is 0 and the result is a half turn about that point: (3,
    // 4) about (1, 1) gives (-1, -2).
    const long double k = (dx == 0 && dy == 0) ? 0.0L : 1.0L / (dx * dx + dy * dy);
    // For the axis (0, 0) to (10, 0) and the point (3, 4), d is -30 and k is 0.01, which gives (3,
    // -4).
    const long double d = dx * u + dy * v;
    const long double rx = px + 2 * (u - k * dx * d);
    const long double ry = py + 2 * (v - k * dy * d);
    px = rx;
    py = ry;
}

// Draws copy i from the current points, then reflects them across axis i (quantised to
// whole-pixel offsets from the overlay's centre) to give the next copy.
template <class DrawCopy>
void Symmetry::mirrorCopies(long double* points, int pointCount, DrawCopy drawCopy) {
    const int c = m_settings.mirrorCount;
    if (c <= 0) {
        drawCopy(0);
        return;
    }
    // Neighbouring axes lie one step apart, so two reflections turn the points by two steps. With
    // c = 3 the step is 60 degrees and copies 0, 2 and 4 are 120 degrees apart.
    const double step = 360.0 / (2.0 * c);
    const int cx = m_overlayWidth / 2, cy = m_overlayHeight / 2;
    const double third = m_overlayHeight / 3.0;
    for (int i = 0; i < 2 * c; ++i) {
        // Even copies have been reflected an even number of times, so they are rotations; odd ones
        // are mirror images. A skipped copy must still be reflected below, because the next one is
        // built from it.
        if (!m_settings.mirrorRotateOnly || i % 2 == 0) drawCopy(i);
        const double theta = (i * step + 270.0) * Pi / 180.0;
        const int ax = cx + roundHalfEven(std::cos(theta) * third);
        const int ay = cy + roundHalfEven(std::sin(theta) * third);
        for (int k = 0; k < pointCount; ++k)
            reflectPoint(points[2 * k], points[2 * k + 1], cx, cy, ax, ay);
    }
}

void Symmetry::line(double x1, double y1, double x2, double y2, bool noise) {
    Raster::Batch batch(m_raster);
    long double pts[4] = {x1, y1, x2, y2};
    // 8 is the smallest noise that gives a positive k: 8 / 2 - 3 = 1, while 7 would give 0.
    if (noise && m_settings.noise > 7) {
        const int k = m_settings.noise / 2 - 3;
        for (long double& v : pts) {
            // Drawn in its own statement so that the order of the two random draws is fixed;
            // inside one expression it would be unspecified.
            const int plus = m_random.bounded(k);
            v = plus + v - m_random.bounded(k);
        }
    }
    const Pen pen = m_pen.pen();
    mirrorCopies(pts, 2, [&](int) {
        const int ax = roundHalfEven(pts[0]), ay = roundHalfEven(pts[1]);
        const int bx = roundHalfEven(pts[2]), by = roundHalfEven(pts[3]);
        m_raster.drawLine(ax, ay, bx, by, pen);
        m_document.recordLine(lineText(ax, ay, bx, by, pen.color, pen.width));
    });
}

void Symmetry::ellipse(double x1, double y1, double x2, double y2) {
    Raster::Batch batch(m_raster);
    // Only the centre is reflected. The radii are the same for every copy, and the tilt is worked
    // out from the copy number.
    long double centre[2] = {(static_cast<long double>(x1) + x2) / 2,
                             (static_cast<long double>(y1) + y2) / 2};
    const int rx = roundHalfEven(std::fabs(static_cast<long double>(x2) - x1) / 2);
    const int ry = roundHalfEven(std::fabs(static_cast<long double>(y2) - y1) / 2);
    const int count = m_settings.mirrorCount;
    const double step = count > 0 ? 360.0 / (2.0 * count) : 0;
    const Pen pen = m_pen.pen();
    mirrorCopies(centre, 1, [&](int i) {
        // The axis between an even copy and the next lies at right angles to the even copy's tilt,
        // so both share one angle. With count = 4 the step is 45, and copies 2 and 3 both get 180
        // - 90 = 90.
        const int turn = i % 2 == 0 ? i : i - 1;
        const int angle = count > 0 ? roundHalfEven(180.0 - turn * step) : 0;
        const int x = roundHalfEven(centre[0]), y = roundHalfEven(centre[1]);
        m_raster.drawEllipse(x, y, rx, ry, angle, pen);
        m_document.recordLine(ellipseText(x, y, rx, ry, angle, pen.color, pen.width));
    });
}

void Symmetry::stamp(double x, double y, int index, bool noise) {
    Raster::Batch batch(m_raster);
    long double pt[2] = {x, y};
    int size = 0;
    const int noiseLevel = m_settings.noise;
    if (noise && noiseLevel > 0) {
        for (long double& v : pt) {
            const int plus = m_random.bounded(2 * noiseLevel);
            v = plus + v - m_random.bounded(2 * noiseLevel);
        }
        const int r = m_random.bounded(noiseLevel);
        // The cap of 40 applies only with noise, before the size jitter: pen width 5 gives 15, pen
        // width 35 gives 40.
        const int base = std::min(roundHalfEven(m_settings.penWidth + 10), 40);
        size = r + base - m_random.bounded(noiseLevel);
    } else {
        size = roundHalfEven(m_settings.penWidth + 10);
    }
    // Bounds both branches: without noise, pen width 60 gives 70 and is drawn at 50.
    size = std::clamp(size, 5, 50);
    mirrorCopies(pt, 1, [&](int) {
        const int sx = roundHalfEven(pt[0]), sy = roundHalfEven(pt[1]);
        m_raster.drawStamp(sx, sy, index, size);
        m_document.recordLine(stampText(sx, sy, index, size));
    });
}

// Each copy floods its own region in the pen colour (the brush stays as it was).
void Symmetry::fill(double x, double y) {
    Raster::Batch batch(m_raster);
    long double pt[2] = {x, y};
    const int color = m_pen.penColor;
    mirrorCopies(pt, 1, [&](int) {
        const int fx = roundHalfEven(pt[0]), fy = roundHalfEven(pt[1]);
        m_raster.fill(fx, fy, color);
        m_document.recordLine(fillText(fx, fy, color));
    });
}

} // namespace crayonix

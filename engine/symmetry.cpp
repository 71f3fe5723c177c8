#include "engine/symmetry.h"

#include <algorithm>
#include <cmath>

#include "engine/rounding.h"

namespace crayonix {

namespace {
constexpr double Pi = 3.14159265358979323846;
} // namespace

Symmetry::Symmetry(const EditorState& state, Raster& raster, ReplayHost& host, RandomSource& random)
    : m_state(state), m_raster(raster), m_host(host), m_random(random) {}

void Symmetry::ReflectPoint(long double& px, long double& py, long double ax, long double ay,
                            long double bx, long double by) {
    const long double dx = bx - ax, dy = by - ay, u = ax - px, v = ay - py;
    const long double k = (dx == 0 && dy == 0) ? 0.0L : 1.0L / (dx * dx + dy * dy);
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
    const int c = m_state.FMirrorCount;
    if (c <= 0) {
        drawCopy(0);
        return;
    }
    const double step = 360.0 / (2.0 * c);
    const int cx = m_overlayWidth / 2, cy = m_overlayHeight / 2;
    const double third = m_overlayHeight / 3.0;
    for (int i = 0; i < 2 * c; ++i) {
        if (!m_state.FMirrorRotateOnly || i % 2 == 0) drawCopy(i);
        const double theta = (i * step + 270.0) * Pi / 180.0;
        const int ax = cx + RoundHalfEven(std::cos(theta) * third);
        const int ay = cy + RoundHalfEven(std::sin(theta) * third);
        for (int k = 0; k < pointCount; ++k)
            ReflectPoint(points[2 * k], points[2 * k + 1], cx, cy, ax, ay);
    }
}

void Symmetry::Line(double x1, double y1, double x2, double y2, bool noise) {
    m_host.lockCanvases();
    {
        Raster::Batch batch(m_raster);
        long double pts[4] = {x1, y1, x2, y2};
        if (noise && m_state.FNoise > 7) {
            const int k = m_state.FNoise / 2 - 3;
            for (long double& v : pts) {
                const int plus = m_random.R(k);
                v = plus + v - m_random.R(k);
            }
        }
        const Pen pen = m_canvas.pen();
        mirrorCopies(pts, 2, [&](int) {
            m_raster.Line_(RoundHalfEven(pts[0]), RoundHalfEven(pts[1]), RoundHalfEven(pts[2]),
                           RoundHalfEven(pts[3]), pen, true);
        });
    }
    m_host.unlockCanvases();
}

void Symmetry::Ellipse(double x1, double y1, double x2, double y2) {
    m_host.lockCanvases();
    {
        Raster::Batch batch(m_raster);
        long double centre[2] = {(static_cast<long double>(x1) + x2) / 2,
                                 (static_cast<long double>(y1) + y2) / 2};
        const int rx = RoundHalfEven(std::fabs(static_cast<long double>(x2) - x1) / 2);
        const int ry = RoundHalfEven(std::fabs(static_cast<long double>(y2) - y1) / 2);
        const double step = m_state.FMirrorCount > 0 ? 360.0 / (2.0 * m_state.FMirrorCount) : 0;
        const bool mirrored = m_state.FMirrorCount > 0;
        const Pen pen = m_canvas.pen();
        mirrorCopies(centre, 1, [&](int i) {
            const int turn = i % 2 == 0 ? i : i - 1;
            const int angle = mirrored ? RoundHalfEven(180.0 - turn * step) : 0;
            m_raster.Ellipse_(RoundHalfEven(centre[0]), RoundHalfEven(centre[1]), rx, ry, angle,
                              pen, true);
        });
    }
    m_host.unlockCanvases();
}

void Symmetry::Stamp(double x, double y, int index, bool noise) {
    m_host.lockCanvases();
    {
        Raster::Batch batch(m_raster);
        long double pt[2] = {x, y};
        int size = 0;
        const int noiseLevel = m_state.FNoise;
        if (noise && noiseLevel > 0) {
            for (long double& v : pt) {
                const int plus = m_random.R(2 * noiseLevel);
                v = plus + v - m_random.R(2 * noiseLevel);
            }
            const int r = m_random.R(noiseLevel);
            const int base = std::min(RoundHalfEven(m_state.FPenWidth + 10), 40);
            size = r + base - m_random.R(noiseLevel);
        } else {
            size = RoundHalfEven(m_state.FPenWidth + 10);
        }
        size = std::clamp(size, 5, 50);
        mirrorCopies(pt, 1, [&](int) {
            m_raster.Stamp_(RoundHalfEven(pt[0]), RoundHalfEven(pt[1]), index, size, true);
        });
    }
    m_host.unlockCanvases();
}

// Each copy floods its own region in the pen colour (the brush stays as it was).
void Symmetry::Fill(double x, double y) {
    m_host.lockCanvases();
    {
        Raster::Batch batch(m_raster);
        long double pt[2] = {x, y};
        const int color = m_canvas.penColor;
        mirrorCopies(pt, 1, [&](int) {
            m_raster.Fill_(RoundHalfEven(pt[0]), RoundHalfEven(pt[1]), color, true);
        });
    }
    m_host.unlockCanvases();
}

} // namespace crayonix

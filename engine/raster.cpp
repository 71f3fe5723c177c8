#include "engine/raster.h"

#include <QPen>

#include <algorithm>
#include <cmath>

#include "engine/command.h"
#include "engine/rounding.h"
#include "engine/script.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace crayonix {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Bounds that keep hostile script lines cheap without changing what the editor's own lines
// draw:
// - Lines reach the painter clipped to the canvas plus the pen once any coordinate lies
//   farther out than this; inside it they are drawn as they are.
constexpr int64_t FarCoordinate = 1 << 20;
// - Scaled stamps up to this half size are cached whole; larger ones (only transforms make
//   them) are sampled for the visible part only, so memory stays at the canvas size.
constexpr int CachedStampHalfSize = 512;

// Sets the pixels from x on to color while they equal target; returns where it stopped.
// Compares and stores eight pixels at a time: the fill's inner loop.
int fillRun(QRgb* p, int x, int w, QRgb target, QRgb color) {
#if defined(__SSE2__)
    const __m128i t = _mm_set1_epi32(int(target)), c = _mm_set1_epi32(int(color));
    while (x + 8 <= w) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + x + 4));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi32(a, t), _mm_cmpeq_epi32(b, t));
        if (_mm_movemask_epi8(same) != 0xFFFF) break;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x), c);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + x + 4), c);
        x += 8;
    }
#endif
    while (x < w && p[x] == target) p[x++] = color;
    return x;
}

} // namespace

Raster::Raster(QImage& image, StampCache& stamps, Script* record)
    : m_image(image), m_stamps(stamps), m_record(record) {}

Raster::~Raster() {
    if (m_painter.isActive()) m_painter.end();
}

// ---- Batches -----------------------------------------------------------------

void Raster::beginBatch() {
    if (m_batchDepth++ > 0) return;
    m_image.bits(); // detach first: the painter and the fill must share one buffer
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::NoBrush);
    m_penApplied = false;
}

void Raster::endBatch() {
    if (--m_batchDepth > 0) return;
    m_painter.end();
}

// ---- Visibility --------------------------------------------------------------

bool Raster::InImage_(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height();
}

// The eight points of the ellipse and stamp test: axis ends and bounding-box corners.
bool Raster::anyVisible(int64_t x, int64_t y, int64_t rx, int64_t ry) const {
    const int64_t w = width(), h = height();
    const int64_t xs[] = {x - rx, x, x + rx};
    const int64_t ys[] = {y - ry, y, y + ry};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i != 1 || j != 1) && xs[i] >= 0 && xs[i] < w && ys[j] >= 0 && ys[j] < h)
                return true;
    return false;
}

// ---- Primitives --------------------------------------------------------------

void Raster::Line_(int x1, int y1, int x2, int y2, Pen pen, bool record) {
    if (InImage_(x1, y1) || InImage_(x2, y2)) {
        Batch batch(*this);
        strokeSegment(x1, y1, x2, y2, pen);
    }
    if (record && m_record) m_record->append(lineText(x1, y1, x2, y2, pen.color, pen.width));
}

void Raster::Ellipse_(int x, int y, int rx, int ry, int angle, Pen pen, bool record) {
    if (anyVisible(x, y, rx, ry)) {
        Batch batch(*this);
        strokeEllipse(x, y, rx, ry, angle, pen);
    }
    if (record && m_record)
        m_record->append(ellipseText(x, y, rx, ry, angle, pen.color, pen.width));
}

void Raster::Stamp_(int x, int y, int index, int halfSize, bool record) {
    // Stamp numbers the source does not have and half sizes below 1 draw nothing.
    if (index >= 0 && index < m_stamps.count() && halfSize >= 1 &&
        anyVisible(x, y, halfSize, halfSize)) {
        Batch batch(*this);
        drawStamp(x, y, index, halfSize);
    }
    if (record && m_record) m_record->append(stampText(x, y, index, halfSize));
}

void Raster::Fill_(int x, int y, int color, bool record) {
    if (InImage_(x, y)) floodFill(x, y, toRgb(color));
    if (record && m_record) m_record->append(fillText(x, y, color));
}

// ---- The pen -----------------------------------------------------------------

// A negative width draws as 0 (one pixel). A round pen wider than twice the canvas diagonal
// already covers the whole canvas from any point on it, so wider pens draw the same clamped.
int Raster::drawableWidth(int penWidth) const {
    const int64_t w = width(), h = height();
    const int64_t limit =
        2 * static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(w * w + h * h)))) + 2;
    return static_cast<int>(std::clamp<int64_t>(penWidth, 0, limit));
}

void Raster::applyPen(Pen pen) {
    const Pen drawn{pen.color, drawableWidth(pen.width)};
    if (m_penApplied && m_appliedPen.color == drawn.color && m_appliedPen.width == drawn.width)
        return;
    m_painter.setPen(
        QPen(QColor(toRgb(drawn.color)), drawn.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    m_penApplied = true;
    m_appliedPen = drawn;
}

void Raster::strokeSegment(int x1, int y1, int x2, int y2, Pen pen) {
    applyPen(pen);
    // A segment of no length with round ends is a disc of the pen's width (Qt's line drawing
    // leaves it out; its point drawing does not).
    if (x1 == x2 && y1 == y2) {
        m_painter.drawPoint(x1, y1);
        return;
    }
    const auto far = [](int64_t v) { return v < -FarCoordinate || v > FarCoordinate; };
    if (!far(x1) && !far(y1) && !far(x2) && !far(y2)) {
        m_painter.drawLine(x1, y1, x2, y2);
        return;
    }
    // One end is on the canvas (visibility test); cut the segment where it leaves the
    // canvas grown by the pen, keeping its direction.
    if (!InImage_(x1, y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const double margin = drawableWidth(pen.width) + 2.0;
    const double px = x1, py = y1, dx = double(x2) - x1, dy = double(y2) - y1;
    double t = 1;
    const auto limit = [&](double p, double d, double lo, double hi) {
        if (d > 0) t = std::min(t, (hi - p) / d);
        if (d < 0) t = std::min(t, (lo - p) / d);
    };
    limit(px, dx, -margin, width() - 1 + margin);
    limit(py, dy, -margin, height() - 1 + margin);
    m_painter.drawLine(QLineF(px, py, px + t * dx, py + t * dy));
}

// The outline is the polygon of N edges through the corners i = 0..N. Only corners near the
// canvas are computed and drawn: an edge is at most L long, so an edge can touch the canvas
// only when both its corners lie within L plus the pen radius of it. From a corner at
// distance D the next D / L corners are skipped unseen, so an ellipse of any size costs
// about the corners that can show.
void Raster::strokeEllipse(int x, int y, int rx, int ry, int angle, Pen pen) {
    applyPen(pen);
    const double a = angle * Pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    int64_t n = std::llrint((double(rx) + double(ry)) * Pi / 2); // ties to even
    if (n < 10) n = 10;
    const double step = 2 * Pi / double(n);
    const double edge = (std::fabs(double(rx)) + std::fabs(double(ry))) * step + 2;
    const double reach = edge + drawableWidth(pen.width) / 2.0 + 2;
    const double w = width(), h = height();

    m_points.clear();
    const auto flush = [&] {
        if (m_points.size() == 2 && m_points[0] == m_points[1])
            m_painter.drawPoint(m_points[0]); // all corners on one pixel: a dot
        else if (m_points.size() >= 2)
            m_painter.drawPolyline(m_points.data(), int(m_points.size()));
        m_points.clear();
    };
    for (int64_t i = 0; i <= n;) {
        const double t = double(i) * step;
        const double hh = rx * std::cos(t), g = ry * std::sin(t);
        const double ox = hh * cosA + g * sinA, oy = g * cosA - hh * sinA;
        // Distance before rounding (off by at most 1), so far corners never saturate.
        const double fx = x + ox, fy = y + oy;
        const double d = std::max({0.0, -fx, fx - (w - 1), -fy, fy - (h - 1)}) - 1;
        if (d <= reach) {
            const double px = x + double(RoundHalfEven(ox));
            const double py = y + double(RoundHalfEven(oy));
            const QPoint p{int(px), int(py)};
            // A repeated corner adds nothing but keeps a lone dot a dot.
            if (m_points.size() < 2 || m_points.back() != p || m_points[m_points.size() - 2] != p)
                m_points.push_back(p);
            ++i;
        } else {
            flush();
            i += std::max<int64_t>(1, int64_t((d - reach) / edge));
        }
    }
    flush();
}

// ---- Stamps ------------------------------------------------------------------

void Raster::drawStamp(int x, int y, int index, int halfSize) {
    const int64_t left = int64_t(x) - halfSize, top = int64_t(y) - halfSize;
    if (halfSize <= CachedStampHalfSize) {
        if (const QImage* img = m_stamps.scaled(index, halfSize))
            m_painter.drawImage(QPoint(int(left), int(top)), *img);
        return;
    }
    // Very large stamps: only the visible part is made, interpolated bilinearly like the
    // smooth scaling of the cached sizes.
    const QImage* source = m_stamps.source(index);
    if (!source) return;
    const QImage& src = *source;
    const int sw = src.width(), sh = src.height();
    const double side = 2.0 * halfSize;
    const int64_t x0 = std::max<int64_t>(left, 0), y0 = std::max<int64_t>(top, 0);
    const int64_t x1 = std::min<int64_t>(left + 2 * int64_t(halfSize), width());
    const int64_t y1 = std::min<int64_t>(top + 2 * int64_t(halfSize), height());
    if (x0 >= x1 || y0 >= y1) return;
    // Source position of a target pixel centre, as two neighbours and a weight.
    const auto sample = [](int64_t offset, double side, int n, int& lo, int& hi, double& f) {
        const double s = std::clamp((offset + 0.5) * n / side - 0.5, 0.0, n - 1.0);
        lo = int(s);
        hi = std::min(lo + 1, n - 1);
        f = s - lo;
    };
    QImage part(int(x1 - x0), int(y1 - y0), QImage::Format_ARGB32_Premultiplied);
    std::vector<int> xl(size_t(x1 - x0)), xh(size_t(x1 - x0));
    std::vector<double> xf(size_t(x1 - x0));
    for (int64_t px = x0; px < x1; ++px) {
        const size_t k = size_t(px - x0);
        sample(px - left, side, sw, xl[k], xh[k], xf[k]);
    }
    for (int64_t py = y0; py < y1; ++py) {
        int yl = 0, yh = 0;
        double yf = 0;
        sample(py - top, side, sh, yl, yh, yf);
        const QRgb* r0 = reinterpret_cast<const QRgb*>(src.constScanLine(yl));
        const QRgb* r1 = reinterpret_cast<const QRgb*>(src.constScanLine(yh));
        QRgb* out = reinterpret_cast<QRgb*>(part.scanLine(int(py - y0)));
        for (size_t k = 0; k < xl.size(); ++k) {
            const QRgb c[4] = {r0[xl[k]], r0[xh[k]], r1[xl[k]], r1[xh[k]]};
            const double w[4] = {(1 - xf[k]) * (1 - yf), xf[k] * (1 - yf), (1 - xf[k]) * yf,
                                 xf[k] * yf};
            double ch[4] = {0, 0, 0, 0};
            for (int j = 0; j < 4; ++j) {
                ch[0] += w[j] * qRed(c[j]);
                ch[1] += w[j] * qGreen(c[j]);
                ch[2] += w[j] * qBlue(c[j]);
                ch[3] += w[j] * qAlpha(c[j]);
            }
            out[k] = qRgba(int(ch[0] + 0.5), int(ch[1] + 0.5), int(ch[2] + 0.5), int(ch[3] + 0.5));
        }
    }
    m_painter.drawImage(QPoint(int(x0), int(y0)), part);
}

// ---- Flood fill --------------------------------------------------------------

// Span fill on the pixel memory: each stack entry is a filled run [xl, xr] of row y and the
// direction dy of the row still to scan below or above it. A run found in that row is
// filled at once and pushed onward; where it sticks out past its parent run, the parent's
// row is scanned back there. Only run starts are pushed, so every pixel is read about twice.
// Positions are full ints: any canvas size works.
void Raster::floodFill(int sx, int sy, QRgb color) {
    if (m_batchDepth > 0 && !m_image.isDetached()) {
        m_painter.end(); // someone shares the buffer: detach under a new painter
        m_image.bits();
        m_painter.begin(&m_image);
        m_penApplied = false;
    }
    const int w = width(), h = height();
    uchar* const base = m_image.bits();
    const qsizetype bpl = m_image.bytesPerLine();
    const auto row = [&](int y) { return reinterpret_cast<QRgb*>(base + qsizetype(y) * bpl); };
    const QRgb target = row(sy)[sx];
    if (target == color) return;

    struct Run {
        int y, xl, xr, dy;
    };
    std::vector<Run> stack;
    QRgb* p = row(sy);
    int l = sx;
    while (l > 0 && p[l - 1] == target) --l;
    const int r = fillRun(p, l, w, target, color) - 1;
    stack.push_back({sy, l, r, 1});
    stack.push_back({sy, l, r, -1});
    while (!stack.empty()) {
        const Run run = stack.back();
        stack.pop_back();
        const int y = run.y + run.dy;
        if (y < 0 || y >= h) continue;
        p = row(y);
        int xpos = run.xl;
        while (xpos <= run.xr) {
            if (p[xpos] != target) {
                ++xpos;
                continue;
            }
            int left = xpos;
            while (left > 0 && p[left - 1] == target) --left;
            std::fill(p + left, p + xpos, color);
            const int right = fillRun(p, xpos, w, target, color) - 1;
            stack.push_back({y, left, right, run.dy});
            if (left < run.xl) stack.push_back({y, left, run.xl - 1, -run.dy});
            if (right > run.xr) stack.push_back({y, run.xr + 1, right, -run.dy});
            xpos = right + 2;
        }
    }
}

} // namespace crayonix

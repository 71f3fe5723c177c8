#include "engine/raster.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/rounding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace crayonix {

namespace {

// Bounds that keep hostile script lines cheap without changing what the editor's own lines
// draw:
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

Raster::Raster(QImage& image, StampCache& stamps) : m_image(image), m_stamps(stamps) {}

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
}

void Raster::endBatch() {
    if (--m_batchDepth > 0) return;
    m_painter.end();
}

// ---- Visibility --------------------------------------------------------------

bool Raster::contains(int x, int y) const {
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

void Raster::touchBox(int64_t left, int64_t top, int64_t right, int64_t bottom) {
    left = std::max<int64_t>(left, 0);
    top = std::max<int64_t>(top, 0);
    right = std::min<int64_t>(right, width() - 1);
    bottom = std::min<int64_t>(bottom, height() - 1);
    if (left > right || top > bottom) return;
    addTouched(QRect(QPoint(int(left), int(top)), QPoint(int(right), int(bottom))));
}

void Raster::addTouched(const QRect& rect) {
    if (rect.isEmpty()) return;
    m_touched |= rect;
    if (m_parts.size() < MaxParts)
        m_parts.push_back(rect);
    else
        m_partsOverflow = true;
}

QRegion Raster::takeTouchedRegion() {
    QRegion region;
    if (std::exchange(m_partsOverflow, false))
        region = m_touched;
    else
        region.setRects(m_parts.data(), int(m_parts.size()));
    m_parts.clear();
    m_touched = QRect();
    return region;
}

// ---- Primitives --------------------------------------------------------------

void Raster::drawLine(int x1, int y1, int x2, int y2, Pen pen) {
    if (!contains(x1, y1) && !contains(x2, y2)) return;
    Batch batch(*this);
    strokeSegment(x1, y1, x2, y2, pen);
}

void Raster::drawEllipse(int x, int y, int rx, int ry, int angle, Pen pen) {
    if (!anyVisible(x, y, rx, ry)) return;
    Batch batch(*this);
    strokeEllipse(x, y, rx, ry, angle, pen);
}

void Raster::drawStamp(int x, int y, int index, int halfSize) {
    // Stamp numbers the source does not have and half sizes below 1 draw nothing.
    if (index < 0 || index >= m_stamps.count() || halfSize < 1 ||
        !anyVisible(x, y, halfSize, halfSize))
        return;
    Batch batch(*this);
    paintStamp(x, y, index, halfSize);
}

void Raster::fill(int x, int y, int color) {
    if (contains(x, y)) floodFill(x, y, toRgb(color));
}

// ---- The pen -----------------------------------------------------------------

int Raster::drawableWidth(int penWidth) const {
    return drawablePenWidth(penWidth, width(), height());
}

void Raster::applyPen(Pen pen) {
    m_pen.setPen(drawableWidth(pen.width), toRgb(pen.color));
}

// The pen writes straight into the picture's memory; a shared buffer is detached first, under
// a new painter, as for the fill.
PenTarget Raster::penTarget() {
    if (m_batchDepth > 0 && !m_image.isDetached()) {
        m_painter.end();
        m_image.bits();
        m_painter.begin(&m_image);
    }
    return PenTarget::of(m_image);
}

// The pen inks within half its width of the segment; one pixel more covers the sample point
// of even widths and the rounding of thin lines.
void Raster::strokeSegment(int x1, int y1, int x2, int y2, Pen pen) {
    applyPen(pen);
    m_pen.line(penTarget(), x1, y1, x2, y2);
    const int64_t r = m_pen.width() / 2 + 1;
    touchBox(int64_t(std::min(x1, x2)) - r, int64_t(std::min(y1, y2)) - r,
             int64_t(std::max(x1, x2)) + r, int64_t(std::max(y1, y2)) + r);
}

// The outline's corners lie on the turned ellipse, rounded to whole pixels: within its
// bounding box grown by one pixel, plus the pen.
void Raster::strokeEllipse(int x, int y, int rx, int ry, int angle, Pen pen) {
    applyPen(pen);
    m_pen.ellipse(penTarget(), x, y, rx, ry, angle);
    const double a = angle * std::numbers::pi / 180.0;
    const double c = std::cos(a), s = std::sin(a);
    const double arx = std::fabs(double(rx)), ary = std::fabs(double(ry));
    const int64_t ex = int64_t(std::ceil(std::hypot(arx * c, ary * s))) + 1;
    const int64_t ey = int64_t(std::ceil(std::hypot(arx * s, ary * c))) + 1;
    const int64_t r = m_pen.width() / 2 + 1;
    touchBox(x - ex - r, y - ey - r, x + ex + r, y + ey + r);
}

// ---- Stamps ------------------------------------------------------------------

void Raster::paintStamp(int x, int y, int index, int halfSize) {
    const int64_t left = int64_t(x) - halfSize, top = int64_t(y) - halfSize;
    touchBox(left, top, left + 2 * int64_t(halfSize) - 1, top + 2 * int64_t(halfSize) - 1);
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
    int minX = l, maxX = r, minY = sy, maxY = sy;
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
            minX = std::min(minX, left);
            maxX = std::max(maxX, right);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
            stack.push_back({y, left, right, run.dy});
            if (left < run.xl) stack.push_back({y, left, run.xl - 1, -run.dy});
            if (right > run.xr) stack.push_back({y, run.xr + 1, right, -run.dy});
            xpos = right + 2;
        }
    }
    touchBox(minX, minY, maxX, maxY);
}

} // namespace crayonix

#include "engine/pen_raster.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/rounding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace crayonix {

namespace {

constexpr double Pi = 3.14159265358979323846;
using Wide = __int128;
using UWide = unsigned __int128;

// Ends within this many pixels of the target, on targets up to this size, keep every number
// of the exact tests within 64 bits; farther ends (hostile lines, huge ellipses) take the
// same code on 128 bits.
constexpr int64_t NearRange = int64_t(1) << 22;
constexpr int64_t WidestPen = int64_t(1) << 24;

template <class I> I floorDiv(I n, I d) { // d > 0
    I q = n / d;
    if (n % d != 0 && n < 0) --q;
    return q;
}
template <class I> I floorHalf(I n) {
    return n >> 1; // arithmetic shift
}
template <class I> I ceilHalf(I n) {
    return (n + 1) >> 1;
}
template <class I> I absolute(I n) {
    return n < 0 ? -n : n;
}

// floor(sqrt(n)), exactly.
int64_t isqrt(UWide n) {
    int64_t s = n < (UWide(1) << 52) ? int64_t(std::sqrt(double(n)))
                                     : int64_t(std::sqrt(static_cast<long double>(n)));
    while (s > 0 && UWide(s) * UWide(s) > n) --s;
    while (UWide(s + 1) * UWide(s + 1) <= n) ++s;
    return s;
}

// floor(n_k / d) for n_k = n + k * delta, k = 0, 1, 2, ..., d > 0: stepped without dividing.
template <class I> struct FloorStep {
    I q = 0, r = 0, dq = 0, dr = 0, d = 1;
    void init(I n, I delta, I divisor) {
        d = divisor;
        q = floorDiv(n, d);
        r = n - q * d;
        dq = floorDiv(delta, d);
        dr = delta - dq * d;
    }
    void next() {
        q += dq;
        r += dr;
        if (r >= d) {
            r -= d;
            ++q;
        }
    }
};

// The x range of lo <= a * x + b <= hi on successive rows, b growing by beta per row.
template <class I> struct RowBound {
    FloorStep<I> first, last;
    I b = 0, beta = 0, lo = 0, hi = 0;
    bool flat = false; // a == 0: all x or none

    void init(I a, I b0, I beta0, I lo0, I hi0) {
        if (a < 0) {
            a = -a;
            b0 = -b0;
            beta0 = -beta0;
            std::swap(lo0, hi0);
            lo0 = -lo0;
            hi0 = -hi0;
        }
        flat = a == 0;
        if (flat) {
            b = b0;
            beta = beta0;
            lo = lo0;
            hi = hi0;
            return;
        }
        first.init(lo0 - b0 + a - 1, -beta0, a); // ceil((lo - b) / a)
        last.init(hi0 - b0, -beta0, a);          // floor((hi - b) / a)
    }
    // Narrows [l, r] to this row's range (l > r: empty).
    void apply(I& l, I& r) const {
        if (flat) {
            if (b < lo || b > hi) r = l - 1;
            return;
        }
        l = std::max(l, first.q);
        r = std::min(r, last.q);
    }
    void next() {
        if (flat) {
            b += beta;
        } else {
            first.next();
            last.next();
        }
    }
};

// Sets n pixels from p on to c.
void fillSpan(QRgb* p, int n, QRgb c) {
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(c));
    for (; n >= 4; n -= 4, p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
#endif
    for (; n > 0; --n) *p++ = c;
}

// The target and the pen. Thick pens work in half pixels: pixel (x, y) samples the point
// (2x + o, 2y + o) and ends lie on even numbers, with the pen's radius R = w.
struct Frame {
    uchar* bits;
    qsizetype bytesPerLine;
    int w, h;
    int width;
    int R, o;
    const int32_t* chord;
    QRgb pixel;

    QRgb* row(int64_t y) const {
        return reinterpret_cast<QRgb*>(bits + qsizetype(y) * bytesPerLine);
    }
    void plot(int64_t x, int64_t y) const {
        if (x >= 0 && y >= 0 && x < w && y < h) row(y)[x] = pixel;
    }
};

// The one-pixel line: per column (or row) of the major axis, the nearest pixel.
template <class I> void thinLine(const Frame& f, I x1, I y1, I x2, I y2) {
    I dx = x2 - x1, dy = y2 - y1;
    if (dx == 0 && dy == 0) {
        f.plot(int64_t(std::clamp<I>(x1, -1, f.w)), int64_t(std::clamp<I>(y1, -1, f.h)));
        return;
    }
    const bool xMajor = absolute(dx) >= absolute(dy);
    if (!xMajor) { // walk rows: the same with x and y swapped
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(dx, dy);
    }
    if (dx < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
        dx = -dx;
        dy = -dy;
    }
    const I major = xMajor ? f.w : f.h, minor = xMajor ? f.h : f.w;
    const I s = std::max<I>(x1, 0), e = std::min<I>(x2, major - 1);
    if (s > e) return;
    // Minor coordinate = ceil(y1 + (x - x1) * dy / dx - 1/2): the nearest, ties down.
    FloorStep<I> m;
    m.init(2 * y1 * dx + 2 * (s - x1) * dy + dx - 1, 2 * dy, 2 * dx);
    for (I x = s; x <= e; ++x, m.next()) {
        if (m.q < 0 || m.q >= minor) continue;
        if (xMajor)
            f.row(int64_t(m.q))[int64_t(x)] = f.pixel;
        else
            f.row(int64_t(x))[int64_t(m.q)] = f.pixel;
    }
}

// Widens [l, r] by the chord of the disc of radius R at (cx, cy) on row v (half pixels).
template <class I> inline void discChord(const Frame& f, I cx, I cy, I v, I& l, I& r) {
    const I dv = v - cy;
    if (dv < -I(f.R) || dv > I(f.R)) return;
    const I m = f.chord[size_t(absolute(dv))];
    const I pl = ceilHalf<I>(cx - m - f.o), pr = floorHalf<I>(cx + m - f.o);
    if (pl > pr) return;
    l = std::min(l, pl);
    r = std::max(r, pr);
}

// The capsule of a thick pen from A to B (half pixels): row by row, the span of the pixels
// whose sample point lies within R of A, of B, or of the segment between them (the strip of
// half width R along it, between the perpendiculars at A and B). The capsule is convex, so
// the pieces of a row overlap and their hull is its span.
template <class I> void capsule(const Frame& f, I ax, I ay, I bx, I by, bool startDisc) {
    const I R = f.R, o = f.o;
    I y0 = ceilHalf<I>(std::min(ay, by) - R - o), y1 = floorHalf<I>(std::max(ay, by) + R - o);
    const I x0 = ceilHalf<I>(std::min(ax, bx) - R - o), x1 = floorHalf<I>(std::max(ax, bx) + R - o);
    y0 = std::max<I>(y0, 0);
    y1 = std::min<I>(y1, f.h - 1);
    if (y0 > y1 || x1 < 0 || x0 > f.w - 1) return;

    const I dx = bx - ax, dy = by - ay;
    const bool band = dx != 0 || dy != 0;
    I v = 2 * y0 + o;
    RowBound<I> cross, slab;
    if (band) {
        // |cross(P - A, B - A)| <= R |B - A| and 0 <= (P - A).(B - A) <= |B - A|^2, both
        // linear in x along a row; the cross product is whole, so comparing it with the
        // floor of R |B - A| is exact.
        const I len2 = dx * dx + dy * dy;
        const I m = I(isqrt(UWide(R * R) * UWide(len2)));
        cross.init(2 * dy, (o - ax) * dy - (v - ay) * dx, -2 * dx, -m, m);
        slab.init(2 * dx, (o - ax) * dx + (v - ay) * dy, 2 * dy, 0, len2);
    }
    const I last = f.w - 1;
    for (I y = y0; y <= y1; ++y, v += 2) {
        I l = f.w, r = -1;
        if (startDisc) discChord(f, ax, ay, v, l, r);
        discChord(f, bx, by, v, l, r);
        if (band) {
            I bl = 0, br = last;
            cross.apply(bl, br);
            slab.apply(bl, br);
            if (bl <= br) {
                l = std::min(l, bl);
                r = std::max(r, br);
            }
            cross.next();
            slab.next();
        }
        l = std::max<I>(l, 0);
        r = std::min<I>(r, last);
        if (l <= r) fillSpan(f.row(int64_t(y)) + int64_t(l), int(r - l + 1), f.pixel);
    }
}

// One segment in target pixels; startDisc false leaves out the round end at (x1, y1) where
// the segment before already drew it.
void segment(const Frame& f, int64_t x1, int64_t y1, int64_t x2, int64_t y2, bool startDisc) {
    const auto near = [](int64_t v) { return v >= -NearRange && v <= NearRange; };
    const bool small =
        near(x1) && near(y1) && near(x2) && near(y2) && f.w <= NearRange && f.h <= NearRange;
    if (f.width <= 1) {
        if (small)
            thinLine<int64_t>(f, x1, y1, x2, y2);
        else
            thinLine<Wide>(f, x1, y1, x2, y2);
    } else if (small) {
        capsule<int64_t>(f, 2 * x1, 2 * y1, 2 * x2, 2 * y2, startDisc);
    } else {
        capsule<Wide>(f, 2 * Wide(x1), 2 * Wide(y1), 2 * Wide(x2), 2 * Wide(y2), startDisc);
    }
}

Frame frameOf(const PenTarget& t, int width, const std::vector<int32_t>& chord, QRgb pixel) {
    return Frame{t.bits, t.bytesPerLine,         t.width,      t.height, width,
                 width,  width % 2 == 0 ? 1 : 0, chord.data(), pixel};
}

} // namespace

PenTarget PenTarget::of(QImage& image, QPoint origin) {
    PenTarget t;
    t.bits = image.bits();
    t.bytesPerLine = image.bytesPerLine();
    t.width = image.width();
    t.height = image.height();
    t.left = origin.x();
    t.top = origin.y();
    return t;
}

int DrawablePenWidth(int64_t width, int canvasWidth, int canvasHeight) {
    const int64_t w = canvasWidth, h = canvasHeight;
    const int64_t limit =
        2 * static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(w * w + h * h)))) + 2;
    return static_cast<int>(std::clamp<int64_t>(width, 0, std::min(limit, WidestPen)));
}

void PenRaster::setPen(int width, QRgb pixel) {
    m_width = std::clamp<int>(width, 0, int(WidestPen));
    m_pixel = pixel;
    if (m_width >= 2 && m_chordRadius != m_width) {
        const int64_t R = m_width;
        m_chord.resize(size_t(R) + 1);
        for (int64_t d = 0; d <= R; ++d) m_chord[size_t(d)] = int32_t(isqrt(UWide(R * R - d * d)));
        m_chordRadius = m_width;
    }
}

void PenRaster::line(const PenTarget& t, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (!t.bits || t.width <= 0 || t.height <= 0) return;
    segment(frameOf(t, m_width, m_chord, m_pixel), x1 - t.left, y1 - t.top, x2 - t.left, y2 - t.top,
            true);
}

void PenRaster::polyline(const PenTarget& t, const PenPoint* p, size_t count) {
    if (!t.bits || t.width <= 0 || t.height <= 0 || count == 0) return;
    const Frame f = frameOf(t, m_width, m_chord, m_pixel);
    bool drawn = false;
    for (size_t i = 0; i + 1 < count; ++i) {
        if (p[i] == p[i + 1]) continue;
        segment(f, p[i].x - t.left, p[i].y - t.top, p[i + 1].x - t.left, p[i + 1].y - t.top,
                !drawn);
        drawn = true;
    }
    if (!drawn) segment(f, p[0].x - t.left, p[0].y - t.top, p[0].x - t.left, p[0].y - t.top, true);
}

// The polygon of N edges through the corners i = 0..N. Only corners near the target are
// computed and drawn: an edge is at most L long, so an edge can touch the target only when
// both its corners lie within L plus the pen radius of it. From a corner at distance D the
// next D / L corners are skipped unseen.
void PenRaster::ellipse(const PenTarget& t, int x, int y, int rx, int ry, int angle) {
    const double a = angle * Pi / 180.0;
    const double cosA = std::cos(a), sinA = std::sin(a);
    int64_t n = std::llrint((double(rx) + double(ry)) * Pi / 2); // ties to even
    if (n < 10) n = 10;
    const double step = 2 * Pi / double(n);
    const double edge = (std::fabs(double(rx)) + std::fabs(double(ry))) * step + 2;
    const double reach = edge + m_width / 2.0 + 2;
    const double left = double(t.left), top = double(t.top);
    const double right = left + t.width - 1, bottom = top + t.height - 1;

    m_corners.clear();
    const auto flush = [&] {
        if (!m_corners.empty()) polyline(t, m_corners.data(), m_corners.size());
        m_corners.clear();
    };
    for (int64_t i = 0; i <= n;) {
        const double tt = double(i) * step;
        const double hh = rx * std::cos(tt), g = ry * std::sin(tt);
        const double ox = hh * cosA + g * sinA, oy = g * cosA - hh * sinA;
        // Distance before rounding (off by at most 1), so far corners never saturate.
        const double fx = x + ox, fy = y + oy;
        const double d = std::max({0.0, left - fx, fx - right, top - fy, fy - bottom}) - 1;
        if (d <= reach) {
            const PenPoint p{int64_t(x) + RoundHalfEven(ox), int64_t(y) + RoundHalfEven(oy)};
            if (m_corners.empty() || m_corners.back() != p) m_corners.push_back(p);
            ++i;
        } else {
            flush();
            i += std::max<int64_t>(1, int64_t((d - reach) / edge));
        }
    }
    flush();
}

// ---- PenLayer -------------------------------------------------------------------

PenLayer::PenLayer(int canvasWidth, int canvasHeight, int penWidth, QRgb color)
    : m_canvasWidth(canvasWidth), m_canvasHeight(canvasHeight) {
    m_pen.setPen(DrawablePenWidth(penWidth, canvasWidth, canvasHeight), color | 0xFF000000u);
}

void PenLayer::grow(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const int64_t r = m_pen.width() / 2 + 1;
    if (m_right < m_left) {
        m_left = x1 - r, m_top = y1 - r, m_right = x2 + r, m_bottom = y2 + r;
        return;
    }
    m_left = std::min(m_left, x1 - r);
    m_top = std::min(m_top, y1 - r);
    m_right = std::max(m_right, x2 + r);
    m_bottom = std::max(m_bottom, y2 + r);
}

void PenLayer::line(int x1, int y1, int x2, int y2) {
    const auto on = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < m_canvasWidth && y < m_canvasHeight;
    };
    if (!on(x1, y1) && !on(x2, y2)) return;
    m_strokes.push_back({false, {x1, y1, x2, y2, 0}});
    grow(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
}

void PenLayer::ellipse(int x, int y, int rx, int ry, int angle) {
    const int64_t w = m_canvasWidth, h = m_canvasHeight;
    const int64_t xs[] = {int64_t(x) - rx, x, int64_t(x) + rx};
    const int64_t ys[] = {int64_t(y) - ry, y, int64_t(y) + ry};
    bool shown = false;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            shown |= (i != 1 || j != 1) && xs[i] >= 0 && xs[i] < w && ys[j] >= 0 && ys[j] < h;
    if (!shown) return;
    m_strokes.push_back({true, {x, y, rx, ry, angle}});
    // Every corner lies within |rx| + |ry| of the centre.
    const int64_t reach = std::abs(int64_t(rx)) + std::abs(int64_t(ry)) + 1;
    grow(x - reach, y - reach, x + reach, y + reach);
}

QImage PenLayer::render(QPoint& topLeft) {
    const int64_t l = std::max<int64_t>(m_left, 0), t = std::max<int64_t>(m_top, 0);
    const int64_t r = std::min<int64_t>(m_right, m_canvasWidth - 1);
    const int64_t b = std::min<int64_t>(m_bottom, m_canvasHeight - 1);
    topLeft = QPoint(int(l), int(t));
    if (m_strokes.empty() || l > r || t > b) return QImage();
    QImage image(int(r - l + 1), int(b - t + 1), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    const PenTarget target = PenTarget::of(image, topLeft);
    for (const Stroke& s : m_strokes) {
        if (s.ellipse)
            m_pen.ellipse(target, s.f[0], s.f[1], s.f[2], s.f[3], s.f[4]);
        else
            m_pen.line(target, s.f[0], s.f[1], s.f[2], s.f[3]);
    }
    return image;
}

void PenLayer::paint(QPainter& painter) {
    QPoint topLeft;
    const QImage image = render(topLeft);
    if (!image.isNull()) painter.drawImage(topLeft, image);
}

} // namespace crayonix

#include "engine/pen_raster.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "engine/rounding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define CRAYONIX_AVX2 1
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
constexpr int64_t RowPadding = 64;
constexpr int32_t NoSpan = int32_t(1) << 30; // a row without a span: NoSpan..-NoSpan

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

// floor(sqrt(n)) for 0 <= n < 2^52, in 64 bits.
inline int64_t isqrtSmall(int64_t n) {
    int64_t s = int64_t(std::sqrt(double(n))); // within one
    if (s * s > n)
        --s;
    else if ((s + 1) * (s + 1) <= n)
        ++s;
    return s;
}

// floor and ceil to integers, inline (the library's are calls on plain x86-64).
inline int64_t floorToInt(double v) {
    const int64_t i = int64_t(v);
    return i - (double(i) > v);
}
inline int64_t ceilToInt(double v) {
    const int64_t i = int64_t(v);
    return i + (double(i) < v);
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

bool narrowVectors = false; // set by tests: the 16-byte kernels even where AVX2 is there

// Whether the AVX2 kernels run (checked once).
bool wideVectors() {
#if defined(CRAYONIX_AVX2)
    static const bool has = __builtin_cpu_supports("avx2");
    return has && !narrowVectors;
#else
    return false;
#endif
}

#if defined(CRAYONIX_AVX2)
[[gnu::target("avx2")]] inline __m256i load8(const int32_t* p) {
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

[[gnu::target("avx2")]] void fillSpanWide(QRgb* p, int n, QRgb c) {
    const __m256i v = _mm256_set1_epi32(int(c));
    for (; n > 8; n -= 8, p += 8) _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p + n - 8), v); // the last eight, again
}
#endif

// Sets n pixels from p on to c.
void fillSpan(QRgb* p, int n, QRgb c) {
#if defined(CRAYONIX_AVX2)
    if (n >= 8 && wideVectors()) return fillSpanWide(p, n, c);
#endif
#if defined(__SSE2__)
    if (n >= 4) {
        const __m128i v = _mm_set1_epi32(int(c));
        for (; n > 4; n -= 4, p += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + n - 4), v); // the last four, again
        return;
    }
#endif
    for (; n > 0; --n) *p++ = c;
}

using RowSpans = PenRaster::RowSpans;

// The target and the pen. Thick pens work in half pixels: pixel (x, y) samples the point
// (2x + o, 2y + o) and ends lie on even numbers, with the pen's radius R = w.
struct PenSetup {
    uchar* bits;
    qsizetype bytesPerLine;
    int w, h;
    int width;
    int R, o;
    const int32_t* chord;
    const int32_t* rowLo;  // per pixel row j from a disc's centre, -K..K: its chord is
    const int32_t* rowHi;  // centre x - rowLo[j] .. centre x + rowHi[j] (empty: far apart)
    const int64_t* pastLo; // squared distance (half pixels) from the centre to the sample
    const int64_t* pastHi; // of the first pixel left (right) of that chord, or the nearest
    int64_t slack;         // the least of those minus R^2
    int64_t K;
    QRgb pixel;
    // Spans of a polyline gathered per row: a span that meets the row's span so far joins it,
    // and only one that does not (the polyline passing the row again elsewhere) writes the one
    // before. Neighbouring segments of a thick polyline overlap almost wholly, so each pixel
    // is written about once instead of once per segment. Null: spans are written at once.
    RowSpans* spans;

    QRgb* row(int64_t y) const {
        return reinterpret_cast<QRgb*>(bits + qsizetype(y) * bytesPerLine);
    }
    void plot(int64_t x, int64_t y) const {
        if (x >= 0 && y >= 0 && x < w && y < h) row(y)[x] = pixel;
    }
    // Pixels l..r of row y, all on the target.
    void span(int y, int l, int r) const {
        if (!spans) {
            fillSpan(row(y) + l, r - l + 1, pixel);
            return;
        }
        int32_t& sl = spans->left[size_t(y)];
        int32_t& sr = spans->right[size_t(y)];
        spans->top = std::min<int64_t>(spans->top, y);
        spans->bottom = std::max<int64_t>(spans->bottom, y);
        if (sl > sr || (l <= sr + 1 && r >= sl - 1)) { // none yet, or they meet
            sl = std::min(sl, l);
            sr = std::max(sr, r);
            return;
        }
        fillSpan(row(y) + sl, sr - sl + 1, pixel); // the polyline passes the row again elsewhere
        sl = l;
        sr = r;
    }
    // Writes the gathered spans and forgets them.
    void flush() const {
        for (int64_t y = spans->top; y <= spans->bottom; ++y) {
            int32_t& sl = spans->left[size_t(y)];
            int32_t& sr = spans->right[size_t(y)];
            if (sl > sr) continue;
            fillSpan(row(y) + sl, sr - sl + 1, pixel);
            sl = NoSpan;
            sr = -NoSpan;
        }
        spans->top = INT64_MAX;
        spans->bottom = INT64_MIN;
    }
};

// The one-pixel line: per column (or row) of the major axis, the nearest pixel.
template <class I> void thinLine(const PenSetup& f, I x1, I y1, I x2, I y2) {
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
template <class I> inline void discChord(const PenSetup& f, I cx, I cy, I v, I& l, I& r) {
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
template <class I> void capsule(const PenSetup& f, I ax, I ay, I bx, I by) {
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
        discChord(f, ax, ay, v, l, r);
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
        if (l <= r) f.span(int(y), int(l), int(r));
    }
}

// floor(n / d), d > 0, from a floating estimate (inv = 1 / d) made exact in integers.
inline int64_t floorDivBy(int64_t n, int64_t d, double inv) {
    int64_t q = int64_t(double(n) * inv); // within one of the quotient (n < 2^52)
    if (q * d > n)
        --q;
    else if ((q + 1) * d <= n)
        ++q;
    return q;
}

// The strip of a capsule (half pixels, A = (ax, ay), B - A = (dx, dy)): the points within R
// of the line whose projection falls between A and B. Along a row both are bounds on x:
// |cross(P - A, B - A)| <= m = floor(R |B - A|) (the cross product is whole, so this is
// exact) and 0 <= (P - A).(B - A) <= |B - A|^2.
struct Strip {
    int64_t dx, dy, len2, m, crossBase, slabBase, o, last;
    double crossInv, slabInv;

    [[gnu::noinline]] Strip(int64_t ax, int64_t ay, int64_t toBx, int64_t toBy, int64_t R,
                            int64_t offset, int64_t lastX)
        : dx(toBx), dy(toBy), len2(dx * dx + dy * dy),
          m(R * R <= (int64_t(1) << 52) / len2 ? isqrtSmall(R * R * len2)
                                               : isqrt(UWide(R * R) * UWide(len2))),
          crossBase((offset - ax) * dy + ay * dx), // cross at row v: crossBase - v dx + 2 dy x
          slabBase((offset - ax) * dx - ay * dy),  // dot at row v: slabBase + v dy + 2 dx x
          o(offset), last(lastX), crossInv(dy != 0 ? 1.0 / double(2 * std::abs(dy)) : 0),
          slabInv(dx != 0 ? 1.0 / double(2 * std::abs(dx)) : 0) {}

    // The strip's piece of row y (first > second: none).
    [[gnu::noinline]] std::pair<int64_t, int64_t> piece(int64_t y) const {
        const int64_t v = 2 * y + o;
        int64_t bl = 0, br = last;
        const int64_t c = crossBase - v * dx;
        if (dy == 0) {
            if (c < -m || c > m) return {1, 0};
        } else {
            const int64_t a = 2 * std::abs(dy), b = dy > 0 ? c : -c;
            bl = std::max(bl, -floorDivBy(m + b, a, crossInv));
            br = std::min(br, floorDivBy(m - b, a, crossInv));
        }
        const int64_t d = slabBase + v * dy;
        if (dx == 0) {
            if (d < 0 || d > len2) return {1, 0};
        } else {
            const int64_t a = 2 * std::abs(dx);
            const int64_t lo = dx > 0 ? -d : -len2 + d, hi = dx > 0 ? len2 - d : d;
            bl = std::max(bl, -floorDivBy(-lo, a, slabInv));
            br = std::min(br, floorDivBy(hi, a, slabInv));
        }
        return {bl, br};
    }
};

// What the rows of a near capsule need.
struct NearRows {
    int64_t x1, y1, x2, y2, last;
    const int32_t* rowLo;
    const int32_t* rowHi;
    int64_t K; // the tables' reach: rows -K..K from a disc's centre
    uchar* bits;
    qsizetype bpl;
    QRgb pixel;
    RowSpans* spans;
};

// Pixels l..r of row y (clipped here): written, or joined to the row's span so far.
inline void putRow(const NearRows& c, int64_t y, int64_t l, int64_t r) {
    l = std::max<int64_t>(l, 0);
    r = std::min(r, c.last);
    if (l > r) return;
    QRgb* const p = reinterpret_cast<QRgb*>(c.bits + qsizetype(y) * c.bpl);
    if (!c.spans) {
        fillSpan(p + l, int(r - l + 1), c.pixel);
        return;
    }
    c.spans->top = std::min(c.spans->top, y);
    c.spans->bottom = std::max(c.spans->bottom, y);
    int32_t& sl = c.spans->left[size_t(y)];
    int32_t& sr = c.spans->right[size_t(y)];
    if (sl > sr || (l <= sr + 1 && r >= sl - 1)) { // none yet, or they meet
        sl = int32_t(std::min<int64_t>(l, sl));
        sr = int32_t(std::max<int64_t>(r, sr));
        return;
    }
    fillSpan(p + sl, sr - sl + 1, c.pixel); // the polyline passes the row again elsewhere
    sl = int32_t(l);
    sr = int32_t(r);
}

// The hull of the end chords on row y (l > r: none).
inline void endChords(const NearRows& c, int64_t y, int64_t& l, int64_t& r) {
    constexpr int64_t None = int64_t(1) << 40;
    l = None;
    r = -None;
    const int64_t ja = y - c.y1, jb = y - c.y2;
    if (ja >= -c.K && ja <= c.K) {
        l = c.x1 - c.rowLo[ja];
        r = c.x1 + c.rowHi[ja];
    }
    if (jb >= -c.K && jb <= c.K) {
        l = std::min(l, c.x2 - c.rowLo[jb]);
        r = std::max(r, c.x2 + c.rowHi[jb]);
    }
}

#if defined(__SSE2__)
inline __m128i minEpi32(__m128i a, __m128i b) {
    const __m128i m = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(m, b), _mm_andnot_si128(m, a));
}
inline __m128i maxEpi32(__m128i a, __m128i b) {
    const __m128i m = _mm_cmpgt_epi32(a, b);
    return _mm_or_si128(_mm_and_si128(m, a), _mm_andnot_si128(m, b));
}

// Joins the spans l..r of the four rows from y (clipped to 0..last here; l > r: none) to the
// polyline's row spans. Returns the rows, as a movemask, whose span lies apart from the
// row's span so far: those go one by one.
inline int joinFour(RowSpans& spans, int64_t y, __m128i l, __m128i r, __m128i last) {
    int32_t* const pl = spans.left.data() + y;
    int32_t* const pr = spans.right.data() + y;
    const __m128i one = _mm_set1_epi32(1);
    l = maxEpi32(l, _mm_setzero_si128());
    r = minEpi32(r, last);
    const __m128i empty = _mm_cmpgt_epi32(l, r);
    const __m128i sl = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pl));
    const __m128i sr = _mm_loadu_si128(reinterpret_cast<const __m128i*>(pr));
    const __m128i apart =
        _mm_andnot_si128(_mm_cmpgt_epi32(sl, sr), // none yet: joins
                         _mm_or_si128(_mm_cmpgt_epi32(l, _mm_add_epi32(sr, one)),
                                      _mm_cmpgt_epi32(_mm_sub_epi32(sl, one), r)));
    const __m128i alone = _mm_andnot_si128(empty, apart);
    const __m128i keep = _mm_or_si128(empty, alone);
    const __m128i nl = minEpi32(sl, l), nr = maxEpi32(sr, r);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pl),
                     _mm_or_si128(_mm_and_si128(keep, sl), _mm_andnot_si128(keep, nl)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pr),
                     _mm_or_si128(_mm_and_si128(keep, sr), _mm_andnot_si128(keep, nr)));
    spans.top = std::min(spans.top, y);
    spans.bottom = std::max(spans.bottom, y + 3);
    return _mm_movemask_epi8(alone);
}
#endif

// Rows from..to of a capsule where the hull of its end chords is its span.
void chordRows(const NearRows& c, int64_t from, int64_t to) {
    for (int64_t y = from; y <= to; ++y) {
        int64_t l, r;
        endChords(c, y, l, r);
        putRow(c, y, l, r);
    }
}

// The hull of the end chords joined to the row spans of a polyline on every row of a capsule
// (rows first..last, target height h), four rows at a time: a polyline's rows mostly just
// widen their span a little. Rows that write a span or start one go one by one. Rows past
// the capsule have no chords, and a row done twice changes nothing, so the groups of four
// may reach past the rows asked for. False: not done (the tables do not reach that far).
bool chordRowsJoined(const NearRows& c, int64_t first, int64_t last, int64_t h) {
#if defined(__SSE2__)
    if (h < 4) return false;
    const int64_t g0 = std::min(first, h - 4), g1 = std::max(g0, last - 3); // group starts
    if (g0 - c.y1 < -c.K || g1 + 3 - c.y1 > c.K || g0 - c.y2 < -c.K || g1 + 3 - c.y2 > c.K)
        return false;
    // In 32 bits: the ends lie within 2^22 of the target, empty chords 2^28 apart.
    const int32_t* const aLo = c.rowLo - c.y1;
    const int32_t* const aHi = c.rowHi - c.y1;
    const int32_t* const bLo = c.rowLo - c.y2;
    const int32_t* const bHi = c.rowHi - c.y2;
    const __m128i x1 = _mm_set1_epi32(int32_t(c.x1)), x2 = _mm_set1_epi32(int32_t(c.x2));
    const __m128i right = _mm_set1_epi32(int32_t(c.last));
    const auto load = [](const int32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    for (int64_t g = g0;; g = std::min(g + 4, g1)) {
        const __m128i l =
            minEpi32(_mm_sub_epi32(x1, load(aLo + g)), _mm_sub_epi32(x2, load(bLo + g)));
        const __m128i r =
            maxEpi32(_mm_add_epi32(x1, load(aHi + g)), _mm_add_epi32(x2, load(bHi + g)));
        if (const int mask = joinFour(*c.spans, g, l, r, right)) {
            for (int k = 0; k < 4; ++k) {
                if (!(mask & (1 << (4 * k)))) continue;
                int64_t kl, kr;
                endChords(c, g + k, kl, kr);
                putRow(c, g + k, kl, kr);
            }
        }
        if (g == g1) break;
    }
    return true;
#else
    (void)c, (void)first, (void)last, (void)h;
    return false;
#endif
}

// The capsule of capsule<I> for ends near the target, in 64 bits and faster. Along a row,
// the capsule's right end is that of the disc around some point S(s) of the segment; it is
// concave in s, so it peaks at an end (the end discs' chords) unless the row passes the
// point where a side of the strip touches those discs, which happens only on the rows the
// side spans. Only those rows need the strip; elsewhere the span is the hull of the two end
// chords, read from the pen's table of chords per row.
void capsuleNear(const PenSetup& f, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const int64_t R = f.R, o = f.o, last = f.w - 1;
    const int64_t top = ceilHalf<int64_t>(2 * std::min(y1, y2) - R - o);
    const int64_t bottom = floorHalf<int64_t>(2 * std::max(y1, y2) + R - o);
    const int64_t left = ceilHalf<int64_t>(2 * std::min(x1, x2) - R - o);
    const int64_t right = floorHalf<int64_t>(2 * std::max(x1, x2) + R - o);
    const int64_t r0 = std::max<int64_t>(top, 0), r1 = std::min<int64_t>(bottom, f.h - 1);
    if (r0 > r1 || right < 0 || left > last) return;
    const NearRows rows{
        x1, y1, x2, y2, last, f.rowLo, f.rowHi, f.K, f.bits, f.bytesPerLine, f.pixel, f.spans};
    const int64_t dx = 2 * (x2 - x1), dy = 2 * (y2 - y1);
    if (dx == 0 && dy == 0) {
        if (!f.spans || !chordRowsJoined(rows, r0, r1, f.h)) chordRows(rows, r0, r1);
        return;
    }
    // The rows of the strip's two sides (v = 2y + o in half pixels between the ends' rows,
    // shifted by R |dx| / |B - A|), with a margin for rounding.
    const Strip strip(2 * x1, 2 * y1, dx, dy, R, o, last);
    const double off = double(R) * double(std::abs(dx)) / std::sqrt(double(strip.len2));
    const double lo = double(2 * std::min(y1, y2) - o), hi = double(2 * std::max(y1, y2) - o);
    constexpr double Margin = 1e-6;
    int64_t s0 = std::max(r0, ceilToInt((lo - off - Margin) / 2));
    int64_t s1 = std::min(r1, floorToInt((hi - off + Margin) / 2));
    int64_t t0 = std::max(r0, ceilToInt((lo + off - Margin) / 2));
    int64_t t1 = std::min(r1, floorToInt((hi + off + Margin) / 2));
    if (s0 > s1) { // the first range empty: only the second
        s0 = t0;
        s1 = t1;
        t0 = 1;
        t1 = 0;
    } else if (t0 <= t1 && t0 <= s1 + 1) { // overlapping: one range
        s1 = std::max(s1, t1);
        t0 = 1;
        t1 = 0;
    }
    // A polyline joins the chords of all rows first, then the strip's rows again whole.
    const bool joined = f.spans && chordRowsJoined(rows, r0, r1, f.h);
    int64_t y = r0;
    for (const auto& [from, to] : {std::pair{s0, s1}, std::pair{t0, t1}}) {
        if (from > to) continue;
        if (!joined) chordRows(rows, y, from - 1);
        for (int64_t row = from; row <= to; ++row) {
            int64_t l, r;
            endChords(rows, row, l, r);
            const auto [bl, br] = strip.piece(row);
            if (bl <= br) {
                l = std::min(l, bl);
                r = std::max(r, br);
            }
            putRow(rows, row, l, r);
        }
        y = to + 1;
    }
    if (!joined) chordRows(rows, y, r1);
}

// Thick polylines of short edges (an ellipse's) go in runs of corners whose y only rises or
// only falls: on a row, the corners whose disc reaches it are then consecutive, and the
// capsules between them overlap there, so their union on the row is the hull of those
// corners' chords, except on the rows where a capsule's strip reaches past its end chords
// (see capsuleNear), where its strip piece is added. Each corner's chords are gathered four
// rows at a time, and each row of the run joins the polyline's spans once.
constexpr int64_t RunEdge = 32;   // longest edge of a run along each axis, in pixels
constexpr size_t RunCorners = 32; // most corners in a run

#if defined(CRAYONIX_AVX2)
// gatherDiscs for eight rows at a time.
[[gnu::target("avx2")]] void gatherDiscsWide(int32_t* runL, int32_t* runR, int64_t at, int64_t xa,
                                             int64_t xb, const int32_t* lo, const int32_t* hi,
                                             int64_t n) {
    const __m256i va = _mm256_set1_epi32(int32_t(xa)), vb = _mm256_set1_epi32(int32_t(xb));
    for (int64_t g = 0; g < n; g += 8) {
        const __m256i l =
            _mm256_min_epi32(load8(runL + at + g), _mm256_sub_epi32(va, load8(lo + g)));
        const __m256i r =
            _mm256_max_epi32(load8(runR + at + g), _mm256_add_epi32(vb, load8(hi + g)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(runL + at + g), l);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(runR + at + g), r);
    }
}
#endif

// Gathers the chords of the discs at columns xa..xb of one row (the corners of a level
// stretch) into the run rows at..at + n - 1 (lo and hi point at the tables' row -K, n = 2K + 1;
// both may be read and written up to seven rows past).
void gatherDiscs(int32_t* runL, int32_t* runR, int64_t at, int64_t xa, int64_t xb,
                 const int32_t* lo, const int32_t* hi, int64_t n) {
#if defined(CRAYONIX_AVX2)
    if (wideVectors()) return gatherDiscsWide(runL, runR, at, xa, xb, lo, hi, n);
#endif
    int64_t g = 0;
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi32(int32_t(xa)), vb = _mm_set1_epi32(int32_t(xb));
    const auto load = [](const int32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    for (; g < n; g += 4) {
        const __m128i l = minEpi32(load(runL + at + g), _mm_sub_epi32(va, load(lo + g)));
        const __m128i r = maxEpi32(load(runR + at + g), _mm_add_epi32(vb, load(hi + g)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(runL + at + g), l);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(runR + at + g), r);
    }
#endif
    for (; g < n; ++g) {
        runL[at + g] = std::min<int32_t>(runL[at + g], int32_t(xa - lo[g]));
        runR[at + g] = std::max<int32_t>(runR[at + g], int32_t(xb + hi[g]));
    }
}

#if defined(CRAYONIX_AVX2)
// joinRows for eight rows at a time (at least eight rows).
[[gnu::target("avx2")]] void joinRowsWide(const NearRows& c, const int32_t* L, const int32_t* R,
                                          int64_t first, int64_t last) {
    RowSpans& spans = *c.spans;
    const __m256i zero = _mm256_setzero_si256(), one = _mm256_set1_epi32(1);
    const __m256i right = _mm256_set1_epi32(int32_t(c.last));
    // The last group ends at the last row; a row joined twice changes nothing.
    for (int64_t y = first, end = last - 7; y <= end; y = y + 8 > end && y < end ? end : y + 8) {
        int32_t* const pl = spans.left.data() + y;
        int32_t* const pr = spans.right.data() + y;
        const __m256i l = _mm256_max_epi32(load8(L + (y - first)), zero);
        const __m256i r = _mm256_min_epi32(load8(R + (y - first)), right);
        const __m256i empty = _mm256_cmpgt_epi32(l, r);
        const __m256i sl = load8(pl), sr = load8(pr);
        const __m256i apart =
            _mm256_andnot_si256(_mm256_cmpgt_epi32(sl, sr), // none yet: joins
                                _mm256_or_si256(_mm256_cmpgt_epi32(l, _mm256_add_epi32(sr, one)),
                                                _mm256_cmpgt_epi32(_mm256_sub_epi32(sl, one), r)));
        const __m256i alone = _mm256_andnot_si256(empty, apart);
        const __m256i keep = _mm256_or_si256(empty, alone);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pl),
                            _mm256_blendv_epi8(_mm256_min_epi32(sl, l), sl, keep));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(pr),
                            _mm256_blendv_epi8(_mm256_max_epi32(sr, r), sr, keep));
        spans.top = std::min(spans.top, y);
        spans.bottom = std::max(spans.bottom, y + 7);
        if (const int mask = _mm256_movemask_epi8(alone))
            for (int k = 0; k < 8; ++k)
                if (mask & (1 << (4 * k))) putRow(c, y + k, L[y + k - first], R[y + k - first]);
    }
}
#endif

// Joins the spans L[k]..R[k] (k = 0.. for rows first..last) to the polyline's row spans,
// four rows at a time where they just widen them.
void joinRows(const NearRows& c, const int32_t* L, const int32_t* R, int64_t first, int64_t last) {
#if defined(CRAYONIX_AVX2)
    if (last - first >= 7 && wideVectors()) return joinRowsWide(c, L, R, first, last);
#endif
    int64_t y = first;
#if defined(__SSE2__)
    // The last group ends at the last row; a row joined twice changes nothing.
    const __m128i right = _mm_set1_epi32(int32_t(c.last));
    const auto load = [](const int32_t* p) {
        return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    };
    for (int64_t end = last - 3; y <= end; y = y + 4 > end && y < end ? end : y + 4) {
        if (const int mask =
                joinFour(*c.spans, y, load(L + (y - first)), load(R + (y - first)), right))
            for (int k = 0; k < 4; ++k)
                if (mask & (1 << (4 * k))) putRow(c, y + k, L[y + k - first], R[y + k - first]);
    }
    if (last - first >= 3) return;
#endif
    for (; y <= last; ++y)
        if (L[y - first] <= R[y - first]) putRow(c, y, L[y - first], R[y - first]);
}

// The corners c[0..n-1] of a run (target pixels).
void thickRun(const PenSetup& f, const PenPoint* c, size_t n) {
    const int64_t R = f.R, o = f.o, K = R / 2, last = f.w - 1;
    int64_t ymin = c[0].y, ymax = c[0].y, xmin = c[0].x, xmax = c[0].x;
    for (size_t i = 1; i < n; ++i) {
        ymin = std::min(ymin, c[i].y);
        ymax = std::max(ymax, c[i].y);
        xmin = std::min(xmin, c[i].x);
        xmax = std::max(xmax, c[i].x);
    }
    const int64_t base = ymin - K, rows = ymax - ymin + 2 * K + 1;
    if (base > f.h - 1 || base + rows - 1 < 0 || xmin - K - 1 > last || xmax + K + 1 < 0) return;
    RowSpans& sp = *f.spans;
    constexpr int32_t None = int32_t(1) << 29;
    sp.runLeft.assign(size_t(rows + 8), None);
    sp.runRight.assign(size_t(rows + 8), -None);
    int32_t* const runL = sp.runLeft.data();
    int32_t* const runR = sp.runRight.data();
    for (size_t i = 0; i < n;) {
        // A level stretch of corners: one pass for the hull of their discs.
        int64_t xa = c[i].x, xb = c[i].x;
        size_t e = i + 1;
        for (; e < n && c[e].y == c[i].y; ++e) {
            xa = std::min(xa, c[e].x);
            xb = std::max(xb, c[e].x);
        }
        gatherDiscs(runL, runR, c[i].y - K - base, xa, xb, f.rowLo - K, f.rowHi - K, 2 * K + 1);
        i = e;
    }

    const NearRows put{0,       0,      0, 0, last, f.rowLo, f.rowHi, f.K, f.bits, f.bytesPerLine,
                       f.pixel, f.spans};
    const int64_t top = std::max<int64_t>(base, 0),
                  bottom = std::min<int64_t>(base + rows - 1, f.h - 1);
    for (size_t i = 0; i + 1 < n; ++i) {
        const PenPoint a = c[i], b = c[i + 1];
        if (a.y == b.y) continue; // level (or no length): the strip never passes its end chords
        const int64_t dx = 2 * (b.x - a.x), dy = 2 * (b.y - a.y), len2 = dx * dx + dy * dy;
        if (len2 < 4 * f.slack) continue; // too short to reach any sample past its chords
        // Every point of the capsule lies within R' of A or B, 4 R'^2 = 4 R^2 + |B - A|^2: a
        // pixel just past the run's span on a row can be inked only if its sample point is
        // that close to one of them (all in half pixels, in integers). Only then is the
        // strip's piece worked out.
        const int64_t grown = 4 * R * R + len2;
        const auto reaches = [&](int64_t y, bool right, bool left) {
            const int64_t k = y - base, v = 2 * y + o;
            for (const PenPoint e : {a, b}) {
                const int64_t dv = v - 2 * e.y, h2 = grown - 4 * dv * dv; // 4 h^2
                if (h2 < 0) continue;
                const int64_t past = 2 * (runR[k] + 1) + o - 2 * e.x;   // to the right
                const int64_t before = 2 * e.x - 2 * (runL[k] - 1) - o; // to the left
                if (right && (past <= 0 || 4 * past * past <= h2)) return true;
                if (left && (before <= 0 || 4 * before * before <= h2)) return true;
            }
            return false;
        };
        std::optional<Strip> strip;
        // The upper side (rows shifted up by R |dx| / |B - A|) moves the right end of the rows
        // when the segment runs down to the right or up to the left, else the left end; the
        // lower side the other one. (A vertical segment's sides share their rows, so both ends
        // are tried; a horizontal one's strip never passes its end chords.)
        const double off = double(R) * double(std::abs(dx)) / std::sqrt(double(len2));
        const double lo = double(2 * std::min(a.y, b.y) - o),
                     hi = double(2 * std::max(a.y, b.y) - o);
        const bool upperRight = (dx > 0) == (dy > 0);
        constexpr double Margin = 1e-6;
        for (const bool upper : {true, false}) {
            const double side = upper ? -off : off;
            const bool right = upper == upperRight, left = !right;
            const int64_t from = std::max(top, ceilToInt((lo + side - Margin) / 2));
            const int64_t to = std::min(bottom, floorToInt((hi + side + Margin) / 2));
            const int64_t* const past = right ? f.pastHi : f.pastLo;
            for (int64_t y = from; y <= to; ++y) {
                // Quick: not even the first sample past a or b's own chord is close enough.
                if (grown < 4 * past[y - a.y] && grown < 4 * past[y - b.y]) continue;
                if (!reaches(y, right, left)) continue;
                if (!strip) strip.emplace(2 * a.x, 2 * a.y, dx, dy, R, o, last);
                const auto [bl, br] = strip->piece(y);
                if (bl > br) continue;
                const int64_t ja = y - a.y, jb = y - b.y;
                if (f.rowLo[ja] + f.rowHi[ja] < 0 && f.rowLo[jb] + f.rowHi[jb] < 0) {
                    putRow(put, y, bl, br); // no end chord on this row: the piece alone
                    continue;
                }
                runL[y - base] = std::min<int32_t>(runL[y - base], int32_t(bl));
                runR[y - base] = std::max<int32_t>(runR[y - base], int32_t(br));
            }
        }
    }
    joinRows(put, runL + (top - base), runR + (top - base), top, bottom);
}

// One segment in target pixels.
void segment(const PenSetup& f, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    const auto near = [](int64_t v) { return v >= -NearRange && v <= NearRange; };
    const bool small =
        near(x1) && near(y1) && near(x2) && near(y2) && f.w <= NearRange && f.h <= NearRange;
    if (f.width <= 1) {
        if (small)
            thinLine<int64_t>(f, x1, y1, x2, y2);
        else
            thinLine<Wide>(f, x1, y1, x2, y2);
    } else if (small) {
        capsuleNear(f, x1, y1, x2, y2);
    } else {
        capsule<Wide>(f, 2 * Wide(x1), 2 * Wide(y1), 2 * Wide(x2), 2 * Wide(y2));
    }
}

PenSetup setupOf(const PenTarget& t, int width, const PenRaster::Tables& d, QRgb pixel,
                 RowSpans* spans) {
    const int64_t k = int64_t(d.lo.size() / 2);
    return PenSetup{t.bits,
                    t.bytesPerLine,
                    t.width,
                    t.height,
                    width,
                    width,
                    1 - width % 2,
                    d.chord.data(),
                    d.lo.data() + k,
                    d.hi.data() + k,
                    d.pastLo.data() + k,
                    d.pastHi.data() + k,
                    d.slack,
                    k,
                    pixel,
                    spans};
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

int drawablePenWidth(int64_t width, int canvasWidth, int canvasHeight) {
    const int64_t w = canvasWidth, h = canvasHeight;
    const int64_t limit =
        2 * static_cast<int64_t>(std::ceil(std::sqrt(static_cast<double>(w * w + h * h)))) + 2;
    return static_cast<int>(std::clamp<int64_t>(width, 0, std::min(limit, WidestPen)));
}

void PenRaster::allowWideVectors(bool allow) {
    narrowVectors = !allow;
}

void PenRaster::setPen(int width, QRgb pixel) {
    m_width = std::clamp<int>(width, 0, int(WidestPen));
    m_pixel = pixel;
    Tables& d = m_tables;
    if (m_width < 2 || d.radius == m_width) return;
    const int64_t R = m_width, o = 1 - R % 2;
    d.radius = m_width;
    d.chord.resize(size_t(R) + 1);
    for (int64_t v = 0; v <= R; ++v) d.chord[size_t(v)] = int32_t(isqrt(UWide(R * R - v * v)));
    // Per pixel row j from the centre, 2j + o half pixels off it. Padded with empty chords
    // (far apart), so that short segments read them without bounds checks.
    const int64_t k = R / 2 + 1 + RowPadding;
    const size_t n = size_t(2 * k + 1);
    d.lo.assign(n, -(1 << 28));
    d.hi.assign(n, -(1 << 28));
    d.pastLo.resize(n);
    d.pastHi.resize(n);
    d.slack = INT64_MAX;
    for (int64_t j = -k; j <= k; ++j) {
        const size_t i = size_t(j + k);
        const int64_t dv = 2 * j + o;
        d.pastLo[i] = d.pastHi[i] = o * o + dv * dv; // no chord: the nearest sample
        const int64_t c = dv >= -R && dv <= R ? d.chord[size_t(std::abs(dv))] : -1;
        const int64_t lo = (c + o) >> 1, hi = (c - o) >> 1;
        if (c >= 0 && lo + hi >= 0) { // a sample point on this row
            d.lo[i] = int32_t(lo);
            d.hi[i] = int32_t(hi);
            d.pastLo[i] = (2 * lo + 2 - o) * (2 * lo + 2 - o) + dv * dv;
            d.pastHi[i] = (2 * hi + 2 + o) * (2 * hi + 2 + o) + dv * dv;
        }
        d.slack = std::min({d.slack, d.pastLo[i] - R * R, d.pastHi[i] - R * R});
    }
}

void PenRaster::line(const PenTarget& t, int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    if (!t.bits || t.width <= 0 || t.height <= 0) return;
    segment(setupOf(t, m_width, m_tables, m_pixel, nullptr), x1 - t.left, y1 - t.top, x2 - t.left,
            y2 - t.top);
}

void PenRaster::polyline(const PenTarget& t, const PenPoint* p, size_t count) {
    if (!t.bits || t.width <= 0 || t.height <= 0 || count == 0) return;
    RowSpans* spans = nullptr;
    if (m_width >= 2 && count > 2) {
        spans = &m_spans;
        if (spans->left.size() < size_t(t.height)) {
            spans->left.resize(size_t(t.height), NoSpan);
            spans->right.resize(size_t(t.height), -NoSpan);
        }
    }
    const PenSetup f = setupOf(t, m_width, m_tables, m_pixel, spans);
    std::vector<PenPoint>& q = m_relative; // the corners in target pixels
    q.resize(count);
    for (size_t i = 0; i < count; ++i) q[i] = {p[i].x - t.left, p[i].y - t.top};
    // Edges that can join a run: short, near the target.
    const bool runs = spans && f.w <= NearRange && f.h <= NearRange;
    const auto runEdge = [&](size_t i) {
        const PenPoint a = q[i], b = q[i + 1];
        return std::abs(b.x - a.x) <= RunEdge && std::abs(b.y - a.y) <= RunEdge &&
               std::abs(a.x) <= NearRange && std::abs(a.y) <= NearRange;
    };
    bool drawn = false;
    for (size_t i = 0; i + 1 < count;) {
        if (runs && runEdge(i)) {
            // Corners i..e while y keeps its direction.
            int64_t dir = q[i + 1].y - q[i].y;
            size_t e = i + 1;
            while (e + 1 < count && e - i + 1 < RunCorners && runEdge(e)) {
                const int64_t step = q[e + 1].y - q[e].y;
                if ((dir > 0 && step < 0) || (dir < 0 && step > 0)) break;
                if (dir == 0) dir = step;
                ++e;
            }
            thickRun(f, q.data() + i, e - i + 1);
            drawn = true;
            i = e;
            continue;
        }
        if (q[i] != q[i + 1]) {
            segment(f, q[i].x, q[i].y, q[i + 1].x, q[i + 1].y);
            drawn = true;
        }
        ++i;
    }
    if (!drawn) segment(f, q[0].x, q[0].y, q[0].x, q[0].y);
    if (spans) f.flush();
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

    // Every corner lies within |rx| + |ry| of the centre: if that box is near the target, every
    // corner is, and none needs its own test.
    const double box = std::fabs(double(rx)) + std::fabs(double(ry));
    const bool allNear = x - box >= left - reach && x + box <= right + reach &&
                         y - box >= top - reach && y + box <= bottom + reach;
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
        const double d = allNear ? 0
                                 : std::max(std::max(0.0, std::max(left - fx, fx - right)),
                                            std::max(top - fy, fy - bottom)) -
                                       1;
        if (d <= reach) {
            const PenPoint p{int64_t(x) + roundHalfEven(ox), int64_t(y) + roundHalfEven(oy)};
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
    m_pen.setPen(drawablePenWidth(penWidth, canvasWidth, canvasHeight), color | 0xFF000000u);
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

#include "engine/drawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/rounding.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace crayonix {

namespace {

constexpr double Pi = 3.14159265358979323846;

// Bounds that keep hostile script lines cheap without changing what the editor's own lines
// draw:
// - Scaled stamps up to this half size are cached whole; larger ones (only transforms make
//   them) are sampled for the visible part only, so memory stays at the canvas size.
constexpr int CachedStampHalfSize = 512;
// - The cache of scaled stamps is dropped when it grows past this many bytes.
constexpr size_t StampCacheBudget = 64u << 20;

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

Drawing::Drawing(EditorState& state, const StampSource& stamps, ReplayHost& host,
                 RandomSource& random)
    : m_state(state), m_stamps(stamps), m_host(&host), m_random(&random) {
    resetCanvas(1, 1);
}

void Drawing::resetCanvas(int width, int height) {
    m_image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_image.fill(toRgb(White));
}

void Drawing::setImage(const QImage& picture) {
    m_image = picture.convertToFormat(QImage::Format_RGB32);
}

void Drawing::clearStampCache() {
    m_stampCache.clear();
    m_stampSources.clear();
    m_stampCacheBytes = 0;
}

// ---- Painter -----------------------------------------------------------------

void Drawing::beginPaint() {
    if (m_paintDepth++ > 0) return;
    m_image.bits(); // detach first: the painter and the fill must share one buffer
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBrush(Qt::NoBrush);
}

void Drawing::endPaint() {
    if (--m_paintDepth > 0) return;
    m_painter.end();
}

int Drawing::drawablePenWidth() const {
    return DrawablePenWidth(m_penWidth, width(), height());
}

void Drawing::applyPen() {
    m_pen.setPen(drawablePenWidth(), toRgb(m_penColor));
}

// The pen writes straight into the canvas memory; a shared buffer is detached first, under a
// new painter, as for the fill.
PenTarget Drawing::penTarget() {
    if (m_paintDepth > 0 && !m_image.isDetached()) {
        m_painter.end();
        m_image.bits();
        m_painter.begin(&m_image);
    }
    return PenTarget::of(m_image);
}

// ---- Raster primitives -------------------------------------------------------

bool Drawing::InImage_(int x, int y) const {
    return x >= 0 && y >= 0 && x < m_image.width() && y < m_image.height();
}

// The eight points of the ellipse and stamp test: axis ends and bounding-box corners.
bool Drawing::anyVisible(int64_t x, int64_t y, int64_t rx, int64_t ry) const {
    const int64_t w = width(), h = height();
    const int64_t xs[] = {x - rx, x, x + rx};
    const int64_t ys[] = {y - ry, y, y + ry};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if ((i != 1 || j != 1) && xs[i] >= 0 && xs[i] < w && ys[j] >= 0 && ys[j] < h)
                return true;
    return false;
}

void Drawing::Line_(int x1, int y1, int x2, int y2, bool record) {
    if (InImage_(x1, y1) || InImage_(x2, y2)) {
        PaintBatch batch(*this);
        applyPen();
        drawSegment(x1, y1, x2, y2);
    }
    if (record) m_state.FScript.append(LineText(x1, y1, x2, y2, m_penColor, m_penWidth));
}

void Drawing::drawSegment(int x1, int y1, int x2, int y2) {
    m_pen.line(penTarget(), x1, y1, x2, y2);
}

void Drawing::Ellipse_(int x, int y, int rx, int ry, int angle, bool record) {
    if (anyVisible(x, y, rx, ry)) {
        PaintBatch batch(*this);
        applyPen();
        drawEllipseOutline(x, y, rx, ry, angle);
    }
    if (record) m_state.FScript.append(EllipseText(x, y, rx, ry, angle, m_penColor, m_penWidth));
}

void Drawing::drawEllipseOutline(int x, int y, int rx, int ry, int angle) {
    m_pen.ellipse(penTarget(), x, y, rx, ry, angle);
}

void Drawing::Stamp_(int x, int y, int index, int halfSize, bool record) {
    // Stamp numbers the source does not have and half sizes below 1 draw nothing.
    if (index >= 0 && index < m_stamps.count() && halfSize >= 1 &&
        anyVisible(x, y, halfSize, halfSize)) {
        PaintBatch batch(*this);
        drawStamp(x, y, index, halfSize);
    }
    if (record) m_state.FScript.append(StampText(x, y, index, halfSize));
}

const QImage* Drawing::stampSource(int index) {
    if (m_stampSources.empty()) m_stampSources.resize(size_t(std::max(0, m_stamps.count())));
    QImage& source = m_stampSources[size_t(index)];
    if (source.isNull())
        source = m_stamps.stamp(index).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return source.isNull() ? nullptr : &source;
}

const QImage* Drawing::scaledStamp(int index, int halfSize) {
    const QImage* found = stampSource(index);
    if (!found) return nullptr;
    const QImage& source = *found;
    const int side = 2 * halfSize;
    if (source.width() == side && source.height() == side) return &source;
    const uint64_t key = (uint64_t(uint32_t(index)) << 32) | uint32_t(halfSize);
    auto it = m_stampCache.find(key);
    if (it != m_stampCache.end()) return &it->second;
    if (m_stampCacheBytes > StampCacheBudget) {
        m_stampCache.clear();
        m_stampCacheBytes = 0;
    }
    QImage scaled = source.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_stampCacheBytes += size_t(scaled.sizeInBytes());
    return &m_stampCache.emplace(key, std::move(scaled)).first->second;
}

void Drawing::drawStamp(int x, int y, int index, int halfSize) {
    const int64_t left = int64_t(x) - halfSize, top = int64_t(y) - halfSize;
    if (halfSize <= CachedStampHalfSize) {
        if (const QImage* img = scaledStamp(index, halfSize))
            m_painter.drawImage(QPoint(int(left), int(top)), *img);
        return;
    }
    // Very large stamps: only the visible part is made, interpolated bilinearly like the
    // smooth scaling of the cached sizes.
    const QImage* source = stampSource(index);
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

void Drawing::Fill_(int x, int y, bool record) {
    if (InImage_(x, y)) floodFill(x, y, toRgb(m_brushColor));
    if (record) m_state.FScript.append(FillText(x, y, m_penColor));
}

// Span fill on the pixel memory: each stack entry is a filled run [xl, xr] of row y and the
// direction dy of the row still to scan below or above it. A run found in that row is
// filled at once and pushed onward; where it sticks out past its parent run, the parent's
// row is scanned back there. Only run starts are pushed, so every pixel is read about twice.
// Positions are full ints: any canvas size works.
void Drawing::floodFill(int sx, int sy, QRgb color) {
    if (m_paintDepth > 0 && !m_image.isDetached()) {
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

// ---- Symmetric drawing -------------------------------------------------------

void Drawing::ReflectPoint(long double& px, long double& py, long double ax, long double ay,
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
void Drawing::mirrorCopies(long double* points, int pointCount, DrawCopy drawCopy) {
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

void Drawing::Line(double x1, double y1, double x2, double y2, bool noise) {
    m_host->lockCanvases();
    {
        PaintBatch batch(*this);
        long double pts[4] = {x1, y1, x2, y2};
        if (noise && m_state.FNoise > 7) {
            const int k = m_state.FNoise / 2 - 3;
            for (long double& v : pts) {
                const int plus = m_random->R(k);
                v = plus + v - m_random->R(k);
            }
        }
        mirrorCopies(pts, 2, [&](int) {
            Line_(RoundHalfEven(pts[0]), RoundHalfEven(pts[1]), RoundHalfEven(pts[2]),
                  RoundHalfEven(pts[3]), true);
        });
    }
    m_host->unlockCanvases();
}

void Drawing::Ellipse(double x1, double y1, double x2, double y2) {
    m_host->lockCanvases();
    {
        PaintBatch batch(*this);
        long double centre[2] = {(static_cast<long double>(x1) + x2) / 2,
                                 (static_cast<long double>(y1) + y2) / 2};
        const int rx = RoundHalfEven(std::fabs(static_cast<long double>(x2) - x1) / 2);
        const int ry = RoundHalfEven(std::fabs(static_cast<long double>(y2) - y1) / 2);
        const double step = m_state.FMirrorCount > 0 ? 360.0 / (2.0 * m_state.FMirrorCount) : 0;
        const bool mirrored = m_state.FMirrorCount > 0;
        mirrorCopies(centre, 1, [&](int i) {
            const int turn = i % 2 == 0 ? i : i - 1;
            const int angle = mirrored ? RoundHalfEven(180.0 - turn * step) : 0;
            Ellipse_(RoundHalfEven(centre[0]), RoundHalfEven(centre[1]), rx, ry, angle, true);
        });
    }
    m_host->unlockCanvases();
}

void Drawing::Stamp(double x, double y, int index, bool noise) {
    m_host->lockCanvases();
    {
        PaintBatch batch(*this);
        long double pt[2] = {x, y};
        int size = 0;
        const int noiseLevel = m_state.FNoise;
        if (noise && noiseLevel > 0) {
            for (long double& v : pt) {
                const int plus = m_random->R(2 * noiseLevel);
                v = plus + v - m_random->R(2 * noiseLevel);
            }
            const int r = m_random->R(noiseLevel);
            const int base = std::min(RoundHalfEven(m_state.FPenWidth + 10), 40);
            size = r + base - m_random->R(noiseLevel);
        } else {
            size = RoundHalfEven(m_state.FPenWidth + 10);
        }
        size = std::clamp(size, 5, 50);
        mirrorCopies(pt, 1, [&](int) {
            Stamp_(RoundHalfEven(pt[0]), RoundHalfEven(pt[1]), index, size, true);
        });
    }
    m_host->unlockCanvases();
}

void Drawing::Fill(double x, double y) {
    m_host->lockCanvases();
    {
        PaintBatch batch(*this);
        const int brush = m_brushColor;
        m_brushColor = m_penColor;
        long double pt[2] = {x, y};
        mirrorCopies(pt, 1, [&](int) { Fill_(RoundHalfEven(pt[0]), RoundHalfEven(pt[1]), true); });
        m_brushColor = brush;
    }
    m_host->unlockCanvases();
}

// ---- Replay ------------------------------------------------------------------

void Drawing::renderCommand(const Command& c) {
    switch (c.kind) {
    case KindLine:
        m_penColor = c.f[4];
        m_penWidth = c.f[5];
        Line_(c.f[0], c.f[1], c.f[2], c.f[3], false);
        break;
    case KindStamp:
        Stamp_(c.f[0], c.f[1], c.f[2], c.f[3], false);
        break;
    case KindFill:
        m_brushColor = c.f[2];
        Fill_(c.f[0], c.f[1], false);
        break;
    case KindEllipse:
        m_penColor = c.f[5];
        m_penWidth = c.f[6];
        Ellipse_(c.f[0], c.f[1], c.f[2], c.f[3], c.f[4], false);
        break;
    default:
        break;
    }
}

void Drawing::Draw(int N, bool rebuild) {
    const Script& script = m_state.FScript;
    if (rebuild) m_host->removeAllThumbnails();
    m_host->lockCanvases();
    m_host->hideViews();
    m_brushColor = White;
    m_image.fill(toRgb(White));
    // Lines 0 .. Count - N: one more than the live lines, so the first undone line counts.
    const int64_t count = script.count();
    const int64_t last = std::min(count - 1, count - int64_t(N));
    {
        PaintBatch batch(*this);
        for (int64_t i = 0; i <= last && i < script.count(); ++i) {
            const Command c = ReadCommand(script.line(int(i)));
            if (c.kind == KindSlide) {
                if (rebuild && i < count - 1) {
                    endPaint(); // the host reads the canvas; no painter across the call
                    m_host->addThumbnail();
                    beginPaint();
                }
            } else {
                renderCommand(c);
            }
        }
    }
    m_penColor = m_state.ColorF;
    m_brushColor = White;
    m_penWidth = RoundHalfEven(m_state.FPenWidth);
    m_host->showViews();
    m_host->unlockCanvases();
}

int Drawing::Draw_(int index, bool seek, bool noPause) {
    Script& script = m_state.FScript;
    if (index < 0 || index >= script.count()) return 0;
    if (!seek) m_host->setPlayPosition(index);
    const Command c = ReadCommand(script.line(index));
    switch (c.kind) {
    case KindBreak:
        if (!seek && !noPause) m_host->Delay(0.2);
        break;
    case KindSlide:
        if (!seek && !noPause) {
            ++m_state.FPlayIndex;
            m_host->hideViews();
            {
                PaintBatch batch(*this); // the seek steps call no host
                while (m_state.FPlayIndex >= 0 && m_state.FPlayIndex < script.count())
                    if (Draw_(m_state.FPlayIndex, true, false) == KindSlide) break;
            }
            m_host->showViews();
            m_host->Delay(0.4);
            if (m_state.FPlayIndex < script.count())
                m_state.FPlayIndex = std::max(0, m_state.FPlayIndex - 2);
        }
        break;
    default:
        renderCommand(c);
        break;
    }
    ++m_state.FPlayIndex;
    return c.kind;
}

} // namespace crayonix

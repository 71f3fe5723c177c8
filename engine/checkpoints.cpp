#include "engine/checkpoints.h"

#include <lz4.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/colors.h"
#include "engine/command.h"

namespace crayonix {

void ReplayMark::track(int kind, const CanvasState& after) {
    switch (kind) {
    case KindLine:
    case KindEllipse:
        penSet = true;
        canvas.penColor = after.penColor;
        canvas.penWidth = after.penWidth;
        break;
    case KindFill:
        brushSet = true;
        canvas.brushColor = after.brushColor;
        break;
    default:
        break;
    }
}

void ReplayMark::applyTo(CanvasState& state) const {
    if (penSet) {
        state.penColor = canvas.penColor;
        state.penWidth = canvas.penWidth;
    }
    if (brushSet) state.brushColor = canvas.brushColor;
}

Checkpoints::Checkpoints(size_t budget) : m_budget(budget) {}

Checkpoints::~Checkpoints() = default;

bool Checkpoints::setCanvasSize(QSize size) {
    if (size == m_size) return false;
    clear();
    m_size = size;
    return true;
}

void Checkpoints::invalidateFrom(int line) {
    for (auto it = m_points.upper_bound(line); it != m_points.end();) {
        m_bytes -= size_t(it->second.size);
        it = m_points.erase(it);
    }
}

void Checkpoints::clear() {
    m_points.clear();
    m_bytes = 0;
}

int Checkpoints::nearest(int line) const {
    auto it = m_points.upper_bound(line);
    return it == m_points.begin() ? 0 : std::prev(it)->first;
}

void Checkpoints::restore(int k, QImage& image, CanvasState& state, ReplayMark& mark) const {
    auto it = m_points.find(k);
    if (k <= 0 || it == m_points.end() || image.size() != m_size) {
        image.fill(toRgb(White));
        mark = {};
        return;
    }
    const Point& p = it->second;
    const int n = int(image.sizeInBytes());
    const int got =
        LZ4_decompress_safe(p.data.get(), reinterpret_cast<char*>(image.bits()), p.size, n);
    Q_ASSERT(got == n);
    (void)got;
    mark = p.mark;
    mark.applyTo(state);
}

void Checkpoints::store(int k, const QImage& image, const ReplayMark& mark, int scriptCount) {
    if (k <= 0 || m_budget == 0 || image.size() != m_size || image.format() != QImage::Format_RGB32)
        return;
    const int n = int(image.sizeInBytes());
    const int bound = LZ4_compressBound(n);
    if (bound > m_scratchSize) {
        m_scratch = std::make_unique<char[]>(size_t(bound));
        m_scratchSize = bound;
    }
    const int size = LZ4_compress_default(reinterpret_cast<const char*>(image.constBits()),
                                          m_scratch.get(), n, bound);
    if (size <= 0) return;
    Point& p = m_points[k];
    m_bytes -= size_t(p.size);
    p.mark = mark;
    p.data = std::make_unique<char[]>(size_t(size));
    std::memcpy(p.data.get(), m_scratch.get(), size_t(size));
    p.size = size;
    m_bytes += size_t(size);
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    evict(scriptCount);
}

void Checkpoints::adopt(Checkpoints&& other, int scriptCount) {
    if (other.m_size != m_size) return;
    for (auto& [line, point] : other.m_points) {
        Point& p = m_points[line];
        m_bytes = m_bytes - size_t(p.size) + size_t(point.size);
        p = std::move(point);
    }
    other.clear();
    m_peakBytes = std::max(m_peakBytes, m_bytes);
    evict(scriptCount);
}

void Checkpoints::evict(int scriptCount) {
    // Drop the snapshot whose loss opens the smallest gap, gaps far from the end counting
    // for less: the spacing left grows with the distance from the end.
    while (m_bytes > m_budget && !m_points.empty()) {
        auto victim = m_points.end();
        double best = 0;
        int prev = 0;
        for (auto it = m_points.begin(); it != m_points.end(); ++it) {
            const auto next = std::next(it);
            const int after =
                next == m_points.end() ? std::max(scriptCount, it->first) : next->first;
            const double distance = std::max(0, scriptCount - it->first);
            const double score = (after - prev) / std::sqrt(1.0 + distance / Interval);
            if (victim == m_points.end() || score < best) {
                victim = it;
                best = score;
            }
            prev = it->first;
        }
        m_bytes -= size_t(victim->second.size);
        m_points.erase(victim);
    }
}

} // namespace crayonix

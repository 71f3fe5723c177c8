#include "engine/checkpoints.h"

#include <lz4.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/background_work.h"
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

namespace {
// Pictures held uncompressed, at most, when they take at most this share of the budget.
constexpr size_t HotPictures = 3;
constexpr size_t HotShare = 8;
// Where part i of n bytes lies.
std::pair<size_t, size_t> partOf(size_t n, int i) {
    return {n * size_t(i) / Checkpoints::Parts, n * size_t(i + 1) / Checkpoints::Parts};
}

// Both cores share a picture's compression or decompression.
void eachPart(const std::function<void(int)>& part) {
    BackgroundWork::instance().runParts(Checkpoints::Parts, part);
}

// A frame's snapshot counts as this many others when the budget drops one.
constexpr double FrameWeight = 8;
} // namespace

Checkpoints::Checkpoints(size_t budget) : m_budget(budget) {}

Checkpoints::~Checkpoints() = default;

bool Checkpoints::setCanvasSize(QSize size) {
    if (size == m_size) return false;
    clear();
    m_hot.clear();
    m_size = size;
    return true;
}

void Checkpoints::invalidateFrom(int line) {
    dropFrom(m_points.upper_bound(line));
    for (size_t i = 0; i < m_hot.size();) { // the pictures held alone
        if (m_hot[i].line > line)
            dropHot(m_hot[i].line);
        else
            ++i;
    }
}

void Checkpoints::clear() {
    dropFrom(m_points.begin());
    for (Hot& h : m_hot) h.line = -1;
}

void Checkpoints::dropFrom(std::map<int, Point>::iterator from) {
    if (from == m_points.end()) return;
    // Moved node by node: nothing is freed or allocated here.
    auto gone = std::make_shared<std::map<int, Point>>();
    while (from != m_points.end()) {
        const auto next = std::next(from);
        m_bytes -= size_t(from->second.size);
        dropHot(from->first);
        gone->insert(gone->end(), m_points.extract(from));
        from = next;
    }
    if (m_freer) m_freer(std::move(gone));
}

size_t Checkpoints::pictureBytes() const {
    return size_t(std::max(m_size.width(), 0)) * size_t(std::max(m_size.height(), 0)) * 4;
}

size_t Checkpoints::hotReserve() const {
    const size_t pictures = pictureBytes() * HotPictures;
    return pictures <= m_budget / HotShare ? pictures : 0;
}

std::vector<Checkpoints::Hot>::iterator Checkpoints::findHot(int k) const {
    return std::find_if(m_hot.begin(), m_hot.end(), [k](const Hot& h) { return h.line == k; });
}

Checkpoints::Hot* Checkpoints::hotSlot(int k) const {
    if (hotReserve() == 0) return nullptr;
    auto slot = findHot(k);
    if (slot == m_hot.end()) {
        if (m_hot.size() < HotPictures) m_hot.push_back({});
        slot = std::prev(m_hot.end()); // free or least recently used
    }
    if (slot->image.size() != m_size || slot->image.format() != QImage::Format_RGB32)
        slot->image = QImage(m_size, QImage::Format_RGB32);
    slot->line = k;
    slot->alone = false;
    slot->readied = false;
    std::rotate(m_hot.begin(), slot, std::next(slot));
    m_peakBytes = std::max(m_peakBytes, bytes());
    return &m_hot.front();
}

Checkpoints::Hot* Checkpoints::keepHot(int k, const QImage& image) const {
    if (image.size() != m_size || image.format() != QImage::Format_RGB32) return nullptr;
    Hot* slot = hotSlot(k);
    if (slot) std::memcpy(slot->image.bits(), image.constBits(), size_t(image.sizeInBytes()));
    return slot;
}

void Checkpoints::hold(int k, const QImage& image, const ReplayMark& mark) {
    if (k <= 0) return;
    Hot* slot = keepHot(k, image);
    if (!slot || m_points.count(k)) return; // a snapshot's picture: it goes with it
    slot->alone = true;
    slot->readied = true;
    slot->mark = mark;
}

bool Checkpoints::isHot(int k) const {
    return k > 0 && findHot(k) != m_hot.end();
}

void Checkpoints::warm(int k) const {
    auto it = m_points.find(k);
    if (k <= 0 || it == m_points.end() || isHot(k)) return;
    if (Hot* slot = hotSlot(k)) {
        decompress(it->second, slot->image.bits(), size_t(slot->image.sizeInBytes()));
        slot->readied = true;
    }
}

void Checkpoints::decompress(const Point& p, uchar* bits, size_t n) {
    char* out = reinterpret_cast<char*>(bits);
    eachPart([&](int i) {
        const auto [from, to] = partOf(n, i);
        const int got =
            LZ4_decompress_safe(p.parts[i].data.get(), out + from, p.parts[i].size, int(to - from));
        Q_ASSERT(got == int(to - from));
        (void)got;
    });
}

void Checkpoints::prepareHot() {
    if (hotReserve() == 0) return;
    while (m_hot.size() < HotPictures) {
        Hot spare;
        spare.image = QImage(m_size, QImage::Format_RGB32);
        spare.image.fill(0u); // touched here, not when first filled
        m_hot.push_back(std::move(spare));
    }
}

void Checkpoints::dropHot(int k) const {
    auto slot = findHot(k);
    if (slot == m_hot.end()) return;
    slot->line = -1;
    std::rotate(slot, std::next(slot), m_hot.end());
}

int Checkpoints::nearest(int line) const {
    auto it = m_points.upper_bound(line);
    return it == m_points.begin() ? 0 : std::prev(it)->first;
}

int Checkpoints::nearestPicture(int line) const {
    int k = nearest(line);
    for (const Hot& h : m_hot)
        if (h.alone && h.line <= line) k = std::max(k, h.line);
    return k;
}

void Checkpoints::restore(int k, QImage& image, CanvasState& state, ReplayMark& mark,
                          bool hold) const {
    auto it = m_points.find(k);
    auto hot = findHot(k);
    // A picture held for a snapshot goes with it; one held alone carries its own state.
    const bool held = hot != m_hot.end() && (hot->alone || it != m_points.end());
    if (k <= 0 || (!held && it == m_points.end()) || image.size() != m_size) {
        image.fill(toRgb(White));
        mark = {};
        return;
    }
    const size_t n = size_t(image.sizeInBytes());
    if (held) {
        mark = hot->alone ? hot->mark : it->second.mark;
        if (hot->readied && image.format() == hot->image.format() &&
            image.bytesPerLine() == hot->image.bytesPerLine()) {
            image.swap(hot->image); // asked for once; its snapshot, if any, stays
            dropHot(k);
        } else {
            std::memcpy(image.bits(), hot->image.constBits(), n);
            std::rotate(m_hot.begin(), hot, hot + 1);
        }
    } else {
        decompress(it->second, image.bits(), n);
        if (hold) keepHot(k, image);
        mark = it->second.mark;
    }
    mark.applyTo(state);
}

void Checkpoints::store(int k, const QImage& image, const ReplayMark& mark, int scriptCount,
                        Use use) {
    if (k <= 0 || m_budget == 0 || image.size() != m_size || image.format() != QImage::Format_RGB32)
        return;
    const size_t n = size_t(image.sizeInBytes());
    const char* bits = reinterpret_cast<const char*>(image.constBits());
    Part parts[Parts];
    eachPart([&](int i) {
        const auto [from, to] = partOf(n, i);
        const int bound = LZ4_compressBound(int(to - from));
        Bytes data(static_cast<char*>(std::malloc(size_t(bound))));
        if (!data) return;
        const int size = LZ4_compress_default(bits + from, data.get(), int(to - from), bound);
        if (size <= 0) return;
        // Trimmed where it lies: only what was written is ever touched (no copy, no clearing).
        if (char* trimmed = static_cast<char*>(std::realloc(data.get(), size_t(size)))) {
            (void)data.release();
            data.reset(trimmed);
        }
        parts[i] = {std::move(data), size};
    });
    int size = 0;
    for (const Part& part : parts) {
        if (part.size <= 0) return;
        size += part.size;
    }
    Point& p = m_points[k];
    m_bytes -= size_t(p.size);
    dropHot(k);
    if (use == Use::Shown) keepHot(k, image);
    p.mark = mark;
    p.frame = use == Use::Frame;
    std::move(std::begin(parts), std::end(parts), std::begin(p.parts));
    p.size = size;
    m_bytes += size_t(size);
    m_peakBytes = std::max(m_peakBytes, bytes());
    evict(scriptCount);
}

void Checkpoints::adopt(Checkpoints&& other, int scriptCount) {
    if (other.m_size != m_size) return;
    for (auto& [line, point] : other.m_points) {
        Point& p = m_points[line];
        m_bytes = m_bytes - size_t(p.size) + size_t(point.size);
        p = std::move(point);
        dropHot(line);
    }
    // Its pictures held as they are were used last; its buffers serve where we have none.
    for (auto it = other.m_hot.rbegin(); it != other.m_hot.rend(); ++it) {
        const bool held = it->line > 0 && m_points.count(it->line);
        if (m_hot.size() < HotPictures && hotReserve() > 0 && it->image.size() == m_size) {
            if (!held) it->line = -1;
            m_hot.insert(held ? m_hot.begin() : m_hot.end(), std::move(*it));
        } else if (held) {
            keepHot(it->line, it->image);
        }
    }
    other.clear();
    m_peakBytes = std::max(m_peakBytes, bytes());
    evict(scriptCount);
}

void Checkpoints::evict(int scriptCount) {
    // Drop the snapshot whose loss opens the smallest gap, gaps far from the end counting
    // for less: the spacing left grows with the distance from the end.
    // The pictures held as they are have their share set aside.
    while (m_bytes + hotReserve() > m_budget && !m_points.empty()) {
        auto victim = m_points.end();
        double best = 0;
        int prev = 0;
        for (auto it = m_points.begin(); it != m_points.end(); ++it) {
            const auto next = std::next(it);
            const int after =
                next == m_points.end() ? std::max(scriptCount, it->first) : next->first;
            const double distance = std::max(0, scriptCount - it->first);
            const double score = (after - prev) / std::sqrt(1.0 + distance / Interval) *
                                 (it->second.frame ? FrameWeight : 1);
            if (victim == m_points.end() || score < best) {
                victim = it;
                best = score;
            }
            prev = it->first;
        }
        m_bytes -= size_t(victim->second.size);
        dropHot(victim->first);
        m_points.erase(victim);
    }
}

} // namespace crayonix

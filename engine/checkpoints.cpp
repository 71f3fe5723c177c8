#include "engine/checkpoints.h"

#include <cmath>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/colors.h"

namespace crayonix {

namespace {
// A frame's snapshot counts as this many others when the budget drops one.
constexpr double FrameWeight = 8;
} // namespace

Checkpoints::Checkpoints(size_t budget) : m_budget(budget) {
    m_pictures.setBudget(budget);
}

Checkpoints::~Checkpoints() = default;

bool Checkpoints::setCanvasSize(QSize size) {
    if (size == m_size) return false;
    clear();
    m_pictures.setSize(size);
    m_size = size;
    return true;
}

void Checkpoints::invalidateFrom(int line) {
    dropFrom(m_points.upper_bound(line));
    m_pictures.dropAfter(line); // the pictures held alone
}

void Checkpoints::clear() {
    dropFrom(m_points.begin());
    m_pictures.dropAll();
}

void Checkpoints::dropFrom(std::map<int, Point>::iterator from) {
    if (from == m_points.end()) return;
    // Moved node by node: nothing is freed or allocated here.
    auto gone = std::make_shared<std::map<int, Point>>();
    while (from != m_points.end()) {
        const auto next = std::next(from);
        m_bytes -= from->second.picture.size();
        m_pictures.drop(from->first);
        gone->insert(gone->end(), m_points.extract(from));
        from = next;
    }
    if (m_freer) m_freer(std::move(gone));
}

PictureCache::Picture* Checkpoints::keepPicture(int k, const QImage& image) const {
    PictureCache::Picture* p = m_pictures.keep(k, image);
    notePeak();
    return p;
}

void Checkpoints::hold(int k, const QImage& image, const ReplayMark& mark) {
    if (k <= 0) return;
    PictureCache::Picture* p = keepPicture(k, image);
    if (!p || m_points.count(k)) return; // a snapshot's picture: it goes with it
    p->alone = true;
    p->readied = true;
    p->mark = mark;
}

bool Checkpoints::isHeld(int k) const {
    return m_pictures.find(k) != nullptr;
}

void Checkpoints::warm(int k) const {
    auto it = m_points.find(k);
    if (k <= 0 || it == m_points.end() || isHeld(k)) return;
    if (PictureCache::Picture* p = m_pictures.slot(k)) {
        notePeak();
        it->second.picture.decompress(p->image.bits(), size_t(p->image.sizeInBytes()));
        p->readied = true;
    }
}

void Checkpoints::preparePictures() {
    m_pictures.prepare();
}

int Checkpoints::nearest(int line) const {
    auto it = m_points.upper_bound(line);
    return it == m_points.begin() ? 0 : std::prev(it)->first;
}

int Checkpoints::nearestPicture(int line) const {
    return std::max(nearest(line), m_pictures.nearestAlone(line));
}

void Checkpoints::restore(int k, QImage& image, CanvasState& state, ReplayMark& mark,
                          bool hold) const {
    auto it = m_points.find(k);
    PictureCache::Picture* held = m_pictures.find(k);
    // A picture held for a snapshot goes with it; one held alone carries its own state.
    if (held && !held->alone && it == m_points.end()) held = nullptr;
    if (k <= 0 || (!held && it == m_points.end()) || image.size() != m_size) {
        image.fill(toRgb(White));
        mark = {};
        return;
    }
    const size_t n = size_t(image.sizeInBytes());
    if (held) {
        mark = held->alone ? held->mark : it->second.mark;
        if (held->readied && image.format() == held->image.format() &&
            image.bytesPerLine() == held->image.bytesPerLine()) {
            image.swap(held->image); // asked for once; its snapshot, if any, stays
            m_pictures.drop(k);
        } else {
            std::memcpy(image.bits(), held->image.constBits(), n);
            m_pictures.use(held);
        }
    } else {
        it->second.picture.decompress(image.bits(), n);
        if (hold) keepPicture(k, image);
        mark = it->second.mark;
    }
    mark.applyTo(state);
}

void Checkpoints::store(int k, const QImage& image, const ReplayMark& mark, int scriptCount,
                        Use use) {
    if (k <= 0 || m_budget == 0 || image.size() != m_size || image.format() != QImage::Format_RGB32)
        return;
    CompressedPicture picture = CompressedPicture::compress(image);
    if (picture.isEmpty()) return;
    store(k, std::move(picture), mark, scriptCount, use == Use::Shown ? Use::Way : use);
    if (use == Use::Shown) keepPicture(k, image);
}

void Checkpoints::store(int k, CompressedPicture picture, const ReplayMark& mark, int scriptCount,
                        Use use) {
    if (k <= 0 || m_budget == 0 || picture.isEmpty()) return;
    Point& p = m_points[k];
    m_bytes -= p.picture.size();
    m_pictures.drop(k);
    p.mark = mark;
    p.frame = use == Use::Frame;
    p.picture = std::move(picture);
    m_lastSize = p.picture.size();
    m_bytes += p.picture.size();
    notePeak();
    evict(scriptCount);
}

bool Checkpoints::worthStoring(int k, int scriptCount, Use use, int pending) const {
    // With room for few pictures, eviction alone chooses among the few there are.
    const size_t picture = size_t(m_size.width()) * m_size.height() * 4;
    if (m_lastSize == 0 || m_budget < 32 * picture) return true;
    // The pictures to come hold more drawing than the last one: its size is taken as an
    // eighth of the picture's bytes at least.
    const size_t size = std::max(m_lastSize, picture / 8);
    const size_t reserved = m_pictures.reserve();
    const double fit = double(m_budget > reserved ? m_budget - reserved : 0) / double(size);
    if (fit < 1) return true; // the budget holds hardly any: eviction chooses
    // Eviction leaves gaps that grow with the root of the distance from the end (evict):
    // `fit` snapshots spread so over the script leave this gap at k.
    const double ends = std::sqrt(1.0 + double(scriptCount) / Interval) - 1;
    const double distance = std::max(0, scriptCount - k);
    const double gap = 2 * Interval * ends / fit * std::sqrt(1.0 + distance / Interval) /
                       (use == Use::Frame ? FrameWeight : 1);
    return k - std::max(nearest(k), pending) >= gap;
}

void Checkpoints::adopt(Checkpoints&& other, int scriptCount) {
    if (other.m_size != m_size) return;
    for (auto& [line, point] : other.m_points) {
        Point& p = m_points[line];
        m_bytes = m_bytes - p.picture.size() + point.picture.size();
        p = std::move(point);
        m_pictures.drop(line);
    }
    // Its pictures held as they are were used last; its buffers serve where we have none.
    m_pictures.adopt(std::move(other.m_pictures), [this](int line) { return has(line); });
    other.clear();
    notePeak();
    evict(scriptCount);
}

void Checkpoints::evict(int scriptCount) {
    // Drop the snapshot whose loss opens the smallest gap, gaps far from the end counting
    // for less: the spacing left grows with the distance from the end.
    // The pictures held as they are have their share set aside.
    while (m_bytes + m_pictures.reserve() > m_budget && !m_points.empty()) {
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
        m_bytes -= victim->second.picture.size();
        m_pictures.drop(victim->first);
        m_points.erase(victim);
    }
}

} // namespace crayonix

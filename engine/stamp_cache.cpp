/*
 * Converts each stamp on first request and keeps resized copies in a map, with scaled() always
 * going through source(). Returned pointers point into these caches, so clear() ends them.
 */
#include "engine/stamp_cache.h"

#include <algorithm>

namespace crayonix {

namespace {
// The scaled stamps are dropped when they grow past this many bytes.
constexpr size_t ScaledBudget = 64u << 20;
} // namespace

const QImage* StampCache::source(int index) {
    if (index < 0 || index >= count()) return nullptr;
    if (m_sources.empty()) m_sources.resize(size_t(std::max(0, count())));
    QImage& source = m_sources[size_t(index)];
    if (source.isNull())
        source = m_source.stamp(index).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return source.isNull() ? nullptr : &source;
}

const QImage* StampCache::scaled(int index, int halfSize) {
    const QImage* found = source(index);
    if (!found) return nullptr;
    const QImage& src = *found;
    const int side = 2 * halfSize;
    // Already the right size: the converted picture serves, with no copy and no bytes counted.
    if (src.width() == side && src.height() == side) return &src;
    const uint64_t key = (uint64_t(uint32_t(index)) << 32) | uint32_t(halfSize);
    auto it = m_scaled.find(key);
    if (it != m_scaled.end()) return &it->second;
    // Checked before adding, so the total can pass the budget by a picture. Emptying the map ends
    // pointers that earlier scaled() calls returned from it.
    if (m_scaledBytes > ScaledBudget) {
        m_scaled.clear();
        m_scaledBytes = 0;
    }
    QImage scaled = src.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_scaledBytes += size_t(scaled.sizeInBytes());
    return &m_scaled.emplace(key, std::move(scaled)).first->second;
}

void StampCache::clear() {
    m_sources.clear();
    m_scaled.clear();
    m_scaledBytes = 0;
}

} // namespace crayonix

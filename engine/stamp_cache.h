#pragma once

#include <QImage>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/stamp_source.h"

namespace crayonix {

/// The stamp pictures as the raster primitives draw them: each converted once, and scaled
/// once per half size. Belongs to one thread: a renderer on another thread makes its own
/// (the source itself must be readable from any thread).
class StampCache {
public:
    explicit StampCache(const StampSource& source) : m_source(source) {}

    /// Where the pictures come from (readable from any thread).
    const StampSource& stampSource() const { return m_source; }
    /// Number of pictures the source has.
    int count() const { return m_source.count(); }
    /// Picture index as premultiplied ARGB; null when the source has no such picture.
    const QImage* source(int index);
    /// Picture index smoothly scaled to a square of 2 x halfSize; null when there is none.
    const QImage* scaled(int index, int halfSize);
    /// Forgets every converted and scaled picture (call when the pictures change).
    void clear();

private:
    const StampSource& m_source;
    std::vector<QImage> m_sources;
    std::unordered_map<uint64_t, QImage> m_scaled; // (index, half size) -> scaled stamp
    size_t m_scaledBytes = 0;
};

} // namespace crayonix

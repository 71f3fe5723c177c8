/*
 * Keeps up to three canvas-sized pictures in one vector whose order is the order of use: held
 * pictures come first, the latest at the front, and freed buffers with line -1 lie behind them.
 * When slot needs room it takes the back entry, so use and drop rotate entries instead of erasing
 * them. A pointer handed out holds only until the next call that reorders or adds entries.
 */
#include "engine/picture_cache.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace crayonix {

void PictureCache::setSize(QSize size) {
    if (size == m_size) return;
    m_pictures.clear();
    m_size = size;
}

size_t PictureCache::pictureBytes() const {
    return size_t(std::max(m_size.width(), 0)) * size_t(std::max(m_size.height(), 0)) * 4;
}

// At 1920 x 1080 a picture takes 8,294,400 bytes and three take 24,883,200, so the budget must be
// at least 199,065,600 for any to be held.
size_t PictureCache::reserve() const {
    const size_t pictures = pictureBytes() * Pictures;
    return pictures <= m_budget / BudgetShare ? pictures : 0;
}

PictureCache::Picture* PictureCache::find(int k) {
    // Free buffers carry line -1, so a search for it must not return one as a picture.
    if (k <= 0) return nullptr;
    const auto it = std::find_if(m_pictures.begin(), m_pictures.end(),
                                 [k](const Picture& p) { return p.line == k; });
    return it == m_pictures.end() ? nullptr : &*it;
}

void PictureCache::use(Picture* p) {
    const auto it = m_pictures.begin() + (p - m_pictures.data());
    std::rotate(m_pictures.begin(), it, std::next(it));
}

PictureCache::Picture* PictureCache::slot(int k) {
    if (reserve() == 0) return nullptr;
    Picture* p = find(k);
    if (!p) {
        if (m_pictures.size() < Pictures) m_pictures.push_back({});
        p = &m_pictures.back(); // free or least recently used
    }
    if (p->image.size() != m_size || p->image.format() != QImage::Format_RGB32)
        p->image = QImage(m_size, QImage::Format_RGB32);
    p->line = k;
    p->alone = false;
    p->readied = false;
    use(p);
    // The rotation in use moved another picture to where p points, so the one wanted is now at the
    // front.
    return &m_pictures.front();
}

PictureCache::Picture* PictureCache::keep(int k, const QImage& image) {
    if (image.size() != m_size || image.format() != QImage::Format_RGB32) return nullptr;
    Picture* p = slot(k);
    if (p) std::memcpy(p->image.bits(), image.constBits(), size_t(image.sizeInBytes()));
    return p;
}

void PictureCache::drop(int k) {
    Picture* p = find(k);
    if (!p) return;
    p->line = -1;
    const auto it = m_pictures.begin() + (p - m_pictures.data());
    std::rotate(it, std::next(it), m_pictures.end());
}

void PictureCache::dropAfter(int line) {
    // drop sends entry i to the back and the next one slides into its place, so i advances only
    // past an entry that stays.
    for (size_t i = 0; i < m_pictures.size();) {
        if (m_pictures[i].line > line)
            drop(m_pictures[i].line);
        else
            ++i;
    }
}

void PictureCache::dropAll() {
    for (Picture& p : m_pictures) p.line = -1;
}

int PictureCache::nearestAlone(int line) const {
    int k = 0;
    for (const Picture& p : m_pictures)
        if (p.alone && p.line <= line) k = std::max(k, p.line);
    return k;
}

void PictureCache::prepare() {
    if (reserve() == 0) return;
    while (m_pictures.size() < Pictures) {
        Picture spare;
        spare.image = QImage(m_size, QImage::Format_RGB32);
        spare.image.fill(0u); // touched here, not when first filled
        m_pictures.push_back(std::move(spare));
    }
}

void PictureCache::adopt(PictureCache&& other, const std::function<bool(int)>& isSnapshot) {
    // Runs from least to most recently used: each held picture goes in at the front, so other's
    // latest ends up first.
    for (auto it = other.m_pictures.rbegin(); it != other.m_pictures.rend(); ++it) {
        const bool held = it->line > 0 && isSnapshot(it->line);
        if (m_pictures.size() < Pictures && reserve() > 0 && it->image.size() == m_size) {
            if (!held) it->line = -1;
            m_pictures.insert(held ? m_pictures.begin() : m_pictures.end(), std::move(*it));
        } else if (held) {
            keep(it->line, it->image);
        }
    }
    other.m_pictures.clear();
}

} // namespace crayonix

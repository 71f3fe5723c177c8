/*
 * Keeps the found line numbers in order together with a mark of how far the script was read, so a
 * later scan reads only past the mark.
 */
#include "engine/slide_index.h"

#include <algorithm>

#include "engine/replay_run.h"

namespace crayonix {

void SlideIndex::scan(const Script& script, int to) {
    to = std::min(to, script.count());
    if (to <= m_scanned) return;
    findSlides(script, m_scanned, to, m_slides);
    m_scanned = to;
}

void SlideIndex::forgetFrom(int line) {
    // With 3, 7 and 9 stored, forgetting from 7 leaves 3.
    m_slides.erase(std::lower_bound(m_slides.begin(), m_slides.end(), line), m_slides.end());
    m_scanned = std::min(m_scanned, line);
}

void SlideIndex::assign(std::vector<int> slides, int scanned) {
    m_slides = std::move(slides);
    m_scanned = std::max(scanned, 0);
}

int SlideIndex::countBefore(int line) const {
    return int(std::lower_bound(m_slides.begin(), m_slides.end(), line) - m_slides.begin());
}

} // namespace crayonix

/*
 * Owns the canvas picture, connects the units that draw on it, and gathers into one rectangle what
 * they and the whole-picture calls here have changed.
 */
#include "engine/drawing.h"

#include <algorithm>

namespace crayonix {

// Members are built in the order the header declares them, so the picture and the stamps exist
// before the units that are handed them. The picture stays null until resetCanvas.
Drawing::Drawing(EditorState& state, const StampSource& stamps, ReplayHost& host,
                 RandomSource& random)
    : m_state(state), m_host(host), m_random(random), m_stamps(stamps),
      m_raster(m_image, m_stamps, &state.FScript), m_symmetry(state, m_raster, host, random),
      m_replay(state, m_image, m_stamps, m_symmetry.canvas(), host) {
    resetCanvas(1, 1);
}

void Drawing::resetCanvas(int width, int height) {
    m_image = QImage(std::max(1, width), std::max(1, height), QImage::Format_RGB32);
    m_image.fill(toRgb(White));
    m_changed = m_image.rect();
}

void Drawing::setImage(const QImage& picture) {
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    m_changed = m_image.rect();
}

void Drawing::fillWhite() {
    m_image.fill(toRgb(White));
    m_changed = m_image.rect();
}

QRect Drawing::takeChanged() {
    // A smaller picture since a primitive drew leaves parts outside it.
    const QRect changed = m_changed | m_raster.takeTouched() | m_replay.takeTouched();
    m_changed = QRect();
    return changed & m_image.rect();
}

} // namespace crayonix

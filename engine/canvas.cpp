/*
 * Owns the picture that is drawn on and collects what changed in it for repainting. Changes to the
 * whole picture go into m_changed, while the raster keeps its own record of what its primitives
 * touch, and the two take calls merge both. Either call empties m_changed, so a whole-picture
 * change is reported to whichever comes first.
 */
#include "engine/canvas.h"

namespace crayonix {

Canvas::Canvas(Document& document, const ToolSettings& settings, const StampSource& stamps,
               RandomSource& random)
    : m_settings(settings), m_random(random), m_stamps(stamps), m_raster(m_image, m_stamps),
      m_symmetry(settings, m_raster, m_pen, document, random) {
    // m_image starts as a null QImage, so this gives the raster real pixels before a size is set.
    reset(QSize(1, 1));
}

void Canvas::reset(QSize size) {
    m_image = QImage(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    m_image.fill(toRgb(White));
    m_changed = m_image.rect();
}

void Canvas::setPicture(const QImage& picture) {
    m_image = picture.convertToFormat(QImage::Format_RGB32);
    m_changed = m_image.rect();
}

void Canvas::fillWhite() {
    m_image.fill(toRgb(White));
    m_changed = m_image.rect();
}

void Canvas::touchAll() {
    m_changed = m_image.rect();
}

QRect Canvas::takeChanged() {
    // A smaller picture since a primitive drew leaves parts outside it.
    const QRect changed = m_changed | m_raster.takeTouched();
    m_changed = QRect();
    return changed & m_image.rect();
}

QRegion Canvas::takeChangedRegion() {
    QRegion changed = m_raster.takeTouchedRegion();
    if (!m_changed.isEmpty()) changed += m_changed;
    m_changed = QRect();
    return changed & m_image.rect();
}

void Canvas::resetPen() {
    m_pen.penColor = m_settings.foreground;
    m_pen.brushColor = White;
    m_pen.penWidth = m_settings.roundedPenWidth();
}

} // namespace crayonix

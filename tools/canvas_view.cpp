#include "tools/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace crayonix {

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {
    // The picture covers every pixel: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

void CanvasView::setScale(const CanvasScale& scale) {
    if (m_scale == scale) return;
    m_scale = scale;
    syncSize();
    update();
}

QRegion CanvasView::viewRegion(const QRegion& canvasRegion) const {
    if (m_scale.isLogical()) return canvasRegion;
    QRegion region;
    for (const QRect& r : canvasRegion) region += m_scale.logicalRect(r);
    return region;
}

void CanvasView::syncSize() {
    const QSize size = m_scale.logicalSize(m_canvas.image().size());
    if (this->size() != size) resize(size);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // Part by part: a mirrored stroke's parts lie far apart on a large canvas.
    if (m_scale.isLogical()) {
        for (const QRect& r : event->region()) painter.drawImage(r.topLeft(), m_canvas.image(), r);
        return;
    }
    // In canvas pixels: the painter's own scale then makes each one pixelSize device pixels.
    painter.scale(m_scale.logicalPerPixel(), m_scale.logicalPerPixel());
    for (const QRect& part : event->region()) {
        const QRect r = m_scale.canvasRect(part) & m_canvas.image().rect();
        painter.drawImage(r.topLeft(), m_canvas.image(), r);
    }
}

} // namespace crayonix

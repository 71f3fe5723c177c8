#include "tools/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace crayonix {

CanvasView::CanvasView(const Canvas& canvas, QWidget* parent) : QWidget(parent), m_canvas(canvas) {
    // The picture covers every pixel: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

void CanvasView::syncSize() {
    const QSize size = m_canvas.image().size();
    if (this->size() != size) resize(size);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), m_canvas.image(), r);
}

} // namespace crayonix

#include "tools/canvas_view.h"

#include <QPaintEvent>
#include <QPainter>

namespace crayonix {

CanvasView::CanvasView(const Drawing& drawing, QWidget* parent)
    : QWidget(parent), m_drawing(drawing) {
    // The picture covers every pixel: no background to clear first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    syncSize();
}

void CanvasView::syncSize() {
    const QSize size = m_drawing.image().size();
    if (this->size() != size) resize(size);
}

void CanvasView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect r = event->rect();
    painter.drawImage(r.topLeft(), m_drawing.image(), r);
}

} // namespace crayonix

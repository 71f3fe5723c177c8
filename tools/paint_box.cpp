/*
 * Translates Qt mouse events into signals carrying button ordinals, shift states and points, and
 * leaves the drawing to the onPaint callback. Each mouse handler first passes the position through
 * the virtual eventPoint and stores it, so lastEventPos() is already current when a slot runs.
 * ImageBox builds on this by installing its own onPaint, which draws its picture.
 */
#include "tools/paint_box.h"

#include <QMouseEvent>
#include <QPainter>

#include "tools/input_events.h"

namespace crayonix {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {}

void PaintBox::paintEvent(QPaintEvent*) {
    if (!onPaint) return;
    QPainter painter(this);
    onPaint(painter);
}

void PaintBox::mousePressEvent(QMouseEvent* event) {
    m_lastPos = eventPoint(event->position());
    // A press of another button clears this, so left down, right down, left up gives no click.
    m_pressedInside = event->button() == Qt::LeftButton;
    emit mouseDown(buttonOrdinal(event->button()), shiftState(event->modifiers(), event->buttons()),
                   m_lastPos.x(), m_lastPos.y());
}

void PaintBox::mouseMoveEvent(QMouseEvent* event) {
    m_lastPos = eventPoint(event->position());
    emit mouseMove(shiftState(event->modifiers(), event->buttons()), m_lastPos.x(), m_lastPos.y());
}

void PaintBox::mouseReleaseEvent(QMouseEvent* event) {
    m_lastPos = eventPoint(event->position());
    emit mouseUp(buttonOrdinal(event->button()), shiftState(event->modifiers(), event->buttons()),
                 m_lastPos.x(), m_lastPos.y());
    // A click is a left press and release both on the box.
    if (event->button() == Qt::LeftButton && m_pressedInside && rect().contains(m_lastPos))
        emit clicked();
    if (event->button() == Qt::LeftButton) m_pressedInside = false;
}

void PaintBox::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is a press too.
    mousePressEvent(event);
    // The release that follows can emit clicked again, so a full left double click gives clicked,
    // doubleClicked, clicked.
    if (event->button() == Qt::LeftButton) emit doubleClicked();
}

void PaintBox::enterEvent(QEnterEvent*) {
    emit entered();
}

void PaintBox::leaveEvent(QEvent*) {
    emit left();
}

ImageBox::ImageBox(QWidget* parent, bool stretch) : PaintBox(parent), m_stretch(stretch) {
    // Setting onPaint from outside replaces this drawing. The picture and the stretch flag are
    // read at each paint, so a change through picture() shows only after an update().
    onPaint = [this](QPainter& painter) {
        if (m_picture.isNull()) return;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (m_stretch)
            painter.drawImage(rect(), m_picture);
        else
            painter.drawImage(0, 0, m_picture);
    };
}

void ImageBox::setPicture(const QImage& picture) {
    m_picture = picture;
    update();
}

void ImageBox::setStretch(bool stretch) {
    m_stretch = stretch;
    update();
}

} // namespace crayonix

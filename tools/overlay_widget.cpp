/*
 * Turns finger, pen and mouse input into one stream of mouseDown, mouseMove and mouseUp signals in
 * canvas pixels. event() hands touch and tablet events to touchInput and penInput, which emit the
 * signals themselves, while genuine mouse events go on to the PaintBox handlers, which call the
 * eventPoint override here for the scaling. Both routes store the last position in PaintBox. Pen
 * events also keep the proximity state that stops touchInput from starting a stroke.
 */
#include "tools/overlay_widget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QTabletEvent>
#include <QTouchEvent>
#include <utility>

#include "tools/input_events.h"

namespace crayonix {

namespace {
// The answer is worked out at the first call and kept, so that call must come after the
// application object has set its platform.
bool platformHasCursor() {
    static const bool has = [] {
        const QString name = QGuiApplication::platformName();
        return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
    }();
    return has;
}

// Touch and the pen draw through their own events; the mouse events Qt or the system make
// from them would draw the stroke a second time. (Qt's own moves of the mouse pointer stay.)
bool synthesized(const QMouseEvent* event) {
    switch (event->source()) {
    case Qt::MouseEventNotSynthesized:
        return false;
    case Qt::MouseEventSynthesizedByQt:
        // An event made by Qt is dropped only if its device is known and is not a mouse; with no
        // device it is let through.
        return event->pointingDevice() &&
               event->pointingDevice()->type() != QInputDevice::DeviceType::Mouse;
    default:
        return true;
    }
}

int modifierBits(Qt::KeyboardModifiers modifiers) {
    return shiftState(modifiers, Qt::NoButton);
}

int buttonShift(int button) {
    switch (button) {
    case ButtonLeft:
        return ShiftLeftButton;
    case ButtonRight:
        return ShiftRightButton;
    case ButtonMiddle:
        return ShiftMiddleButton;
    default:
        return 0;
    }
}
} // namespace

OverlayWidget::OverlayWidget(QWidget* parent) : PaintBox(parent) {
    setMouseTracking(true);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAttribute(Qt::WA_TabletTracking);
    // A pen's coming near and going away is told to the application only.
    qApp->installEventFilter(this);
}

OverlayWidget::~OverlayWidget() {
    qApp->removeEventFilter(this);
}

QPoint OverlayWidget::pointerPosition() const {
    if (!platformHasCursor()) return lastEventPos();
    return m_scale.toCanvas(mapFromGlobal(QCursor::pos()));
}

QPoint OverlayWidget::eventPoint(const QPointF& position) const {
    // At this scale the point is only rounded to whole pixels and toCanvas is not involved.
    if (m_scale.isLogical() && m_scale.ratio == 1) return position.toPoint(); // as ever
    return m_scale.toCanvas(position);
}

bool OverlayWidget::penNear() const {
    // A pen that left 200 ms ago still counts as near, one that left 500 ms ago does not. The
    // isValid test covers the time before any pen was seen, when the timer has not been started.
    return m_penInProximity || (m_sincePen.isValid() && m_sincePen.elapsed() < PalmDelayMs);
}

void OverlayWidget::penSeen(bool inProximity) {
    m_penInProximity = inProximity;
    // Restarted on leaving as well as on each pen event, so the palm delay runs from the last sign
    // of the pen.
    m_sincePen.start();
}

bool OverlayWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == qApp) {
        if (event->type() == QEvent::TabletEnterProximity) penSeen(true);
        if (event->type() == QEvent::TabletLeaveProximity) penSeen(false);
    }
    // Proximity events are only watched here, not consumed, so other receivers still get them.
    return PaintBox::eventFilter(watched, event);
}

bool OverlayWidget::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
        touchInput(static_cast<QTouchEvent*>(event));
        return true;
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
        penInput(static_cast<QTabletEvent*>(event));
        return true;
    default:
        return PaintBox::event(event);
    }
}

void OverlayWidget::touchInput(QTouchEvent* event) {
    // Accepted, so Qt makes no mouse events of it; a palm beside a pen draws nothing.
    event->accept();
    const int shift = modifierBits(event->modifiers());
    const bool cancel = event->type() == QEvent::TouchCancel;
    // The pen is checked only when a stroke would start: one that comes near later does not cut
    // off a finger already drawing.
    if (m_touchId < 0 && !cancel && !penNear()) {
        for (const QEventPoint& point : event->points()) {
            // Only a fresh press starts a stroke. A finger that was turned away because of the pen
            // stays ignored until it is lifted and put down again.
            if (point.state() != QEventPoint::Pressed) continue;
            m_touchId = point.id();
            m_touchPos = eventPoint(point.position());
            setLastEventPos(m_touchPos);
            emit mouseDown(ButtonLeft, shift | ShiftLeftButton, m_touchPos.x(), m_touchPos.y());
            break;
        }
        return;
    }
    if (m_touchId < 0) return;
    // Any other finger adds nothing and ends nothing.
    const QEventPoint* finger = nullptr;
    for (const QEventPoint& point : event->points())
        if (point.id() == m_touchId) finger = &point;
    if (!cancel && finger && finger->state() == QEventPoint::Stationary) return;
    if (cancel || !finger) {
        // When the drawing finger is not in the event, an update leaves the stroke open. A cancel
        // or the end of the touch closes it at the last known point, so the mouseDown still gets
        // its mouseUp.
        if (cancel || event->type() == QEvent::TouchEnd) {
            m_touchId = -1;
            emit mouseUp(ButtonLeft, shift, m_touchPos.x(), m_touchPos.y());
        }
        return;
    }
    const QPoint pos = eventPoint(finger->position());
    setLastEventPos(pos);
    if (finger->state() == QEventPoint::Released) {
        // Cleared before the signals go out, so a handler that lets further touch events in finds
        // no stroke under way.
        m_touchId = -1;
        // A finger lifted at a new spot first moves there with the button still held. Last seen at
        // (10,10) and lifted at (12,11), it gives a move to (12,11) and then the mouseUp there.
        if (pos != m_touchPos) emit mouseMove(shift | ShiftLeftButton, pos.x(), pos.y());
        m_touchPos = pos;
        emit mouseUp(ButtonLeft, shift, pos.x(), pos.y());
    } else if (pos != m_touchPos) {
        m_touchPos = pos;
        emit mouseMove(shift | ShiftLeftButton, pos.x(), pos.y());
    }
}

void OverlayWidget::penInput(QTabletEvent* event) {
    event->accept(); // no mouse events follow
    penSeen(true);
    const QPoint pos = eventPoint(event->position());
    setLastEventPos(pos);
    const int shift = modifierBits(event->modifiers());
    // Valid only while the signals below are being emitted, since it goes back to 1.0 at the end.
    // A receiver has to read pressure() directly in its slot; a queued one would find 1.0.
    m_pressure = event->pressure();
    switch (event->type()) {
    case QEvent::TabletPress:
        // A further press while the pen holds a button is ignored, so the stroke keeps the button
        // it began with.
        if (m_tabletButton >= 0) break;
        // The eraser end rubs out as the right button does; a barrel button picks a colour.
        if (event->pointerType() == QPointingDevice::PointerType::Eraser)
            m_tabletButton = ButtonRight;
        else
            m_tabletButton = event->button() == Qt::LeftButton ? ButtonLeft : ButtonMiddle;
        emit mouseDown(m_tabletButton, shift | buttonShift(m_tabletButton), pos.x(), pos.y());
        break;
    case QEvent::TabletMove:
        // A hovering pen sends moves with no button bit, just as a mouse does with no button held.
        emit mouseMove(shift | (m_tabletButton >= 0 ? buttonShift(m_tabletButton) : 0), pos.x(),
                       pos.y());
        break;
    case QEvent::TabletRelease:
        if (m_tabletButton < 0) break;
        // The exchange marks the pen as up before the signal is emitted and still passes on the
        // button that mouseDown gave.
        emit mouseUp(std::exchange(m_tabletButton, -1), shift, pos.x(), pos.y());
        break;
    default:
        break;
    }
    m_pressure = 1.0;
}

void OverlayWidget::mousePressEvent(QMouseEvent* event) {
    // A dropped event never reaches PaintBox, so it changes neither the last position nor the
    // click state.
    if (!synthesized(event)) PaintBox::mousePressEvent(event);
}

void OverlayWidget::mouseMoveEvent(QMouseEvent* event) {
    if (!synthesized(event)) PaintBox::mouseMoveEvent(event);
}

void OverlayWidget::mouseReleaseEvent(QMouseEvent* event) {
    if (!synthesized(event)) PaintBox::mouseReleaseEvent(event);
}

void OverlayWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    if (!synthesized(event)) PaintBox::mouseDoubleClickEvent(event);
}

} // namespace crayonix

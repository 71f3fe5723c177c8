/*
 * Turns pointer and keyboard events into the press, move and release calls of a plain mouse drag
 * on CanvasInput. A press that starts something goes through pressInput, which asks the busy
 * callback first and reports through onPressed last. Flags carry the outcome to later events: a
 * refused press drops its moves and release, and a click-locked stroke drops the releases of both
 * its clicks. Keys take the same path, with the cross-hair as pointer.
 */
#include "tools/canvas_gestures.h"

#include <algorithm>
#include <utility>

namespace crayonix {

CanvasGestures::CanvasGestures(CanvasInput& input, std::function<bool()> busy)
    : m_input(input), m_busy(std::move(busy)) {}

void CanvasGestures::setPressure(double pressure) {
    m_input.state().pressure = m_options.pressure ? pressure : 1.0;
}

void CanvasGestures::press(int button, int shift, int x, int y, double pressure) {
    if (m_locked) {
        // The second click ends the stroke where it is; other buttons wait for it.
        if (button != ButtonLeft) return;
        setPressure(pressure);
        const InputState& s = m_input.state();
        // A finger or a pen may tap somewhere else without moving there first.
        if (x != s.lastX || y != s.lastY) m_input.move(true, shift | ShiftLeftButton, x, y);
        m_locked = false;
        m_skipRelease = true;
        m_input.release(ButtonLeft, shift & ~ShiftLeftButton, x, y);
        return;
    }
    if (!pressInput(button, shift, x, y, pressure)) return;
    // While a colour is being grabbed, the release does the picking, so that click must not be
    // locked.
    if (m_options.clickLock && button == ButtonLeft && !m_input.state().grabbing) {
        m_locked = true;
        m_skipRelease = true;
    }
}

bool CanvasGestures::pressInput(int button, int shift, int x, int y, double pressure) {
    m_pressRefused = m_busy && m_busy();
    if (m_pressRefused) return false;
    setPressure(pressure);
    m_input.press(button, shift, x, y);
    if (onPressed) onPressed(button);
    return true;
}

void CanvasGestures::move(int shift, int x, int y, double pressure) {
    if (m_pressRefused) return;
    setPressure(pressure);
    // Between the two clicks no button is held, and without this bit CanvasInput::move would draw
    // nothing.
    if (m_locked) shift |= ShiftLeftButton;
    m_input.move(true, shift, x, y);
}

void CanvasGestures::release(int button, int shift, int x, int y) {
    if (std::exchange(m_pressRefused, false)) return;
    if (button == ButtonLeft && std::exchange(m_skipRelease, false)) return;
    if (m_locked) return;
    m_input.release(button, shift, x, y);
}

void CanvasGestures::key(DrawingKey key, bool large, QSize canvas) {
    const int step = large ? LargeStep : 1;
    const int shift = m_input.state().shift & ~(ShiftLeftButton | ShiftRightButton);
    QPoint to = m_crossHair;
    switch (key) {
    case DrawingKey::Left:
        to.rx() -= step;
        break;
    case DrawingKey::Right:
        to.rx() += step;
        break;
    case DrawingKey::Up:
        to.ry() -= step;
        break;
    case DrawingKey::Down:
        to.ry() += step;
        break;
    case DrawingKey::PenDownUp:
        // Keys are never click-locked: Space already stands for holding the button.
        if (m_locked) return;
        if (m_keyDown) {
            m_keyDown = false;
            m_input.release(ButtonLeft, shift, m_crossHair.x(), m_crossHair.y());
        } else {
            m_keyDown = pressInput(ButtonLeft, shift, m_crossHair.x(), m_crossHair.y(), 1.0);
            // No pointer release follows a key, so a refusal left set would drop later moves and
            // the next release.
            m_pressRefused = false;
        }
        return;
    case DrawingKey::Stamp:
        if (m_keyDown || m_locked) return;
        if (pressInput(ButtonLeft, shift, m_crossHair.x(), m_crossHair.y(), 1.0))
            m_input.release(ButtonLeft, shift, m_crossHair.x(), m_crossHair.y());
        m_pressRefused = false;
        return;
    }
    // The inner max keeps the clamp's bounds in order on an empty canvas. On a 640 wide canvas, a
    // large step right from 636 stops at 639.
    to.setX(std::clamp(to.x(), 0, std::max(0, canvas.width() - 1)));
    to.setY(std::clamp(to.y(), 0, std::max(0, canvas.height() - 1)));
    if (to == m_crossHair) return;
    m_crossHair = to;
    move(shift | (m_keyDown ? ShiftLeftButton : 0), to.x(), to.y());
}

} // namespace crayonix

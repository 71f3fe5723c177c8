#pragma once

#include <QPoint>
#include <QSize>
#include <functional>

#include "tools/canvas_input.h"

namespace crayonix {

/// How a child may draw besides holding a mouse button down.
struct GestureOptions {
    bool pressure = false;        // a pen's pressure thins its freehand lines
    bool clickLock = false;       // a click starts a stroke, the next click ends it
    bool keyboardDrawing = false; // arrows move a cross-hair, Space lifts and lowers the pen
};

/// The keys of keyboard drawing.
enum class DrawingKey { Left, Right, Up, Down, PenDownUp, Stamp };

/// Between the canvas's pointer events and the canvas input: refuses presses while the
/// drawing is busy, holds the stroke of a click-locked click, and draws from the keyboard.
/// Whatever comes in, CanvasInput gets the press, moves and release a mouse drag along the
/// same points would give it, so the script is the same.
class CanvasGestures {
public:
    /// Keyboard drawing moves this far with the large-step modifier.
    static constexpr int LargeStep = 8;

    /// busy says whether a press must be refused now (a render is under way).
    CanvasGestures(CanvasInput& input, std::function<bool()> busy);

    GestureOptions& options() { return m_options; }
    /// After every press that reached the canvas, whichever way it came (the sounds).
    std::function<void(int button)> onPressed;
    const GestureOptions& options() const { return m_options; }

    /// pressure: 0..1 for a pen, 1 otherwise.
    void press(int button, int shift, int x, int y, double pressure = 1.0);
    void move(int shift, int x, int y, double pressure = 1.0);
    void release(int button, int shift, int x, int y);

    /// A key of keyboard drawing on a canvas of that size; large: the 8-pixel step.
    void key(DrawingKey key, bool large, QSize canvas);
    QPoint crossHair() const { return m_crossHair; }
    /// The keyboard's pen is down (Space pressed once).
    bool keyPenDown() const { return m_keyDown; }
    /// A click-locked stroke is under way.
    bool locked() const { return m_locked; }

private:
    void setPressure(double pressure);
    /// The press, unless refused; false when refused.
    bool pressInput(int button, int shift, int x, int y, double pressure);

    CanvasInput& m_input;
    std::function<bool()> m_busy;
    GestureOptions m_options;
    bool m_pressRefused = false; // the press held now came while busy
    bool m_locked = false;       // a click-locked stroke is under way
    bool m_skipRelease = false;  // the release of the click that started or ended it
    bool m_keyDown = false;      // the keyboard's pen is down
    QPoint m_crossHair{20, 20};
};

} // namespace crayonix

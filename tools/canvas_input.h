#pragma once

#include <cstdint>

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/tool_settings.h"

namespace crayonix {

/// Bits of a shift state (the last key event's, and the shift argument of mouse events):
/// modifier keys, then the mouse buttons held.
enum ShiftBits : int {
    ShiftKey = 1,
    AltKey = 2,
    CtrlKey = 4,
    MetaKey = 8,
    ShiftLeftButton = 16,
    ShiftRightButton = 32,
    ShiftMiddleButton = 64,
};
/// Mouse button ordinals of press and release events.
enum MouseButton : int { ButtonLeft = 0, ButtonRight = 1, ButtonMiddle = 2 };
/// Bits of the mouse buttons held on the canvas.
enum ButtonBits : uint8_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

/// What the canvas input keeps between events: the gesture under way and the keys held.
struct InputState {
    int startX = 0, startY = 0; // where the current stroke or shape began
    int lastX = 0, lastY = 0;   // the pointer's previous place in a freehand stroke
    int strokeColor = 0;        // taken at the press: the foreground or a random colour
    bool grabbing = false;      // colour grab is on
    int grabbedColor = 0;       // the canvas colour under the pointer while grabbing
    bool ignoreMouse = false;   // a picture is being opened: presses draw nothing
    int shift = 0;              // ShiftBits of the window's last key event
    uint8_t buttons = 0;        // ButtonBits held on the canvas
    double pressure = 1.0;      // the pen's pressure for the next events; 1 without one

    bool shiftHeld() const { return (shift & ShiftKey) != 0; }
};

/// The width of a freehand segment drawn at pressure (0..1): width x (0.25 + 0.75 x pressure),
/// rounded, at least 1, so that the lightest touch still draws a thin line.
int pressureWidth(int width, double pressure);

/// What canvas input needs from the window around it. The main window implements it.
class CanvasContext {
public:
    virtual ~CanvasContext() = default;
    /// Repaint at once what changed on the canvas view since it last painted.
    virtual void repaintCanvas() = 0;
    /// Repaint the overlay at once.
    virtual void repaintOverlay() = 0;
    /// Repaint the pen-width and noise gauges (they show the foreground colour).
    virtual void repaintGauges() = 0;
    /// Refresh the frame strip's last thumbnail (creates the first one when empty).
    virtual void refreshLastThumbnail() = 0;
    /// Start or stop the paint tick (colour grab stops it; the overlay then shows the swatch).
    virtual void setPaintTimerRunning(bool running) = 0;
};

/// Turns mouse gestures on the canvas into drawing: the nine pen modes, the background
/// stroke of the right button and the colour pick of the middle one. A press begins a stroke
/// in the document, each move draws and records its part, the release ends it.
class CanvasInput {
public:
    CanvasInput(Document& document, Canvas& canvas, ToolSettings& settings, CanvasContext& context);

    /// Button is a MouseButton, shift a ShiftBits set (buttons included).
    void press(int button, int shift, int x, int y);
    /// continued is false for the first point of a stroke.
    void move(bool continued, int shift, int x, int y);
    void release(int button, int shift, int x, int y);

    InputState& state() { return m_state; }
    const InputState& state() const { return m_state; }

    /// A random colour with each channel in 5..254 (multi-colour strokes).
    int randomStrokeColor();

private:
    /// The foreground colour as a pen colour: a new random colour in multi-colour mode.
    int foregroundPenColor();
    /// The canvas pixel at (x, y); false (colour untouched) outside the canvas.
    bool canvasPixel(int x, int y, int& color) const;
    void commitShape();

    Document& m_document;
    Canvas& m_canvas;
    ToolSettings& m_settings;
    CanvasContext& m_context;
    InputState m_state;
    // A shape is committed only by the release of a left press that was accepted.
    bool m_shapePressed = false;
};

} // namespace crayonix

#pragma once

#include "engine/drawing.h"

namespace crayonix {

/// What canvas input needs from the window around it. The main window implements it.
class CanvasContext {
public:
    virtual ~CanvasContext() = default;
    /// Repaint at once what changed on the canvas view (imgMain) since it last painted.
    virtual void repaintCanvas() = 0;
    /// Repaint the overlay (pnbMain) at once.
    virtual void repaintOverlay() = 0;
    /// Repaint the pen-width and noise gauges (they show the foreground colour).
    virtual void repaintGauges() = 0;
    /// Refresh the frame strip's last thumbnail (creates the first one when empty).
    virtual void refreshLastThumbnail() = 0;
    /// Start or stop tmrPaint (colour grab stops it; the overlay then shows the swatch).
    virtual void setPaintTimerRunning(bool running) = 0;
};

/// Turns mouse gestures on the canvas into drawing operations (the nine pen modes).
class CanvasInput {
public:
    CanvasInput(Drawing& drawing, CanvasContext& context);

    /// Button is a MouseButton, shift a ShiftBits set (buttons included).
    void imgMainMouseDown(int button, int shift, int x, int y);
    /// hasSender false marks the first point of a stroke.
    void imgMainMouseMove(bool hasSender, int shift, int x, int y);
    void imgMainMouseUp(int button, int shift, int x, int y);

    /// A random colour with each channel in 5..254 (multi-colour strokes).
    int randomStrokeColor();

private:
    /// The foreground colour as a pen colour: a new random colour in multi-colour mode.
    int foregroundPenColor();
    /// The canvas pixel at (x, y); false (colour untouched) outside the canvas.
    bool canvasPixel(int x, int y, int& color) const;
    void commitShape();

    Drawing& m_drawing;
    Symmetry& m_draw;
    EditorState& m_state;
    CanvasContext& m_context;
    // A shape is committed only by the release of a left press that was accepted.
    bool m_shapePressed = false;
};

} // namespace crayonix

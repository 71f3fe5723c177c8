/*
 * Draws on the canvas from press, move and release events, according to the pen mode. A left or
 * right press opens a stroke in the document, fixes its start and sends its first point through
 * move. Freehand pens, stamps and fills are drawn there through the canvas's symmetry, while
 * shapes wait for the release, which builds them from the start and last points. During a colour
 * grab, moves only sample the pixel under the pointer and the release picks the colour.
 */
#include "tools/canvas_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/rounding.h"
#include "tools/shape_outline.h"

namespace crayonix {

namespace {

// Ordinals outside 0..7 give no bit, so they leave the held buttons alone and the shift stays in
// range. Button 2 gives 4.
uint8_t buttonBit(int button) {
    return button >= 0 && button < 8 ? static_cast<uint8_t>(1u << button) : 0;
}

} // namespace

int pressureWidth(int width, double pressure) {
    // clamp would let a NaN through, so a pressure that isn't finite counts as full. Width 10 at
    // 0.5 gives 6.25, drawn as 6.
    const double p = std::clamp(std::isfinite(pressure) ? pressure : 1.0, 0.0, 1.0);
    return std::max(1, roundHalfEven(width * (0.25 + 0.75 * p)));
}

CanvasInput::CanvasInput(Document& document, Canvas& canvas, ToolSettings& settings,
                         CanvasContext& context)
    : m_document(document), m_canvas(canvas), m_settings(settings), m_context(context) {}

int CanvasInput::randomStrokeColor() {
    return randomPenColor(m_canvas.random());
}

// A negative foreground stands for multi-colour mode. Each call then takes a new colour from the
// canvas's random generator, so two calls in one stroke differ.
int CanvasInput::foregroundPenColor() {
    return m_settings.foreground < 0 ? randomStrokeColor() : m_settings.foreground;
}

bool CanvasInput::canvasPixel(int x, int y, int& color) const {
    if (!m_canvas.raster().contains(x, y)) return false;
    color = fromRgb(m_canvas.image().pixel(x, y));
    return true;
}

void CanvasInput::press(int button, int shift, int x, int y) {
    m_state.buttons |= buttonBit(button);
    if (m_state.grabbing || m_state.ignoreMouse) return;

    m_document.beginStroke();
    m_state.startX = x;
    m_state.startY = y;
    // Kept for the whole gesture: moves may change the pen to other random colours, and a shape is
    // committed in this one.
    m_state.strokeColor = foregroundPenColor();
    if (button == ButtonLeft) m_shapePressed = true;

    if (button == ButtonLeft || button == ButtonRight) {
        // The pressed button counts as held for the first point.
        move(false, shift | (button == ButtonLeft ? ShiftLeftButton : ShiftRightButton), x, y);
    } else if (button == ButtonMiddle) {
        // Colour pick; a pick off the canvas leaves the colour as it was.
        int color = 0;
        if (canvasPixel(x, y, color)) m_settings.foreground = color;
        m_context.repaintGauges();
    }
}

void CanvasInput::move(bool continued, int shift, int x, int y) {
    if (m_state.ignoreMouse) return;
    if (m_state.grabbing) {
        // Off the canvas the result is ignored on purpose, so the last colour sampled stays.
        canvasPixel(x, y, m_state.grabbedColor);
        m_context.repaintOverlay();
        return;
    }

    // With neither button held, only the last point is updated below, so it follows the hovering
    // pointer.
    if (shift & (ShiftLeftButton | ShiftRightButton)) {
        m_document.markModified();
        CanvasState& pen = m_canvas.pen();
        Symmetry& draw = m_canvas.symmetry();
        if (shift & ShiftRightButton) {
            // Background stroke: the faster the movement, the broader the band.
            const long long dist = std::llabs(static_cast<long long>(x) - m_state.lastX) +
                                   std::llabs(static_cast<long long>(y) - m_state.lastY);
            pen.penColor = m_settings.background;
            // Moving from (10, 10) to (13, 18) covers 3 + 8 = 11, so the band is 11 wide. A
            // pointer that stays put still gets 3.
            pen.penWidth = static_cast<int>(std::clamp<long long>(dist, 3, 150));
            draw.line(m_state.lastX, m_state.lastY, x, y, false);
            m_context.repaintCanvas();
        } else {
            pen.penColor = foregroundPenColor();
            pen.penWidth = m_settings.roundedPenWidth();
            // Pressure thins the freehand pens only: shapes and stamps keep the chosen size.
            const PenMode mode = m_settings.penMode;
            if (m_state.pressure < 1.0 &&
                (mode == PenMode::Normal || mode == PenMode::Clock || mode == PenMode::Corner))
                pen.penWidth = pressureWidth(pen.penWidth, m_state.pressure);
            const bool noise = continued;
            bool drawn = true;
            switch (m_settings.penMode) {
            case PenMode::Normal:
                // The first point has no segment behind it, so a line one pixel down leaves a dot.
                if (continued)
                    draw.line(m_state.lastX, m_state.lastY, x, y, true);
                else
                    draw.line(x, y, x, static_cast<double>(y) + 1, false);
                break;
            // The clock and corner pens jitter from their very first line.
            case PenMode::Clock:
                draw.line(m_state.startX, m_state.startY, x, y, true);
                break;
            case PenMode::Corner:
                // Joins the two other corners of the box between start and pointer: from (10, 10)
                // to (40, 30), the line runs from (10, 30) to (40, 10).
                draw.line(m_state.startX, y, x, m_state.startY, true);
                break;
            case PenMode::Stamp: {
                int index = m_settings.stampIndex;
                // The random stamp stays in the chosen one's group of four: index 6 has base 4,
                // giving 4 to 7.
                if (m_settings.stampMultiColor)
                    index = (m_settings.stampIndex / 4) * 4 + m_canvas.random().bounded(4);
                draw.stamp(x, y, index, noise);
                break;
            }
            case PenMode::Paint:
                // One fill per press: dragging on neither fills again nor repaints.
                if (continued)
                    drawn = false;
                else
                    draw.fill(x, y);
                break;
            case PenMode::Line:
            case PenMode::Rectangle:
            case PenMode::Ellipse:
            case PenMode::Triangle:
                // Shapes are only previewed while dragged.
                drawn = false;
                m_context.repaintOverlay();
                break;
            default:
                drawn = false;
                break;
            }
            if (drawn) m_context.repaintCanvas();
        }
    }

    // Updated only after drawing, because the segments above start from the previous point.
    m_state.lastX = x;
    m_state.lastY = y;
}

void CanvasInput::commitShape() {
    InputState& s = m_state;
    const PenMode mode = m_settings.penMode;
    // Shift is read from the last key event, as release ignores its own shift argument.
    if (s.shiftHeld()) constrainShape(mode, s.startX, s.startY, s.lastX, s.lastY);
    const ShapeOutline shape = shapeOutline(mode, s.startX, s.startY, s.lastX, s.lastY);
    Symmetry& draw = m_canvas.symmetry();
    if (shape.ellipse) {
        const Segment& b = shape.box;
        draw.ellipse(double(b.x1), double(b.y1), double(b.x2), double(b.y2));
    }
    for (int i = 0; i < shape.edgeCount; ++i) {
        const Segment& e = shape.edges[size_t(i)];
        draw.line(double(e.x1), double(e.y1), double(e.x2), double(e.y2), false);
    }
    m_context.repaintCanvas();
}

void CanvasInput::release(int button, int /*shift*/, int x, int y) {
    m_state.buttons &= static_cast<uint8_t>(~buttonBit(button));
    // A release whose press was dropped (the double click that opened a picture) must not
    // commit a shape from stale start and end points.
    const bool pressed = button == ButtonLeft && m_shapePressed && !m_state.ignoreMouse;
    if (button == ButtonLeft) m_shapePressed = false;

    // The release of any button ends the grab, but only left and right pick a colour, and only on
    // the canvas.
    if (m_state.grabbing) {
        m_state.grabbing = false;
        m_context.setPaintTimerRunning(true);
        m_context.repaintOverlay();
        int color = 0;
        if (button == ButtonLeft && canvasPixel(x, y, color)) m_settings.foreground = color;
        if (button == ButtonRight && canvasPixel(x, y, color)) m_settings.background = color;
        m_context.repaintGauges();
    } else if (pressed) {
        m_canvas.pen().penColor = m_state.strokeColor;
        if (isShapeMode(m_settings.penMode)) commitShape();
    }

    m_context.refreshLastThumbnail();
    m_document.endStroke();
}

} // namespace crayonix

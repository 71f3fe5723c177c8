#include "tools/canvas_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/rounding.h"
#include "tools/shape_outline.h"

namespace crayonix {

namespace {

uint8_t buttonBit(int button) {
    return button >= 0 && button < 8 ? static_cast<uint8_t>(1u << button) : 0;
}

} // namespace

CanvasInput::CanvasInput(Drawing& drawing, CanvasContext& context)
    : m_drawing(drawing), m_draw(drawing.symmetry()), m_state(drawing.state()), m_context(context) {
}

int CanvasInput::randomStrokeColor() {
    return randomPenColor(m_drawing.random());
}

int CanvasInput::foregroundPenColor() {
    return m_state.ColorF < 0 ? randomStrokeColor() : m_state.ColorF;
}

bool CanvasInput::canvasPixel(int x, int y, int& color) const {
    if (!m_drawing.raster().InImage_(x, y)) return false;
    color = fromRgb(m_drawing.image().pixel(x, y));
    return true;
}

void CanvasInput::imgMainMouseDown(int button, int shift, int x, int y) {
    m_state.FButtons |= buttonBit(button);
    if (m_state.FGrabbing || m_state.FIgnoreMouse) return;

    m_drawing.FixUndo();
    m_state.FScript.append("Break");
    m_state.FStartX = x;
    m_state.FStartY = y;
    m_state.FStrokeColor = foregroundPenColor();
    if (button == ButtonLeft) m_shapePressed = true;

    if (button == ButtonLeft || button == ButtonRight) {
        // The pressed button counts as held for the first point.
        imgMainMouseMove(false, shift | (button == ButtonLeft ? ShiftLeftButton : ShiftRightButton),
                         x, y);
    } else if (button == ButtonMiddle) {
        // Colour pick; a pick off the canvas leaves the colour as it was.
        int color = 0;
        if (canvasPixel(x, y, color)) m_state.ColorF = color;
        m_context.repaintGauges();
    }
}

void CanvasInput::imgMainMouseMove(bool hasSender, int shift, int x, int y) {
    if (m_state.FIgnoreMouse) return;
    if (m_state.FGrabbing) {
        canvasPixel(x, y, m_state.FGrabbedColor);
        m_context.repaintOverlay();
        return;
    }

    if (shift & (ShiftLeftButton | ShiftRightButton)) {
        m_state.FModified = true;
        if (shift & ShiftRightButton) {
            // Background stroke: the faster the movement, the broader the band.
            const long long dist = std::llabs(static_cast<long long>(x) - m_state.FLastX) +
                                   std::llabs(static_cast<long long>(y) - m_state.FLastY);
            m_draw.setPenColor(m_state.ColorB);
            m_draw.setPenWidth(static_cast<int>(std::clamp<long long>(dist, 3, 150)));
            m_draw.Line(m_state.FLastX, m_state.FLastY, x, y, false);
            m_context.repaintCanvas();
        } else {
            m_draw.setPenColor(foregroundPenColor());
            m_draw.setPenWidth(RoundHalfEven(m_state.FPenWidth));
            const bool noise = hasSender;
            bool drawn = true;
            switch (m_state.FPenMode) {
            case PenMode::Normal:
                if (hasSender)
                    m_draw.Line(m_state.FLastX, m_state.FLastY, x, y, true);
                else
                    m_draw.Line(x, y, x, static_cast<double>(y) + 1, false);
                break;
            // The clock and corner pens jitter from their very first line.
            case PenMode::Clock:
                m_draw.Line(m_state.FStartX, m_state.FStartY, x, y, true);
                break;
            case PenMode::Corner:
                m_draw.Line(m_state.FStartX, y, x, m_state.FStartY, true);
                break;
            case PenMode::Stamp: {
                int index = m_state.FStampIndex;
                if (m_state.FStampMultiColor)
                    index = (m_state.FStampIndex / 4) * 4 + m_drawing.random().R(4);
                m_draw.Stamp(x, y, index, noise);
                break;
            }
            case PenMode::Paint:
                if (hasSender)
                    drawn = false;
                else
                    m_draw.Fill(x, y);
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

    m_state.FLastX = x;
    m_state.FLastY = y;
}

void CanvasInput::commitShape() {
    EditorState& s = m_state;
    if (s.FShift & ShiftKey) constrainShape(s.FPenMode, s.FStartX, s.FStartY, s.FLastX, s.FLastY);
    const ShapeOutline shape = shapeOutline(s.FPenMode, s.FStartX, s.FStartY, s.FLastX, s.FLastY);
    if (shape.ellipse) {
        const Segment& b = shape.box;
        m_draw.Ellipse(double(b.x1), double(b.y1), double(b.x2), double(b.y2));
    }
    for (int i = 0; i < shape.edgeCount; ++i) {
        const Segment& e = shape.edges[size_t(i)];
        m_draw.Line(double(e.x1), double(e.y1), double(e.x2), double(e.y2), false);
    }
    m_context.repaintCanvas();
}

void CanvasInput::imgMainMouseUp(int button, int /*shift*/, int x, int y) {
    m_state.FButtons &= static_cast<uint8_t>(~buttonBit(button));
    // A release whose press was dropped (the double click that opened a picture) must not
    // commit a shape from stale start and end points.
    const bool pressed = button == ButtonLeft && m_shapePressed && !m_state.FIgnoreMouse;
    if (button == ButtonLeft) m_shapePressed = false;

    if (m_state.FGrabbing) {
        m_state.FGrabbing = false;
        m_context.setPaintTimerRunning(true);
        m_context.repaintOverlay();
        int color = 0;
        if (button == ButtonLeft && canvasPixel(x, y, color)) m_state.ColorF = color;
        if (button == ButtonRight && canvasPixel(x, y, color)) m_state.ColorB = color;
        m_context.repaintGauges();
    } else if (pressed) {
        m_draw.setPenColor(m_state.FStrokeColor);
        if (isShapeMode(m_state.FPenMode)) commitShape();
    }

    m_context.refreshLastThumbnail();
}

} // namespace crayonix

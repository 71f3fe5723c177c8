#include "tools/canvas_input.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/rounding.h"

namespace crayonix {

namespace {

constexpr int ModeNormal = 0, ModeClock = 1, ModeCorner = 2, ModeStamp = 3, ModePaint = 4,
              ModeLine = 5, ModeRect = 6, ModeEllipse = 7, ModeTriangle = 8;

bool isShapeMode(int mode) {
    return mode >= ModeLine && mode <= ModeTriangle;
}

uint8_t buttonBit(int button) {
    return button >= 0 && button < 8 ? static_cast<uint8_t>(1u << button) : 0;
}

} // namespace

void ConstrainShape(int penMode, int startX, int startY, int& x, int& y) {
    switch (penMode) {
    case ModeLine:
        // Horizontal when the drag is wider than high, vertical otherwise (ties too).
        if (std::abs(static_cast<long long>(startX) - x) >
            std::abs(static_cast<long long>(startY) - y))
            y = startY;
        else
            x = startX;
        break;
    case ModeRect:
    case ModeEllipse: {
        // A square box on the side of the start row the pointer is on (above on a tie).
        const long long d = std::abs(static_cast<long long>(startX) - x);
        const long long ny = startY < y ? startY + d : startY - d;
        y = static_cast<int>(std::clamp<long long>(ny, INT32_MIN, INT32_MAX));
        break;
    }
    case ModeTriangle:
        // Converges to the half base of an equilateral triangle, base to the right.
        for (int i = 0; i < 10; ++i) {
            const long double dx = static_cast<long double>(startX) - x;
            const long double dy = static_cast<long double>(startY) - y;
            x = RoundHalfEven(static_cast<long double>(startX) +
                              RoundHalfEven(0.5L * std::sqrt(dx * dx + dy * dy)));
        }
        break;
    default:
        break;
    }
}

CanvasInput::CanvasInput(Drawing& drawing, CanvasContext& context)
    : m_drawing(drawing), m_state(drawing.state()), m_context(context) {}

int CanvasInput::randomStrokeColor() {
    return randomPenColor(m_drawing.random());
}

int CanvasInput::foregroundPenColor() {
    return m_state.ColorF < 0 ? randomStrokeColor() : m_state.ColorF;
}

bool CanvasInput::canvasPixel(int x, int y, int& color) const {
    if (!m_drawing.InImage_(x, y)) return false;
    color = fromRgb(m_drawing.image().pixel(x, y));
    return true;
}

void CanvasInput::MouseDown(int button, int shift, int x, int y) {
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
        MouseMove(false, shift | (button == ButtonLeft ? ShiftLeftButton : ShiftRightButton), x, y);
    } else if (button == ButtonMiddle) {
        // Colour pick; a pick off the canvas leaves the colour as it was.
        int color = 0;
        if (canvasPixel(x, y, color)) m_state.ColorF = color;
        m_context.repaintGauges();
    }
}

void CanvasInput::MouseMove(bool hasSender, int shift, int x, int y) {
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
            m_drawing.setPenColor(m_state.ColorB);
            m_drawing.setPenWidth(static_cast<int>(std::clamp<long long>(dist, 3, 150)));
            m_drawing.Line(m_state.FLastX, m_state.FLastY, x, y, false);
            m_context.repaintCanvas();
        } else {
            m_drawing.setPenColor(foregroundPenColor());
            m_drawing.setPenWidth(RoundHalfEven(m_state.FPenWidth));
            const bool noise = hasSender;
            bool drawn = true;
            switch (m_state.FPenMode) {
            case ModeNormal:
                if (hasSender)
                    m_drawing.Line(m_state.FLastX, m_state.FLastY, x, y, true);
                else
                    m_drawing.Line(x, y, x, static_cast<double>(y) + 1, false);
                break;
            // The clock and corner pens jitter from their very first line.
            case ModeClock:
                m_drawing.Line(m_state.FStartX, m_state.FStartY, x, y, true);
                break;
            case ModeCorner:
                m_drawing.Line(m_state.FStartX, y, x, m_state.FStartY, true);
                break;
            case ModeStamp: {
                int index = m_state.FStampIndex;
                if (m_state.FStampMultiColor)
                    index = (m_state.FStampIndex / 4) * 4 + m_drawing.random().R(4);
                m_drawing.Stamp(x, y, index, noise);
                break;
            }
            case ModePaint:
                if (hasSender)
                    drawn = false;
                else
                    m_drawing.Fill(x, y);
                break;
            case ModeLine:
            case ModeRect:
            case ModeEllipse:
            case ModeTriangle:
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
    if (s.FShift & ShiftKey) ConstrainShape(s.FPenMode, s.FStartX, s.FStartY, s.FLastX, s.FLastY);
    const int sx = s.FStartX, sy = s.FStartY, lx = s.FLastX, ly = s.FLastY;
    switch (s.FPenMode) {
    case ModeLine:
        m_drawing.Line(sx, sy, lx, ly, false);
        break;
    case ModeRect:
        m_drawing.Line(sx, sy, sx, ly, false);
        m_drawing.Line(sx, sy, lx, sy, false);
        m_drawing.Line(lx, sy, lx, ly, false);
        m_drawing.Line(sx, ly, lx, ly, false);
        break;
    case ModeEllipse:
        m_drawing.Ellipse(sx, sy, lx, ly);
        break;
    case ModeTriangle: {
        const double l = 2.0 * sx - lx;
        m_drawing.Line(l, ly, lx, ly, false);
        m_drawing.Line(sx, sy, lx, ly, false);
        m_drawing.Line(sx, sy, l, ly, false);
        break;
    }
    default:
        return;
    }
    m_context.repaintCanvas();
}

void CanvasInput::MouseUp(int button, int /*shift*/, int x, int y) {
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
        m_drawing.setPenColor(m_state.FStrokeColor);
        if (isShapeMode(m_state.FPenMode)) commitShape();
    }

    m_context.refreshLastThumbnail();
}

} // namespace crayonix

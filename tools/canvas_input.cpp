#include "tools/canvas_input.h"

namespace crayonix {

// TODO(canvas input): placeholders until canvas input lands.
void ConstrainShape(int, int, int, int&, int&) {}

CanvasInput::CanvasInput(Drawing& drawing, CanvasContext& context)
    : m_drawing(drawing), m_state(drawing.state()), m_context(context) {}

void CanvasInput::MouseDown(int, int, int, int) {}
void CanvasInput::MouseMove(bool, int, int, int) {}
void CanvasInput::MouseUp(int, int, int, int) {}

int CanvasInput::randomStrokeColor() {
    RandomSource& r = m_drawing.random();
    const int red = 5 + r.R(250), green = 5 + r.R(250), blue = 5 + r.R(250);
    return makeColor(red, green, blue);
}

} // namespace crayonix

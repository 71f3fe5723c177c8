/*
 * Records which pen and brush settings the tracked lines have set, so applying them to another
 * state overwrites just those.
 */
#include "engine/replay_mark.h"

#include "engine/command.h"

namespace crayonix {

void ReplayMark::track(int kind, const CanvasState& after) {
    switch (kind) {
    case KindLine:
    case KindEllipse:
        penSet = true;
        canvas.penColor = after.penColor;
        canvas.penWidth = after.penWidth;
        break;
    case KindFill:
        brushSet = true;
        canvas.brushColor = after.brushColor;
        break;
    default:
        break;
    }
}

// After a lone Fill line only brushColor is replaced; the pen colour and width stay the caller's.
void ReplayMark::applyTo(CanvasState& state) const {
    if (penSet) {
        state.penColor = canvas.penColor;
        state.penWidth = canvas.penWidth;
    }
    if (brushSet) state.brushColor = canvas.brushColor;
}

} // namespace crayonix

/*
 * Turns parsed commands into raster calls. The range overload feeds lines in order to the
 * single-command one, which leaves colours and pen width in the caller's state for later lines.
 */
#include "engine/line_renderer.h"

#include <algorithm>
#include <cstdint>

namespace crayonix {

int LineRenderer::render(const Command& c, CanvasState& state) {
    switch (c.kind) {
    case KindLine:
        state.penColor = c.color;
        state.penWidth = c.width;
        m_raster.drawLine(c.x, c.y, c.x2, c.y2, state.pen());
        break;
    case KindStamp:
        // Takes nothing from state and changes nothing in it.
        m_raster.drawStamp(c.x, c.y, c.index, c.halfSize);
        break;
    case KindFill:
        state.brushColor = c.color;
        m_raster.fill(c.x, c.y, state.brushColor);
        break;
    case KindEllipse:
        state.penColor = c.color;
        state.penWidth = c.width;
        m_raster.drawEllipse(c.x, c.y, c.rx, c.ry, c.angle, state.pen());
        break;
    default:
        break;
    }
    return c.kind;
}

void LineRenderer::render(const Script& script, int from, int to, CanvasState& state) {
    from = std::max(from, 0);
    to = std::min(to, script.count());
    if (from >= to) return;
    // Lives until the loop ends, so one batch spans the whole range.
    Raster::Batch batch(m_raster);
    for (int i = from; i < to; ++i) render(script.line(i), state);
}

int renderedEnd(int count, int hidden) {
    // With count 10, hidden 3 gives 8, hidden 0 gives 10 (not 11) and hidden 11 gives 0. Count
    // must not be negative, or the clamp's bounds cross.
    return int(std::clamp<int64_t>(int64_t(count) - hidden + 1, 0, count));
}

void renderLines(const Script& script, int from, int to, QImage& image, CanvasState& state,
                 StampCache& stamps) {
    Raster raster(image, stamps);
    LineRenderer(raster).render(script, from, to, state);
}

} // namespace crayonix

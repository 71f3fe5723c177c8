#include "engine/replay.h"

#include <algorithm>
#include <cstdint>

#include "engine/rounding.h"
#include "engine/script.h"

namespace crayonix {

// ---- Rendering lines -----------------------------------------------------------

int LineRenderer::render(const Command& c, CanvasState& state) {
    switch (c.kind) {
    case KindLine:
        state.penColor = c.color;
        state.penWidth = c.width;
        m_raster.Line_(c.x, c.y, c.x2, c.y2, state.pen(), false);
        break;
    case KindStamp:
        m_raster.Stamp_(c.x, c.y, c.index, c.halfSize, false);
        break;
    case KindFill:
        state.brushColor = c.color;
        m_raster.Fill_(c.x, c.y, state.brushColor, false);
        break;
    case KindEllipse:
        state.penColor = c.color;
        state.penWidth = c.width;
        m_raster.Ellipse_(c.x, c.y, c.rx, c.ry, c.angle, state.pen(), false);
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
    Raster::Batch batch(m_raster);
    for (int i = from; i < to; ++i) render(script.line(i), state);
}

void renderLines(const Script& script, int from, int to, QImage& image, CanvasState& state,
                 StampCache& stamps) {
    LineRenderer(image, stamps).render(script, from, to, state);
}

// ---- Replay ------------------------------------------------------------------------

Replay::Replay(EditorState& state, QImage& image, StampCache& stamps, CanvasState& canvas,
               ReplayHost& host)
    : m_state(state), m_image(image), m_canvas(canvas), m_host(host), m_renderer(image, stamps) {}

void Replay::Draw(int N, bool rebuild) {
    const Script& script = m_state.FScript;
    if (rebuild) m_host.removeAllThumbnails();
    m_host.lockCanvases();
    m_host.hideViews();
    m_canvas.brushColor = White;
    m_image.fill(toRgb(White));
    m_renderer.raster().touch(m_image.rect());
    // Lines 0 .. Count - N: one more than the live lines, so the first undone line counts.
    const int64_t count = script.count();
    const int64_t last = std::min(count - 1, count - int64_t(N));
    {
        Raster& raster = m_renderer.raster();
        Raster::Batch batch(raster);
        for (int64_t i = 0; i <= last && i < script.count(); ++i) {
            const int kind = m_renderer.render(script.line(int(i)), m_canvas);
            if (kind == KindSlide && rebuild && i < count - 1) {
                raster.endBatch(); // the host reads the canvas; no painter across the call
                m_host.addThumbnail();
                raster.beginBatch();
            }
        }
    }
    m_canvas.penColor = m_state.ColorF;
    m_canvas.brushColor = White;
    m_canvas.penWidth = RoundHalfEven(m_state.FPenWidth);
    m_host.showViews();
    m_host.unlockCanvases();
}

int Replay::Draw_(int index, bool seek, bool noPause) {
    Script& script = m_state.FScript;
    if (index < 0 || index >= script.count()) return 0;
    if (!seek) m_host.setPlayPosition(index);
    const Command c = readCommand(script.line(index));
    switch (c.kind) {
    case KindBreak:
        if (!seek && !noPause) {
            m_host.repaintCanvas();
            m_host.Delay(0.2);
        }
        break;
    case KindSlide:
        if (!seek && !noPause) {
            ++m_state.FPlayIndex;
            m_host.hideViews();
            {
                Raster::Batch batch(m_renderer.raster()); // the seek steps call no host
                while (m_state.FPlayIndex >= 0 && m_state.FPlayIndex < script.count())
                    if (Draw_(m_state.FPlayIndex, true, false) == KindSlide) break;
            }
            m_host.showViews();
            m_host.repaintCanvas();
            m_host.Delay(0.4);
            if (m_state.FPlayIndex < script.count())
                m_state.FPlayIndex = std::max(0, m_state.FPlayIndex - 2);
        }
        break;
    default:
        m_renderer.render(c, m_canvas);
        break;
    }
    ++m_state.FPlayIndex;
    return c.kind;
}

} // namespace crayonix

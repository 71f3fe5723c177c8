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

namespace {
// Below this many lines a render goes on rather than jumping to a snapshot.
constexpr int MinJump = 64;
// A render that ends this far past the last snapshot leaves one where it ends.
constexpr int EndGap = 256;
// At most about this many snapshots on the way through the whole script: each costs a
// compression of the picture, and opening a long drawing pays for them all.
constexpr int GridPoints = 128;

// The lines between snapshots on the way: the interval, doubled until the script has no
// more than GridPoints of them (so the points of longer and shorter scripts coincide).
int gridStep(int lines) {
    int step = Checkpoints::Interval;
    while (lines / step > GridPoints && step < (1 << 29)) step *= 2;
    return step;
}
} // namespace

void Replay::sync() {
    if (m_checkpoints.setCanvasSize(m_image.size())) m_thumbnails.clear();
    const int from = m_state.FScript.takeChangedFrom();
    if (from == Script::NoChange) return;
    m_checkpoints.invalidateFrom(from);
    // A Slide line stays found while it is unchanged; its thumbnail also shows the lines
    // before it.
    m_slides.erase(std::lower_bound(m_slides.begin(), m_slides.end(), from), m_slides.end());
    while (!m_thumbnails.empty() && m_thumbnails.back().line >= from) m_thumbnails.pop_back();
    m_scanned = std::min(m_scanned, from);
}

void Replay::scanSlides(int to) {
    const Script& script = m_state.FScript;
    to = std::min(to, script.count());
    for (; m_scanned < to; ++m_scanned)
        if (commandKind(script.line(m_scanned)) == KindSlide) m_slides.push_back(m_scanned);
}

void Replay::snapshot(int k, const ReplayMark& mark) {
    Raster& raster = m_renderer.raster();
    raster.endBatch(); // the picture is read whole; no painter across it
    m_checkpoints.store(k, m_image, mark, m_state.FScript.count());
    raster.beginBatch();
}

int Replay::advance(int at, int to, ReplayMark& mark, bool markKnown) {
    const Script& script = m_state.FScript;
    to = std::min(to, script.count());
    const int k = m_checkpoints.nearest(to);
    if (at < 0 || at > to || k >= at + MinJump) {
        Raster& raster = m_renderer.raster();
        raster.endBatch();
        m_checkpoints.restore(k, m_image, m_canvas, mark);
        raster.touch(m_image.rect()); // the whole picture came from the snapshot
        raster.beginBatch();
        at = k;
        markKnown = true;
    }
    const int step = gridStep(script.count());
    for (; at < to; ++at) {
        if (markKnown && at % step == 0 && at > 0 && !m_checkpoints.has(at)) snapshot(at, mark);
        const int kind = m_renderer.render(script.line(at), m_canvas);
        mark.track(kind, m_canvas);
        // A Slide draws nothing: the picture before it is the frame a thumbnail shows.
        if (kind == KindSlide && markKnown && at - m_checkpoints.nearest(at) >= step / 4)
            snapshot(at, mark);
    }
    if (markKnown && at - m_checkpoints.nearest(at) >= EndGap) snapshot(at, mark);
    return at;
}

void Replay::Draw(int N, bool rebuild) {
    const Script& script = m_state.FScript;
    sync();
    // Lines 0 .. Count - N: one more than the live lines, so the first undone line counts.
    const int64_t count = script.count();
    const int end = int(std::clamp<int64_t>(count - int64_t(N) + 1, 0, count));
    // Each Slide line before the end, the last line of all excepted, has its thumbnail.
    const int thumbnailEnd = int(std::min<int64_t>(end, count - 1));
    int wanted = 0, keep = 0;
    if (rebuild) {
        scanSlides(thumbnailEnd);
        wanted = int(std::lower_bound(m_slides.begin(), m_slides.end(), thumbnailEnd) -
                     m_slides.begin());
        // The thumbnails Draw made for unchanged lines stand unless painted over since.
        while (keep < wanted && keep < int(m_thumbnails.size()) &&
               m_thumbnails[size_t(keep)].line == m_slides[size_t(keep)] &&
               m_thumbnails[size_t(keep)].id == m_host.thumbnailId(keep) &&
               m_thumbnails[size_t(keep)].id != -1)
            ++keep;
        if (keep == 0)
            m_host.removeAllThumbnails();
        else
            m_host.removeThumbnailsFrom(keep);
        m_thumbnails.resize(size_t(keep));
    }
    m_host.lockCanvases();
    m_host.hideViews();
    m_canvas.brushColor = White;
    // The whole canvas is repainted: it is rendered again from white or from a snapshot.
    m_renderer.raster().touch(m_image.rect());
    {
        Raster& raster = m_renderer.raster();
        Raster::Batch batch(raster);
        ReplayMark mark;
        int at = -1;
        for (int t = keep; t < wanted; ++t) {
            const int slide = m_slides[size_t(t)];
            at = advance(at, slide + 1, mark, true);
            raster.endBatch(); // the host reads the canvas; no painter across the call
            m_host.addThumbnail();
            m_thumbnails.push_back({slide, m_host.thumbnailId(t)});
            raster.beginBatch();
        }
        advance(at, end, mark, true);
    }
    m_canvas.penColor = m_state.ColorF;
    m_canvas.brushColor = White;
    m_canvas.penWidth = RoundHalfEven(m_state.FPenWidth);
    m_host.showViews();
    m_host.unlockCanvases();
}

void Replay::seekTo(int index) {
    sync();
    const int count = m_state.FScript.count();
    ReplayMark mark;
    Raster::Batch batch(m_renderer.raster());
    if (index < m_state.FPlayIndex) {
        // Behind: from the white canvas, as far as the script goes.
        m_state.FPlayIndex = advance(-1, std::clamp(index, 0, count), mark, true);
    } else if (m_state.FPlayIndex < std::min(index, count)) {
        // Ahead: on from the picture playback shows, whose carried state is not known here.
        m_state.FPlayIndex = advance(m_state.FPlayIndex, index, mark, false);
    }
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

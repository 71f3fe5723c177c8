#include "engine/prefetch.h"

#include <algorithm>

#include "engine/replay_run.h"

namespace crayonix {

namespace {
// keepUp renders this many lines at most at a time, a few milliseconds' worth.
constexpr int KeepUpLines = 2 * Checkpoints::Interval;
} // namespace

void Prefetcher::prepareRender(int hidden) {
    holdAside(drawSpan(m_document.lineCount(), hidden).end);
}

void Prefetcher::prepareSeek(int from, int to) {
    const int target = std::clamp(to, 0, m_document.lineCount());
    // Just ahead of the picture shown, seek goes on from it.
    if (target < from || target >= from + MinJump) holdAside(target);
}

void Prefetcher::holdAside(int to) {
    const int k = m_checkpoints.nearestPicture(to);
    if (k == to) {
        m_checkpoints.warm(k);
        return;
    }
    // The pointer goes anywhere: nothing stored on its way.
    const ReplayMark mark = renderAside(to, false);
    m_checkpoints.hold(to, m_aside, mark);
}

void Prefetcher::keepUp() {
    const int end = drawSpan(m_document.lineCount(), m_document.undoCount()).end;
    const int k = m_checkpoints.nearest(end);
    if (end - k >= Checkpoints::Interval) renderAside(std::min(end, k + KeepUpLines), true);
}

ReplayMark Prefetcher::renderAside(int to, bool keep) {
    if (m_aside.size() != m_canvas.size()) m_aside = QImage(m_canvas.size(), QImage::Format_RGB32);
    Raster raster(m_aside, m_canvas.stamps());
    LineRenderer renderer(raster);
    CanvasState pen; // a line that draws sets what it draws with
    ReplayMark mark;
    ReplayRun r{m_document.script(), m_aside, pen, renderer, m_checkpoints};
    r.keep = keep;
    Raster::Batch batch(raster);
    r.advance(-1, to, mark, true);
    return mark;
}

} // namespace crayonix

#include "engine/replay.h"

#include <algorithm>
#include <cstdint>

#include "engine/background_work.h"
#include "engine/replay_run.h"
#include "engine/script.h"

namespace crayonix {

Replay::Replay(Document& document, Canvas& canvas, FrameList& frames, QObject* parent)
    : QObject(parent), m_document(document), m_canvas(canvas), m_frames(frames),
      m_renderer(canvas.raster()) {
    // Dropped snapshots of a long drawing take milliseconds to free.
    m_checkpoints.setFreer(
        [](std::shared_ptr<void> gone) { SerialQueue::instance().free(std::move(gone)); });
    connect(&m_document, &Document::changed, this, &Replay::documentChanged);
}

Replay::~Replay() {
    if (m_job) {
        m_job->task.cancel();
        m_job->task.wait();
    }
}

void Replay::documentChanged(const DocumentChange& change) {
    using Kind = DocumentChange::Kind;
    switch (change.kind) {
    case Kind::UndoDropped:
        invalidateFrom(change.from);
        break;
    case Kind::Undo:
        render(m_document.undoCount(), true);
        break;
    case Kind::Transform:
        invalidateFrom(0);
        if (!m_adopting) render(m_document.undoCount(), true);
        break;
    case Kind::Cleared:
    case Kind::Resized:
        cancelRender();
        m_canvas.reset(m_document.canvasSize());
        invalidateFrom(0);
        if (change.kind == Kind::Cleared) render(0, true);
        break;
    case Kind::Opened:
        cancelRender();
        m_canvas.setPicture(m_document.background());
        invalidateFrom(0);
        m_frames.truncate(0);
        break;
    case Kind::ScriptLoaded:
        invalidateFrom(0);
        render(0, true);
        break;
    case Kind::Restored:
        cancelRender();
        if (m_document.background().isNull())
            m_canvas.reset(m_document.canvasSize());
        else
            m_canvas.setPicture(m_document.background());
        invalidateFrom(0);
        render(m_document.undoCount(), true);
        break;
    case Kind::Stroke:
    case Kind::Frame:
    case Kind::Saved:
    case Kind::BackgroundDropped:
    case Kind::Modified:
        break; // appended lines make nothing stale
    }
}

void Replay::invalidateFrom(int line) {
    m_checkpoints.invalidateFrom(line);
    // A Slide line stays found while it is unchanged; its thumbnail also shows the lines
    // before it.
    m_slides.forgetFrom(line);
    m_frames.forgetFrom(line);
}

void Replay::syncSize() {
    if (m_checkpoints.setCanvasSize(m_canvas.size())) m_frames.forgetFrom(0);
}

const std::vector<int>& Replay::slides() {
    m_slides.scan(m_document.script(), m_document.lineCount());
    return m_slides.lines();
}

bool Replay::rewriting() const {
    return m_job && m_job->rewrite && m_document.script().sameLines(m_job->original);
}

void Replay::renderOverBackground(int hidden, bool rebuild) {
    // The lines were drawn over the picture and never rendered from white: replay them onto
    // it, with the frame strip made as a full render makes it.
    const Script& script = m_document.script();
    const DrawSpan span = drawSpan(script.count(), hidden);
    m_canvas.setPicture(m_document.background());
    std::vector<QImage> thumbnails;
    std::vector<int> slides;
    {
        Raster::Batch batch(m_renderer.raster());
        for (int i = 0; i < span.end; ++i) {
            const int kind = m_renderer.render(script.line(i), m_canvas.pen());
            if (kind != KindSlide || !rebuild || i >= span.thumbnailEnd) continue;
            m_renderer.raster().endBatch();
            thumbnails.push_back(FrameList::pictureOf(m_canvas.image()));
            slides.push_back(-1); // not a render from white: never kept
            m_renderer.raster().beginBatch();
        }
    }
    if (rebuild) m_frames.replace(std::move(thumbnails), slides);
    m_canvas.resetPen();
    emit canvasChanged();
}

void Replay::render(int hidden, bool rebuild) {
    // A transform under way belongs to the drawing unless its script was replaced since.
    if (rewriting()) waitRender();
    cancelRender();
    if (!m_document.background().isNull()) {
        renderOverBackground(hidden, rebuild);
        return;
    }
    const Script& script = m_document.script();
    syncSize();
    const auto [end, thumbnailEnd] = drawSpan(script.count(), hidden);
    const bool anyKept = !m_frames.isEmpty() && m_frames.slideLine(0) >= 0;
    if (rebuild && !anyKept && thumbnailEnd > m_slides.scanned() &&
        inBackground(thumbnailEnd - m_slides.scanned())) {
        // No thumbnail to keep and many lines not looked through yet (an opened drawing):
        // the worker finds the frames itself on its way from white.
        m_frames.truncate(0);
        startJob(hidden, true, 0, 0, 0, end);
        m_job->findFrames = true;
        startWorker();
        return;
    }
    int wanted = 0, keep = 0;
    if (rebuild) {
        m_slides.scan(script, thumbnailEnd);
        wanted = m_slides.countBefore(thumbnailEnd);
        // The thumbnails a render made of unchanged lines stand unless painted over since.
        while (keep < wanted && keep < m_frames.count() &&
               m_frames.slideLine(keep) == m_slides.lines()[size_t(keep)])
            ++keep;
        m_frames.truncate(keep);
    }
    // The render starts from the snapshot nearest its first stop and goes on from there.
    const int first = keep < wanted ? m_slides.lines()[size_t(keep)] + 1 : end;
    const int start = m_checkpoints.nearest(first);
    if (end - start > 0 && inBackground(end - start)) {
        startJob(hidden, rebuild, start, keep, wanted, end);
        startWorker();
        return;
    }

    m_canvas.pen().brushColor = White;
    // The whole canvas is repainted: it is rendered again from white or from a snapshot.
    m_canvas.touchAll();
    {
        Raster& raster = m_renderer.raster();
        Raster::Batch batch(raster);
        ReplayRun r{script, m_canvas.image(), m_canvas.pen(), m_renderer, m_checkpoints};
        ReplayMark mark;
        int at = -1;
        for (int t = keep; t < wanted; ++t) {
            const int slide = m_slides.lines()[size_t(t)];
            at = r.advance(at, slide + 1, mark, true);
            raster.endBatch(); // the picture is read whole; no painter across it
            m_frames.append(FrameList::pictureOf(m_canvas.image()), slide);
            raster.beginBatch();
        }
        r.advance(at, end, mark, true, true);
    }
    m_canvas.resetPen();
    emit canvasChanged();
}

void Replay::transform(Rewrite rewrite, std::string op) {
    std::vector<std::string> ops{std::move(op)};
    if (rewriting()) {
        // Both, in order, on the lines the first began from.
        rewrite = [first = std::move(m_job->rewrite), second = std::move(rewrite)](Script& s) {
            first(s);
            second(s);
        };
        ops.insert(ops.begin(), m_job->ops.begin(), m_job->ops.end());
    }
    cancelRender();
    if (!inBackground(m_document.lineCount())) {
        m_document.transform(rewrite, std::move(ops));
        return;
    }
    // Every snapshot and thumbnail goes with the old lines: the worker has the whole budget.
    m_checkpoints.clear();
    startJob(m_document.undoCount(), true, 0, 0, 0, 0);
    m_job->original = m_document.script();
    m_job->rewrite = std::move(rewrite);
    m_job->ops = std::move(ops);
    startWorker();
}

void Replay::startJob(int hidden, bool rebuild, int start, int first, int wanted, int end) {
    // The worker may keep what ours leave free of the budget, and a fifth of it at least:
    // the two are joined (and the budget kept) when it is done.
    const size_t budget = m_checkpoints.budget();
    const size_t free = budget > m_checkpoints.bytes() ? budget - m_checkpoints.bytes() : 0;
    auto job = std::make_unique<RenderJob>(m_document.script(), m_canvas.stamps().stampSource(),
                                           budget == 0 ? 0 : std::max(free, budget / 5));
    job->hidden = hidden;
    job->rebuild = rebuild;
    job->start = start;
    job->end = end;
    job->slides.assign(m_slides.lines().begin() + first, m_slides.lines().begin() + wanted);
    job->image = QImage(m_canvas.size(), QImage::Format_RGB32);
    job->pen = m_canvas.pen();
    job->pen.brushColor = White;
    m_checkpoints.restore(start, job->image, job->pen, job->mark);
    job->points.setCanvasSize(m_canvas.size());
    m_job = std::move(job);
}

void Replay::startWorker() {
    emit busyChanged(true);
    RenderJob* j = m_job.get();
    j->task = BackgroundWork::instance().run(
        this, [j](const CancelToken& cancel) { j->run(cancel); },
        [this, j] {
            if (m_job.get() == j) finishRender();
        });
}

void Replay::finishRender() {
    if (!m_job || !m_job->task.isFinished()) return;
    std::unique_ptr<RenderJob> job = std::move(m_job);
    finishJob(*job);
    // What it leaves (a million lines replaced by a transform) is freed off this thread.
    SerialQueue::instance().free(std::shared_ptr<RenderJob>(std::move(job)));
}

void Replay::waitRender() {
    // A result that came too late is rendered again, perhaps in the background too.
    while (m_job) {
        m_job->task.wait();
        finishRender();
    }
}

void Replay::cancelRender() {
    if (!m_job) return;
    std::unique_ptr<RenderJob> job = std::move(m_job);
    job->task.cancel();
    job->task.wait();
    emit busyChanged(false);
}

void Replay::finishJob(RenderJob& job) {
    const Script& rendered = job.rewrite ? job.original : job.script;
    if (!m_document.script().sameLines(rendered) || m_canvas.size() != job.image.size()) {
        // The drawing changed under the render (nothing should let it): render what it is
        // now; a rewrite of lines that are gone is dropped.
        emit busyChanged(false);
        render(job.hidden, job.rebuild);
        return;
    }
    if (job.rewrite) {
        // The rewritten lines replace the script; what was made of the old ones goes.
        m_adopting = true;
        m_document.applyTransform(std::move(job.script), std::move(job.ops));
        m_adopting = false;
    }
    if (job.findFrames) m_slides.assign(job.slides, job.thumbnailEnd);
    m_canvas.image().swap(job.image);
    m_canvas.touchAll();
    m_checkpoints.adopt(std::move(job.points), m_document.lineCount());
    // A whole new strip (a transform, an open) repaints the thumbnails there are.
    if (job.findFrames)
        m_frames.replace(std::move(job.thumbnails), job.slides);
    else
        for (size_t i = 0; i < job.thumbnails.size(); ++i)
            m_frames.append(job.thumbnails[i], job.slides[i]);
    m_canvas.resetPen(); // all the state a gesture starts from; the render's own is done with
    emit busyChanged(false);
    emit canvasChanged();
}

void Replay::playLines(int from, int to) {
    waitRender(); // playback goes on from the picture the script gives
    m_renderer.render(m_document.script(), from, to, m_canvas.pen());
}

int Replay::seek(int from, int to) {
    waitRender();
    syncSize();
    const Script& script = m_document.script();
    const int count = script.count();
    ReplayMark mark;
    Raster::Batch batch(m_renderer.raster());
    ReplayRun r{script, m_canvas.image(), m_canvas.pen(), m_renderer, m_checkpoints};
    // A seek keeps no snapshot and holds no picture: compressing one, or copying one aside
    // (half a millisecond), costs more than it saves the next seek, which lands elsewhere;
    // render keeps the ones history needs.
    r.keep = false;
    // Behind: from the white canvas, as far as the script goes.
    if (to < from) return r.advance(-1, std::clamp(to, 0, count), mark, true);
    // Ahead: on from the picture playback shows, whose carried state is not known here.
    if (from < std::min(to, count)) return r.advance(from, to, mark, false);
    return from;
}

void Replay::prepareRender(int hidden) {
    if (m_job) return; // the snapshots change when it is done
    syncSize();
    m_prefetcher.prepareRender(hidden);
}

void Replay::prepareSeek(int from, int to) {
    if (m_job) return;
    syncSize();
    m_prefetcher.prepareSeek(from, to);
}

void Replay::keepUp() {
    if (m_job) return; // it brings snapshots of its own
    syncSize();
    m_prefetcher.keepUp();
}

} // namespace crayonix

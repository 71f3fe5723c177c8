#include "engine/replay.h"

#include <algorithm>
#include <cstdint>

#include "engine/background_work.h"
#include "engine/rounding.h"
#include "engine/script.h"

namespace crayonix {

namespace {
// Below this many lines a render goes on rather than jumping to a snapshot; to one whose
// picture must be decompressed first, below ColdJump (that costs as much as several
// hundred lines of a busy drawing).
constexpr int MinJump = 64;
constexpr int ColdJump = Checkpoints::Interval / 4;
// A render that ends this far past the last snapshot leaves one where it ends.
constexpr int EndGap = 256;
// At most about this many snapshots on the way through the whole script: one every
// Interval lines up to a million lines, so a seek renders as few lines there as in a short
// drawing; each costs a compression, which a longer drawing pays for when it is opened.
constexpr int GridPoints = 512;
// A Slide line this far past the last snapshot gets one: a thumbnail press then starts
// right there, whatever the length of the script, and ends too near one to store another.
constexpr int SlideGap = EndGap;
// keepUp renders this many lines at most at a time, a few milliseconds' worth.
constexpr int KeepUpLines = 2 * Checkpoints::Interval;
// A background render looks this often whether it is still wanted.
constexpr int CancelCheck = 4096;

// The lines between snapshots on the way: the interval, doubled until the script has no
// more than GridPoints of them (so the points of longer and shorter scripts coincide).
int gridStep(int lines) {
    int step = Checkpoints::Interval;
    while (lines / step > GridPoints && step < (1 << 29)) step *= 2;
    return step;
}

// What a render leaving out hidden lines shows of a script of count lines: lines [0, end);
// each Slide line before thumbnailEnd (the last line of all excepted) has its thumbnail.
struct DrawSpan {
    int end;
    int thumbnailEnd;
};
DrawSpan drawSpan(int count, int hidden) {
    const int end = renderedEnd(count, hidden);
    return {end, std::min(end, count - 1)};
}

// Appends the Slide lines among lines [from, to) of script to slides.
void findSlides(const Script& script, int from, int to, std::vector<int>& slides) {
    for (int i = from; i < std::min(to, script.count()); ++i)
        if (commandKind(script.line(i)) == KindSlide) slides.push_back(i);
}

// One render through the script with the snapshots: the replay's own on its canvas, or a
// background render's on a picture of its own.
struct Run {
    const Script& script;
    QImage& image;
    CanvasState& canvas;
    LineRenderer& renderer;
    Checkpoints& points;
    const CancelToken* cancel = nullptr;
    bool keep = true; // takes snapshots on the way, and holds the snapshots it decompresses

    bool cancelled() const { return cancel && cancel->isCancelled(); }

    void snapshot(int k, const ReplayMark& mark, Checkpoints::Use use = Checkpoints::Use::Way) {
        if (!keep) return;
        Raster& raster = renderer.raster();
        raster.endBatch(); // the picture is read whole; no painter across it
        points.store(k, image, mark, script.count(), use);
        raster.beginBatch();
    }

    // Brings the picture from showing lines [0, at) (at < 0: unknown) to [0, to), through
    // the nearest snapshot when it saves work; snapshots on the way when mark is known.
    // Returns where it got to (short of `to` only when cancelled). A last one ends at the
    // picture shown, which history comes back to: its snapshot is held as it is.
    int advance(int at, int to, ReplayMark& mark, bool markKnown, bool last = false) {
        to = std::min(to, script.count());
        const int k = points.nearestPicture(to);
        if (at < 0 || at > to || k >= at + (points.isHot(k) ? MinJump : ColdJump)) {
            Raster& raster = renderer.raster();
            raster.endBatch();
            points.restore(k, image, canvas, mark, keep);
            raster.touch(image.rect()); // the whole picture came from the snapshot
            raster.beginBatch();
            at = k;
            markKnown = true;
        }
        const int step = gridStep(script.count());
        for (; at < to; ++at) {
            if (at % CancelCheck == 0 && cancelled()) return at;
            if (markKnown && at % step == 0 && at > 0 && !points.has(at)) snapshot(at, mark);
            const int kind = renderer.render(script.line(at), canvas);
            mark.track(kind, canvas);
            // A Slide draws nothing: the picture before it is the frame a thumbnail shows.
            if (kind == KindSlide && markKnown && at - points.nearest(at) >= SlideGap)
                snapshot(at, mark, Checkpoints::Use::Frame);
        }
        if (markKnown && at - points.nearest(at) >= EndGap)
            snapshot(at, mark, last ? Checkpoints::Use::Shown : Checkpoints::Use::Way);
        return at;
    }
};
} // namespace

// A render on a worker: everything it reads or writes is its own until its task is finished.
struct Replay::Job {
    Job(const Script& lines, const StampSource& source, size_t budget)
        : script(lines), stamps(source), points(budget) {}

    Script script;   // shares the lines it renders; a change on the owner's side copies them
    Rewrite rewrite; // done to script first, when set
    std::vector<std::string> ops; // the transforms the rewrite stands for
    bool findFrames = false;      // it finds the Slide lines itself (always after a rewrite)
    Script original;              // the script before the rewrite
    int hidden = 0;
    bool rebuild = false;
    int start = 0; // the snapshot it begins from
    int end = 0;
    int thumbnailEnd = 0;    // with findFrames: where it looked for them
    std::vector<int> slides; // the Slide lines whose thumbnails it makes
    QImage image;
    CanvasState pen;
    ReplayMark mark;
    StampCache stamps;
    Checkpoints points;
    std::vector<QImage> thumbnails;
    Task task;

    void run(const CancelToken& cancel) {
        if (rewrite) rewrite(script);
        if (rewrite || findFrames) {
            // The whole strip is made again.
            findFrames = true;
            const DrawSpan span = drawSpan(script.count(), hidden);
            end = span.end;
            thumbnailEnd = span.thumbnailEnd;
            findSlides(script, 0, thumbnailEnd, slides);
        }
        Raster raster(image, stamps);
        LineRenderer renderer(raster);
        Run r{script, image, pen, renderer, points, &cancel};
        {
            Raster::Batch batch(raster);
            int at = start;
            for (const int slide : slides) {
                at = r.advance(at, slide + 1, mark, true);
                if (r.cancelled()) break;
                raster.endBatch();
                thumbnails.push_back(FrameList::pictureOf(image));
                raster.beginBatch();
            }
            if (!r.cancelled()) r.advance(at, end, mark, true, true);
        }
        if (!r.cancelled()) points.prepareHot();
    }
};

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
    m_slides.erase(std::lower_bound(m_slides.begin(), m_slides.end(), line), m_slides.end());
    m_frames.forgetFrom(line);
    m_scanned = std::min(m_scanned, line);
}

void Replay::syncSize() {
    if (m_checkpoints.setCanvasSize(m_canvas.size())) m_frames.forgetFrom(0);
}

void Replay::scanSlides(int to) {
    to = std::min(to, m_document.lineCount());
    if (to <= m_scanned) return;
    findSlides(m_document.script(), m_scanned, to, m_slides);
    m_scanned = to;
}

const std::vector<int>& Replay::slides() {
    scanSlides(m_document.lineCount());
    return m_slides;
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
    if (rebuild && !anyKept && thumbnailEnd > m_scanned && inBackground(thumbnailEnd - m_scanned)) {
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
        scanSlides(thumbnailEnd);
        wanted = int(std::lower_bound(m_slides.begin(), m_slides.end(), thumbnailEnd) -
                     m_slides.begin());
        // The thumbnails a render made of unchanged lines stand unless painted over since.
        while (keep < wanted && keep < m_frames.count() &&
               m_frames.slideLine(keep) == m_slides[size_t(keep)])
            ++keep;
        m_frames.truncate(keep);
    }
    // The render starts from the snapshot nearest its first stop and goes on from there.
    const int first = keep < wanted ? m_slides[size_t(keep)] + 1 : end;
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
        Run r{script, m_canvas.image(), m_canvas.pen(), m_renderer, m_checkpoints};
        ReplayMark mark;
        int at = -1;
        for (int t = keep; t < wanted; ++t) {
            const int slide = m_slides[size_t(t)];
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
    auto job = std::make_unique<Job>(m_document.script(), m_canvas.stamps().stampSource(),
                                     budget == 0 ? 0 : std::max(free, budget / 5));
    job->hidden = hidden;
    job->rebuild = rebuild;
    job->start = start;
    job->end = end;
    job->slides.assign(m_slides.begin() + first, m_slides.begin() + wanted);
    job->image = QImage(m_canvas.size(), QImage::Format_RGB32);
    job->pen = m_canvas.pen();
    job->pen.brushColor = White;
    m_checkpoints.restore(start, job->image, job->pen, job->mark);
    job->points.setCanvasSize(m_canvas.size());
    m_job = std::move(job);
}

void Replay::startWorker() {
    emit busyChanged(true);
    Job* j = m_job.get();
    j->task = BackgroundWork::instance().run(
        this, [j](const CancelToken& cancel) { j->run(cancel); },
        [this, j] {
            if (m_job.get() == j) finishRender();
        });
}

void Replay::finishRender() {
    if (!m_job || !m_job->task.isFinished()) return;
    std::unique_ptr<Job> job = std::move(m_job);
    finishJob(*job);
    // What it leaves (a million lines replaced by a transform) is freed off this thread.
    SerialQueue::instance().free(std::shared_ptr<Job>(std::move(job)));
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
    std::unique_ptr<Job> job = std::move(m_job);
    job->task.cancel();
    job->task.wait();
    emit busyChanged(false);
}

void Replay::finishJob(Job& job) {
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
    if (job.findFrames) {
        m_slides = job.slides;
        m_scanned = std::max(job.thumbnailEnd, 0);
    }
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
    Run r{script, m_canvas.image(), m_canvas.pen(), m_renderer, m_checkpoints};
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
    holdAside(drawSpan(m_document.lineCount(), hidden).end);
}

void Replay::prepareSeek(int from, int to) {
    if (m_job) return;
    syncSize();
    const int target = std::clamp(to, 0, m_document.lineCount());
    // Just ahead of the picture shown, seek goes on from it.
    if (target < from || target >= from + MinJump) holdAside(target);
}

void Replay::holdAside(int to) {
    const int k = m_checkpoints.nearestPicture(to);
    if (k == to) {
        m_checkpoints.warm(k);
        return;
    }
    // The pointer goes anywhere: nothing stored on its way.
    const ReplayMark mark = renderAside(to, false);
    m_checkpoints.hold(to, m_aside, mark);
}

void Replay::keepUp() {
    if (m_job) return; // it brings snapshots of its own
    syncSize();
    const int end = drawSpan(m_document.lineCount(), m_document.undoCount()).end;
    const int k = m_checkpoints.nearest(end);
    if (end - k >= Checkpoints::Interval) renderAside(std::min(end, k + KeepUpLines), true);
}

ReplayMark Replay::renderAside(int to, bool keep) {
    if (m_aside.size() != m_canvas.size()) m_aside = QImage(m_canvas.size(), QImage::Format_RGB32);
    Raster raster(m_aside, m_canvas.stamps());
    LineRenderer renderer(raster);
    CanvasState pen; // a line that draws sets what it draws with
    ReplayMark mark;
    Run r{m_document.script(), m_aside, pen, renderer, m_checkpoints};
    r.keep = keep;
    Raster::Batch batch(raster);
    r.advance(-1, to, mark, true);
    return mark;
}

} // namespace crayonix

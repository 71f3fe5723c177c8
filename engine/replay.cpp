#include "engine/replay.h"

#include <algorithm>
#include <cstdint>

#include "engine/background_work.h"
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

// What Draw(N, ...) shows of a script of count lines: lines [0, end), one more than the live
// lines so the first undone line counts; each Slide line before thumbnailEnd (the last line
// of all excepted) has its thumbnail.
struct DrawSpan {
    int end;
    int thumbnailEnd;
};
DrawSpan drawSpan(int count, int N) {
    const int end = int(std::clamp<int64_t>(int64_t(count) - N + 1, 0, count));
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

// A render on a worker thread: everything it reads or writes is its own until done is set.
struct Replay::Job {
    Job(const Script& lines, const StampSource& source, size_t budget)
        : script(lines), stamps(source), points(budget) {}

    Script script;   // shares the lines it renders; a change on the owner's side copies them
    Rewrite rewrite; // done to script first, when set
    bool findFrames = false;    // it finds the Slide lines itself (always after a rewrite)
    Script original;            // the script before the rewrite
    std::function<void()> then; // after a rewrite is shown
    int N = 0;
    bool rebuild = false;
    int start = 0; // the snapshot it begins from
    int end = 0;
    int thumbnailEnd = 0;    // with findFrames: where it looked for them
    std::vector<int> slides; // the Slide lines whose thumbnails it makes
    QImage image;
    CanvasState canvas;
    ReplayMark mark;
    StampCache stamps;
    Checkpoints points;
    std::vector<QImage> thumbnails;
    Task task;

    void run(const ReplayHost& host, const CancelToken& cancel) {
        if (rewrite) rewrite(script);
        if (rewrite || findFrames) {
            // The whole strip is made again.
            findFrames = true;
            const DrawSpan span = drawSpan(script.count(), N);
            end = span.end;
            thumbnailEnd = span.thumbnailEnd;
            findSlides(script, 0, thumbnailEnd, slides);
        }
        LineRenderer renderer(image, stamps);
        Run r{script, image, canvas, renderer, points, &cancel};
        {
            Raster::Batch batch(renderer.raster());
            int at = start;
            for (const int slide : slides) {
                at = r.advance(at, slide + 1, mark, true);
                if (r.cancelled()) break;
                renderer.raster().endBatch();
                thumbnails.push_back(host.thumbnailPicture(image));
                renderer.raster().beginBatch();
            }
            if (!r.cancelled()) r.advance(at, end, mark, true, true);
        }
        if (!r.cancelled()) points.prepareHot();
    }
};

Replay::Replay(EditorState& state, QImage& image, StampCache& stamps, CanvasState& canvas,
               ReplayHost& host)
    : m_state(state), m_image(image), m_canvas(canvas), m_host(host), m_renderer(image, stamps) {
    m_checkpoints.setFreer([](std::shared_ptr<void> gone) { reap(std::move(gone)); });
}

Replay::~Replay() {
    if (m_job) {
        m_job->task.cancel();
        m_job->task.wait();
    }
}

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
    to = std::min(to, m_state.FScript.count());
    if (to <= m_scanned) return;
    findSlides(m_state.FScript, m_scanned, to, m_slides);
    m_scanned = to;
}

const std::vector<int>& Replay::slides() {
    sync();
    scanSlides(m_state.FScript.count());
    return m_slides;
}

void Replay::resetCanvasPen() {
    m_canvas.penColor = m_state.ColorF;
    m_canvas.brushColor = White;
    m_canvas.penWidth = RoundHalfEven(m_state.FPenWidth);
}

bool Replay::rewriting() const {
    return m_job && m_job->rewrite && m_state.FScript.sameLines(m_job->original);
}

void Replay::Draw(int N, bool rebuild) {
    // A transform under way belongs to the drawing unless its script was replaced since.
    if (rewriting()) waitRender();
    cancelRender();
    const Script& script = m_state.FScript;
    sync();
    const auto [end, thumbnailEnd] = drawSpan(script.count(), N);
    if (rebuild && m_thumbnails.empty() && thumbnailEnd > m_scanned &&
        m_host.renderInBackground(thumbnailEnd - m_scanned)) {
        // No thumbnail to keep and many lines not looked through yet (an opened drawing):
        // the worker finds the frames itself on its way from white.
        m_host.removeAllThumbnails();
        startJob(N, true, 0, 0, 0, end);
        m_job->findFrames = true;
        startThread();
        return;
    }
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
    // The render starts from the snapshot nearest its first stop and goes on from there.
    const int first = keep < wanted ? m_slides[size_t(keep)] + 1 : end;
    const int start = m_checkpoints.nearest(first);
    if (end - start > 0 && m_host.renderInBackground(end - start)) {
        startJob(N, rebuild, start, keep, wanted, end);
        startThread();
        return;
    }

    m_host.lockCanvases();
    m_host.hideViews();
    m_canvas.brushColor = White;
    // The whole canvas is repainted: it is rendered again from white or from a snapshot.
    m_renderer.raster().touch(m_image.rect());
    {
        Raster& raster = m_renderer.raster();
        Raster::Batch batch(raster);
        Run r{script, m_image, m_canvas, m_renderer, m_checkpoints};
        ReplayMark mark;
        int at = -1;
        for (int t = keep; t < wanted; ++t) {
            const int slide = m_slides[size_t(t)];
            at = r.advance(at, slide + 1, mark, true);
            raster.endBatch(); // the host reads the canvas; no painter across the call
            m_host.addThumbnail();
            m_thumbnails.push_back({slide, m_host.thumbnailId(t)});
            raster.beginBatch();
        }
        r.advance(at, end, mark, true, true);
    }
    resetCanvasPen();
    m_host.showViews();
    m_host.unlockCanvases();
}

void Replay::rewriteAndDraw(Rewrite rewrite, int N, std::function<void()> then) {
    if (rewriting()) {
        // Both, in order, on the lines the first began from.
        rewrite = [first = std::move(m_job->rewrite), second = std::move(rewrite)](Script& s) {
            first(s);
            second(s);
        };
        then = [first = std::move(m_job->then), second = std::move(then)] {
            if (first) first();
            if (second) second();
        };
    }
    cancelRender();
    if (!m_host.renderInBackground(m_state.FScript.count())) {
        rewrite(m_state.FScript);
        Draw(N, true);
        if (then) then();
        return;
    }
    // Every snapshot and thumbnail goes with the old lines: the worker has the whole budget.
    m_checkpoints.clear();
    startJob(N, true, 0, 0, 0, 0);
    m_job->original = m_state.FScript;
    m_job->rewrite = std::move(rewrite);
    m_job->then = std::move(then);
    startThread();
}

void Replay::startJob(int N, bool rebuild, int start, int first, int wanted, int end) {
    // The worker may keep what ours leave free of the budget, and a fifth of it at least:
    // the two are joined (and the budget kept) when it is done.
    const size_t budget = m_checkpoints.budget();
    const size_t free = budget > m_checkpoints.bytes() ? budget - m_checkpoints.bytes() : 0;
    auto job = std::make_unique<Job>(m_state.FScript, m_renderer.raster().stamps().stampSource(),
                                     budget == 0 ? 0 : std::max(free, budget / 5));
    job->N = N;
    job->rebuild = rebuild;
    job->start = start;
    job->end = end;
    job->slides.assign(m_slides.begin() + first, m_slides.begin() + wanted);
    job->image = QImage(m_image.size(), QImage::Format_RGB32);
    job->canvas = m_canvas;
    job->canvas.brushColor = White;
    m_checkpoints.restore(start, job->image, job->canvas, job->mark);
    job->points.setCanvasSize(m_image.size());
    m_job = std::move(job);
}

void Replay::startThread() {
    m_host.backgroundRenderStarted();
    Job* j = m_job.get();
    j->task = BackgroundWork::instance().run(
        this, [j, &host = m_host](const CancelToken& cancel) { j->run(host, cancel); },
        [this, j] {
            if (m_job.get() == j) finishRender();
        });
}

void Replay::finishRender() {
    if (!m_job || !m_job->task.isFinished()) return;
    std::unique_ptr<Job> job = std::move(m_job);
    finishJob(*job);
    // What it leaves (a million lines replaced by a transform) is freed off this thread.
    reap(std::shared_ptr<Job>(std::move(job)));
}

void Replay::reap(std::shared_ptr<void> leftovers) {
    SerialQueue::instance().free(std::move(leftovers));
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
    m_host.backgroundRenderFinished();
}

void Replay::finishJob(Job& job) {
    const Script& rendered = job.rewrite ? job.original : job.script;
    if (!m_state.FScript.sameLines(rendered) || m_image.size() != job.image.size()) {
        // The drawing changed under the render (nothing should let it): render what it is
        // now; a rewrite of lines that are gone is dropped.
        m_host.backgroundRenderFinished();
        Draw(job.N, job.rebuild);
        return;
    }
    m_host.lockCanvases();
    m_host.hideViews();
    if (job.rewrite) {
        // The rewritten lines replace the script; what was made of the old ones goes.
        m_state.FScript = std::move(job.script);
        sync();
    }
    if (job.findFrames) {
        m_thumbnails.clear();
        m_slides = job.slides;
        m_scanned = std::max(job.thumbnailEnd, 0);
    }
    m_image.swap(job.image);
    m_renderer.raster().touch(m_image.rect());
    m_checkpoints.adopt(std::move(job.points), m_state.FScript.count());
    // A whole new strip (a transform, an open) repaints the thumbnails there are.
    if (job.findFrames)
        m_host.replaceAllThumbnails(job.thumbnails);
    else
        for (const QImage& picture : job.thumbnails) m_host.addThumbnailPicture(picture);
    for (size_t i = 0; i < job.thumbnails.size(); ++i) {
        const int index = int(m_thumbnails.size());
        m_thumbnails.push_back({job.slides[i], m_host.thumbnailId(index)});
    }
    resetCanvasPen(); // all the state a gesture starts from; the render's own is done with
    m_host.showViews();
    m_host.unlockCanvases();
    m_host.backgroundRenderFinished();
    if (job.then) job.then();
}

void Replay::seekTo(int index) {
    waitRender();
    sync();
    const int count = m_state.FScript.count();
    ReplayMark mark;
    Raster::Batch batch(m_renderer.raster());
    Run r{m_state.FScript, m_image, m_canvas, m_renderer, m_checkpoints};
    // A seek keeps no snapshot and holds no picture: compressing one, or copying one aside
    // (half a millisecond), costs more than it saves the next seek, which lands elsewhere;
    // Draw keeps the ones history needs.
    r.keep = false;
    if (index < m_state.FPlayIndex) {
        // Behind: from the white canvas, as far as the script goes.
        m_state.FPlayIndex = r.advance(-1, std::clamp(index, 0, count), mark, true);
    } else if (m_state.FPlayIndex < std::min(index, count)) {
        // Ahead: on from the picture playback shows, whose carried state is not known here.
        m_state.FPlayIndex = r.advance(m_state.FPlayIndex, index, mark, false);
    }
}

void Replay::prepareDraw(int N) {
    if (m_job) return; // the snapshots change when it is done
    sync();
    holdAside(drawSpan(m_state.FScript.count(), N).end);
}

void Replay::prepareSeek(int index) {
    if (m_job) return;
    sync();
    const int to = std::clamp(index, 0, m_state.FScript.count());
    // Just ahead of the picture shown, seekTo goes on from it.
    if (to < m_state.FPlayIndex || to >= m_state.FPlayIndex + MinJump) holdAside(to);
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
    sync();
    const int end = drawSpan(m_state.FScript.count(), m_state.FUndoCount).end;
    const int k = m_checkpoints.nearest(end);
    if (end - k >= Checkpoints::Interval) renderAside(std::min(end, k + KeepUpLines), true);
}

ReplayMark Replay::renderAside(int to, bool keep) {
    if (m_aside.size() != m_image.size()) m_aside = QImage(m_image.size(), QImage::Format_RGB32);
    LineRenderer renderer(m_aside, m_renderer.raster().stamps());
    CanvasState canvas; // a line that draws sets what it draws with
    ReplayMark mark;
    Run r{m_state.FScript, m_aside, canvas, renderer, m_checkpoints};
    r.keep = keep;
    Raster::Batch batch(renderer.raster());
    r.advance(-1, to, mark, true);
    return mark;
}

int Replay::Draw_(int index, bool seek, bool noPause) {
    waitRender(); // playback goes on from the picture the script gives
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

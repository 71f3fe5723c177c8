#include "engine/replay_run.h"

#include <algorithm>
#include <cstring>

#include "engine/command.h"

namespace crayonix {

namespace {
// A render that ends this far past the last snapshot leaves one where it ends.
constexpr int EndGap = 256;
// At most about this many snapshots on the way through the whole script: one every
// Interval lines up to a million lines, so a seek renders as few lines there as in a short
// drawing; each costs a compression, which a longer drawing pays for when it is opened.
constexpr int GridPoints = 512;
// A Slide line this far past the last snapshot gets one: a thumbnail press then starts
// right there, whatever the length of the script, and ends too near one to store another.
constexpr int SlideGap = EndGap;
// A background render looks this often whether it is still wanted.
constexpr int CancelCheck = 4096;

// The lines between snapshots on the way: the interval, doubled until the script has no
// more than GridPoints of them (so the points of longer and shorter scripts coincide).
int gridStep(int lines) {
    int step = Checkpoints::Interval;
    while (lines / step > GridPoints && step < (1 << 29)) step *= 2;
    return step;
}
} // namespace

DrawSpan drawSpan(int count, int hidden) {
    const int end = renderedEnd(count, hidden);
    return {end, std::min(end, count - 1)};
}

void findSlides(const Script& script, int from, int to, std::vector<int>& slides) {
    for (int i = from; i < std::min(to, script.count()); ++i)
        if (commandKind(script.line(i)) == KindSlide) slides.push_back(i);
}

struct SnapshotCompressor::Item {
    int k = 0;
    ReplayMark mark;
    Checkpoints::Use use = Checkpoints::Use::Way;
    QImage copy;
    CompressedPicture picture;
    Task task; // none: compressed by the render itself
};

namespace {
// Copies waiting for the other core, at most: a few on a window-sized canvas, one on 4K.
int maxWaiting(const QImage& image) {
    constexpr qsizetype Bytes = qsizetype(24) << 20;
    return int(std::clamp<qsizetype>(Bytes / std::max<qsizetype>(image.sizeInBytes(), 1), 1, 3));
}
} // namespace

SnapshotCompressor::~SnapshotCompressor() = default; // what is under way owns its copy

int SnapshotCompressor::pending() const {
    return m_items.empty() ? 0 : m_items.back()->k;
}

void SnapshotCompressor::store(Checkpoints& points, int k, const QImage& image,
                               const ReplayMark& mark, int scriptCount, Checkpoints::Use use) {
    storeDone(points, scriptCount, false);
    if (points.budget() == 0) return; // it keeps none: nothing to compress
    auto item = std::make_shared<Item>();
    item->k = k;
    item->mark = mark;
    item->use = use;
    if (int(m_items.size()) >= maxWaiting(image)) {
        // The other core is behind: this one is compressed here rather than waited for.
        item->picture = CompressedPicture::compress(image, false);
        m_items.push_back(std::move(item));
        return;
    }
    if (!m_spare.empty()) {
        item->copy = std::move(m_spare.back());
        m_spare.pop_back();
    }
    if (item->copy.size() != image.size() || item->copy.format() != image.format())
        item->copy = QImage(image.size(), image.format());
    if (item->copy.isNull()) {
        item->picture = CompressedPicture::compress(image, false); // no memory for a copy
    } else {
        std::memcpy(item->copy.bits(), image.constBits(), size_t(image.sizeInBytes()));
        item->task = BackgroundWork::instance().run(nullptr, [item](const CancelToken&) {
            item->picture = CompressedPicture::compress(item->copy, false);
        });
    }
    m_items.push_back(std::move(item));
}

void SnapshotCompressor::flush(Checkpoints& points, int scriptCount) {
    storeDone(points, scriptCount, true);
}

void SnapshotCompressor::storeDone(Checkpoints& points, int scriptCount, bool wait) {
    while (!m_items.empty()) {
        Item& item = *m_items.front();
        if (item.task.isValid() && !item.task.isFinished()) {
            if (!wait) return;
            item.task.wait();
        }
        points.store(item.k, std::move(item.picture), item.mark, scriptCount, item.use);
        if (!item.copy.isNull() && m_spare.empty()) m_spare.push_back(std::move(item.copy));
        m_items.pop_front();
    }
}

void ReplayRun::snapshot(int k, const ReplayMark& mark, Checkpoints::Use use) {
    if (!keep) return;
    Raster& raster = renderer.raster();
    raster.endBatch(); // the picture is read whole; no painter across it
    if (aside && use != Checkpoints::Use::Shown) {
        aside->store(points, k, image, mark, script.count(), use);
    } else {
        if (aside) aside->flush(points, script.count());
        points.store(k, image, mark, script.count(), use);
    }
    raster.beginBatch();
}

int ReplayRun::nearestSnapshot(int line) const {
    const int pending = aside ? aside->pending() : 0;
    return std::max(points.nearest(line), pending <= line ? pending : 0);
}

int ReplayRun::advance(int at, int to, ReplayMark& mark, bool markKnown, bool last) {
    to = std::min(to, script.count());
    const int k = points.nearestPicture(to);
    if (at < 0 || at > to || k >= at + (points.isHeld(k) ? MinJump : ColdJump)) {
        Raster& raster = renderer.raster();
        raster.endBatch();
        if (aside) aside->flush(points, script.count());
        points.restore(k, image, canvas, mark, keep);
        raster.touch(image.rect()); // the whole picture came from the snapshot
        raster.beginBatch();
        at = k;
        markKnown = true;
    }
    const int step = gridStep(script.count());
    for (; at < to; ++at) {
        if (at % CancelCheck == 0 && cancelled()) return at;
        if (markKnown && at % step == 0 && at > 0 && !points.has(at) &&
            points.worthStoring(at, script.count(), Checkpoints::Use::Way, pending()))
            snapshot(at, mark);
        const int kind = renderer.render(script.line(at), canvas);
        mark.track(kind, canvas);
        // A Slide draws nothing: the picture before it is the frame a thumbnail shows.
        if (kind == KindSlide && markKnown && at - nearestSnapshot(at) >= SlideGap &&
            points.worthStoring(at, script.count(), Checkpoints::Use::Frame, pending()))
            snapshot(at, mark, Checkpoints::Use::Frame);
    }
    if (markKnown && at - nearestSnapshot(at) >= EndGap)
        snapshot(at, mark, last ? Checkpoints::Use::Shown : Checkpoints::Use::Way);
    return at;
}

} // namespace crayonix

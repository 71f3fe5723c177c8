#include "engine/replay_run.h"

#include <algorithm>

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

void ReplayRun::snapshot(int k, const ReplayMark& mark, Checkpoints::Use use) {
    if (!keep) return;
    Raster& raster = renderer.raster();
    raster.endBatch(); // the picture is read whole; no painter across it
    points.store(k, image, mark, script.count(), use);
    raster.beginBatch();
}

int ReplayRun::advance(int at, int to, ReplayMark& mark, bool markKnown, bool last) {
    to = std::min(to, script.count());
    const int k = points.nearestPicture(to);
    if (at < 0 || at > to || k >= at + (points.isHeld(k) ? MinJump : ColdJump)) {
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
        if (markKnown && at % step == 0 && at > 0 && !points.has(at) &&
            points.worthStoring(at, script.count()))
            snapshot(at, mark);
        const int kind = renderer.render(script.line(at), canvas);
        mark.track(kind, canvas);
        // A Slide draws nothing: the picture before it is the frame a thumbnail shows.
        if (kind == KindSlide && markKnown && at - points.nearest(at) >= SlideGap &&
            points.worthStoring(at, script.count(), Checkpoints::Use::Frame))
            snapshot(at, mark, Checkpoints::Use::Frame);
    }
    if (markKnown && at - points.nearest(at) >= EndGap)
        snapshot(at, mark, last ? Checkpoints::Use::Shown : Checkpoints::Use::Way);
    return at;
}

} // namespace crayonix

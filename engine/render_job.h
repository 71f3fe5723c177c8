#pragma once

#include <QImage>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/background_work.h"
#include "engine/checkpoints.h"
#include "engine/replay_run.h"
#include "engine/script.h"
#include "engine/stamp_cache.h"

namespace crayonix {

/// A change to every line of the script (a whole-drawing transform).
using ScriptRewrite = std::function<void(Script&)>;

/// A render on a worker: everything it reads or writes is its own until its task is
/// finished. It renders from snapshot `start` to line `end` onto a picture of its own,
/// with snapshots and the thumbnails of the Slide lines on the way.
struct RenderJob {
    RenderJob(const Script& lines, const StampSource& source, size_t budget)
        : script(lines), stamps(source), points(budget) {}

    Script script;         // shares the lines it renders; a change on the owner's side copies them
    ScriptRewrite rewrite; // done to script first, when set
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
    SnapshotCompressor compressor; // the snapshots go to the other core while it renders on
    std::vector<QImage> thumbnails;
    Task task;

    void run(const CancelToken& cancel);
};

} // namespace crayonix

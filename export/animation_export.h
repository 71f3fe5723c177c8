#pragma once

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

#include "engine/background_work.h"
#include "engine/script.h"
#include "engine/stamp_source.h"
#include "export/animation_encoder.h"
#include "export/frame_plan.h"

namespace crayonix {

/// What to write: the drawing, its canvas and the file's settings.
struct AnimationJob {
    /// A copy of the drawing, so the editor can go on while the export runs.
    Script script;
    /// The undone tail, left out.
    int undoCount = 0;
    /// The picture the drawing was made over (its size is the canvas size); null: white.
    QImage background;
    /// The canvas size when there is no background.
    QSize size{800, 600};
    AnimationFormat format = AnimationFormat::Gif;
    EncoderOptions encoder;
    /// The longest animation; 0 or less: no limit.
    double maxSeconds = DefaultMaxSeconds;
};

struct AnimationResult {
    enum Status { Written, Cancelled, Failed };
    Status status = Failed;
    /// Why it failed, or "cancelled"; empty when written.
    QString reason;
    /// Pictures handed to the encoder.
    int frames = 0;
    bool ok() const { return status == Written; }
};

/// Called on the exporting thread after each frame, with the frames done and their total.
using AnimationProgress = std::function<void(int done, int total)>;

/// Renders the job's frames one at a time and writes them to path through a save file: a
/// cancelled or failed export leaves no file behind and an older file of that name whole.
/// Uses no widgets; may run on any thread (stamps must be usable from it). Cancelling stops
/// it after the frame being made.
AnimationResult exportAnimation(const AnimationJob& job, const StampSource& stamps,
                                const QString& path, const AnimationProgress& progress = {},
                                const CancelToken& cancel = {});

} // namespace crayonix

/*
 * Turns a drawing into an animation file. The plan fixes which line counts are shown and for how
 * long; the renderer makes each picture and the encoder writes it straight into the save file.
 * Failures inside the writing callback travel out through its reason text and its false return.
 */
#include "export/animation_export.h"

#include <QCoreApplication>
#include <QSaveFile>

#include "engine/save_file.h"
#include "export/frame_renderer.h"

namespace crayonix {

AnimationResult exportAnimation(const AnimationJob& job, const StampSource& stamps,
                                const QString& path, const AnimationProgress& progress,
                                const CancelToken& cancel) {
    AnimationResult result;
    const FramePlan plan = planFrames(job.script, job.undoCount, job.maxSeconds);
    // Only the planned lines are copied, which drops the undone tail before the renderer sees the
    // script.
    Script lines;
    lines.reserve(size_t(plan.lineCount));
    for (int i = 0; i < plan.lineCount; ++i) lines.append(job.script.line(i));
    if (job.background.isNull() && (job.size.width() < 1 || job.size.height() < 1)) {
        result.reason = QCoreApplication::translate("AnimationExport", "the canvas has no size");
        return result;
    }
    FrameRenderer renderer(std::move(lines), job.size, job.background, stamps);
    if (!renderer.isValid()) {
        result.reason =
            QCoreApplication::translate("AnimationExport", "not enough memory for the canvas");
        return result;
    }

    // saveFile only reports success or failure, so this flag tells a cancel from an error
    // afterwards.
    bool cancelled = false;
    const auto write = [&](QSaveFile& file, QString& reason) {
        const std::unique_ptr<AnimationEncoder> encoder =
            makeEncoder(job.format, file, renderer.size(), job.encoder);
        const int total = int(plan.frames.size());
        for (const PlannedFrame& frame : plan.frames) {
            // Checked before each frame but not after the last, so a cancel that arrives then no
            // longer stops the file from being finished.
            if (cancel.isCancelled()) {
                cancelled = true;
                reason = QStringLiteral("cancelled");
                return false;
            }
            if (!encoder->addFrame(renderer.renderTo(frame.lines), frame.holdMs)) {
                reason = encoder->error();
                return false;
            }
            // Counted once the encoder has accepted the frame, so a failed export reports the
            // frames that went in before it.
            ++result.frames;
            if (progress) progress(result.frames, total);
        }
        if (encoder->finish()) return true;
        reason = encoder->error();
        return false;
    };
    QString reason;
    if (saveFile(path, write, reason)) {
        result.status = AnimationResult::Written;
    } else {
        result.status = cancelled ? AnimationResult::Cancelled : AnimationResult::Failed;
        result.reason = reason;
    }
    return result;
}

} // namespace crayonix

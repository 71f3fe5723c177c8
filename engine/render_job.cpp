/*
 * Replays the job's script into its own picture, pausing at the listed Slide lines for thumbnails;
 * a cancelled run returns before the snapshots are flushed and prepared.
 */
#include "engine/render_job.h"

#include "engine/frame_list.h"
#include "engine/replay_run.h"

namespace crayonix {

void RenderJob::run(const CancelToken& cancel) {
    if (rewrite) rewrite(script);
    if (rewrite || findFrames) {
        // The whole strip is made again.
        findFrames = true;
        // Measured after the rewrite, which may have changed the number of lines.
        const DrawSpan span = drawSpan(script.count(), hidden);
        end = span.end;
        thumbnailEnd = span.thumbnailEnd;
        findSlides(script, 0, thumbnailEnd, slides);
    }
    Raster raster(image, stamps);
    LineRenderer renderer(raster);
    ReplayRun r{script, image, pen, renderer, points, &cancel};
    r.aside = &compressor;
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
    if (r.cancelled()) return;
    compressor.flush(points, script.count());
    points.preparePictures();
}

} // namespace crayonix

#pragma once

#include <QObject>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas.h"
#include "engine/checkpoints.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/line_renderer.h"
#include "engine/prefetch.h"
#include "engine/render_job.h"
#include "engine/slide_index.h"

namespace crayonix {

/// Keeps the canvas the replay of the document: it follows the document's changes (undo,
/// transforms, clear, open, restore render again; a new size makes a new canvas) and renders
/// on request what history, frames and playback show. Snapshots of the replay let a render
/// start near where it ends; a prefetcher readies pictures before they are asked for.
///
/// A render of many lines runs on a worker when it is asked to: the canvas keeps the picture
/// it shows until the result is swapped in between events. The worker renders a copy of the
/// script that shares its lines (a change made here meanwhile copies them first), into a
/// picture, snapshots and thumbnails of its own; nothing it touches is touched here until it
/// is finished. While it runs the replay is busy: what would change the drawing waits.
class Replay : public QObject {
    Q_OBJECT
public:
    Replay(Document& document, Canvas& canvas, FrameList& frames, QObject* parent = nullptr);
    ~Replay() override;

    /// Renders lines 0 .. count - hidden onto white (onto the background picture while there
    /// is one) and resets the pen for the next gesture; with rebuild, remakes the frame list.
    /// Drops a background render still running.
    void render(int hidden, bool rebuild);
    /// Renders lines [from, to) over the canvas as it is, with the pen the lines before left
    /// (a playback step).
    void playLines(int from, int to);
    /// Moves the picture playback shows from lines [0, from) to lines [0, to): on from it
    /// when to lies ahead, from white when it lies behind. Returns where it got to (short of
    /// to only at the end of the script).
    int seek(int from, int to);

    /// Readies the picture render(hidden, false) will show before it is asked for (the
    /// pointer over a thumbnail): rendered aside now and held as it is. Shows nothing.
    void prepareRender(int hidden);
    /// The same for seek(from, to) (the play bar dragged there).
    void prepareSeek(int from, int to);
    /// Keeps a snapshot near the end of a script that grew by drawing, which renders nothing
    /// here: once the lines past the last snapshot are many, they are rendered aside (a few
    /// thousand at a time), so the next undo starts near the end. Shows nothing.
    void keepUp();

    using Rewrite = ScriptRewrite;
    /// Rewrites a copy of the script, gives it to the document as transform op and renders
    /// it. A long script is rewritten and rendered on a worker, and the document takes the
    /// lines when the result is shown. A second transform meanwhile is done after the first;
    /// a render waits for it; a drawing replaced meanwhile (Clear, Open) drops it.
    void transform(Rewrite rewrite, std::string op);

    /// Renders of at least this many lines run on a worker; negative: none does.
    void setBackgroundLines(int lines) { m_backgroundLines = lines; }
    /// Whether a background render is under way (its result not shown yet).
    bool isBusy() const { return m_job != nullptr; }
    /// Shows the background render's result if it is finished. A result whose script or
    /// canvas size changed meanwhile is rendered again instead.
    void finishRender();
    /// Waits for the background render (and any it had to start again) and shows its result.
    void waitRender();
    /// Drops the background render, waiting at most for the lines it renders now.
    void cancelRender();

    /// The lines of the script that are Slide commands, in order (found once, kept while
    /// they are unchanged).
    const std::vector<int>& slides();

    /// The snapshots that let a render and a seek start near where they end.
    Checkpoints& checkpoints() { return m_checkpoints; }

signals:
    /// A background render started (true) or is over (false): shown, dropped or done again.
    void busyChanged(bool busy);
    /// The canvas shows a new picture: a render is done, or a background render's result was
    /// swapped in.
    void canvasChanged();

private:
    void documentChanged(const DocumentChange& change);
    bool inBackground(int lines) const {
        return m_backgroundLines >= 0 && lines >= m_backgroundLines;
    }
    // Renders the script over the background picture, with no snapshot: only a drawing
    // brought back over an opened picture has both.
    void renderOverBackground(int hidden, bool rebuild);
    // Whether a background rewrite of the script as it is now is under way.
    bool rewriting() const;
    // Drops what changed lines and a new canvas size made stale.
    void invalidateFrom(int line);
    void syncSize();
    // Starts rendering onto a copy of the canvas on a worker: from snapshot `start` on,
    // the thumbnails of m_slides[first, wanted), to line end.
    void startJob(int hidden, bool rebuild, int start, int first, int wanted, int end);
    void startWorker();
    void finishJob(RenderJob& job);

    Document& m_document;
    Canvas& m_canvas;
    FrameList& m_frames;
    LineRenderer m_renderer;
    Checkpoints m_checkpoints;
    SlideIndex m_slides;
    Prefetcher m_prefetcher{m_document, m_canvas, m_checkpoints};
    std::unique_ptr<RenderJob> m_job; // the background render, if any
    int m_backgroundLines = -1;
    bool m_adopting = false; // the document takes the lines of a finished transform
};

} // namespace crayonix

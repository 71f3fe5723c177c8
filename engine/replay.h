#pragma once

#include <QImage>
#include <QObject>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/checkpoints.h"
#include "engine/command.h"
#include "engine/editor_state.h"
#include "engine/raster.h"
#include "engine/replay_host.h"
#include "engine/stamp_cache.h"

namespace crayonix {

/// Renders script lines onto a picture with the raster primitives, recording nothing. It
/// needs no host and no widget and shares no mutable state, so it runs on any thread: each
/// with its own picture, canvas state and stamp cache. Resuming from a copy of the picture
/// and of the canvas state taken after line k renders lines k + 1 on exactly as one pass
/// over the whole script does.
class LineRenderer {
public:
    LineRenderer(QImage& image, StampCache& stamps) : m_raster(image, stamps) {}

    /// Renders one command with the pen and brush carried in state; Break, Slide and lines
    /// that are no command draw nothing. Returns its kind.
    int render(const Command& c, CanvasState& state);
    int render(std::string_view line, CanvasState& state) {
        return render(readCommand(line), state);
    }
    /// Renders lines [from, to) of the script (clamped to its lines) under one painter.
    void render(const Script& script, int from, int to, CanvasState& state);

    /// The primitives it draws with (for batches across several lines).
    Raster& raster() { return m_raster; }

private:
    Raster m_raster;
};

/// Renders lines [from, to) of script onto image, starting from state and leaving in it what
/// the rendered lines set. Any thread; stamps must belong to the calling thread.
void renderLines(const Script& script, int from, int to, QImage& image, CanvasState& state,
                 StampCache& stamps);

/// The replay of the editor's script onto its canvas: Draw renders it afresh and resets the
/// canvas pen and brush for the next gesture; Draw_ plays one line as a step of playback
/// and leaves them as that line set them. Both tell the host what the widgets must do
/// (hide and show the views, thumbnails, the play position, pauses).
///
/// A Draw with many lines to render runs on a worker thread when the host asks for it: the
/// canvas keeps the picture it shows until the result is swapped in by finishRender on this
/// thread. The worker renders a copy of the script that shares its lines (a change made
/// here meanwhile copies them first), into a picture, snapshots and thumbnails of its own;
/// nothing it touches is touched here until it is finished.
class Replay : public QObject {
    Q_OBJECT
public:
    Replay(EditorState& state, QImage& image, StampCache& stamps, CanvasState& canvas,
           ReplayHost& host);
    ~Replay();
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    /// Renders lines 0 .. Count - N onto white; with rebuild, remakes the frame strip.
    /// Drops a background render still running.
    void Draw(int N, bool rebuild);
    /// Plays line index as one playback step; returns its kind (0 past the end). Before
    /// each pause the host repaints what changed, so the pause shows the picture so far.
    int Draw_(int index, bool seek, bool noPause);
    /// The part of the canvas both methods changed since the last call.
    QRect takeTouched() { return m_renderer.raster().takeTouched(); }
    /// Moves playback to line index as seeking steps of Draw_ would: from where it is when
    /// index lies ahead, from the white canvas when it lies behind. Stops at the end.
    void seekTo(int index);

    /// Readies the picture Draw(N, false) will show before it is asked for (the pointer
    /// over a thumbnail): rendered aside now and held as it is. Shows nothing.
    void prepareDraw(int N);
    /// The same for seekTo(index) (the play bar dragged there).
    void prepareSeek(int index);

    /// Keeps a snapshot near the end of a script that grew by drawing, which renders nothing
    /// here: once the lines past the last snapshot are many, they are rendered aside (at
    /// most a few thousand at a time), so the next undo starts near the end. Shows nothing.
    void keepUp();

    /// A change to every line of the script (a whole-drawing transform).
    using Rewrite = std::function<void(Script&)>;
    /// Rewrites the script's lines and renders with Draw(N, true); then runs `then`. With a
    /// script long enough for the background, the worker rewrites a copy and renders it, and
    /// the script takes the rewritten lines (and `then` runs) when the result is shown. A
    /// second rewrite meanwhile is done after the first; a Draw waits for it; a script
    /// replaced meanwhile (Clear, Open) drops it.
    void rewriteAndDraw(Rewrite rewrite, int N, std::function<void()> then = {});

    /// Whether a background render is under way (its result not shown yet).
    bool rendering() const { return m_job != nullptr; }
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

    /// The snapshots that let Draw and seekTo start near where they end.
    Checkpoints& checkpoints() { return m_checkpoints; }

private:
    struct Job;
    // Whether a background rewrite of the script as it is now is under way.
    bool rewriting() const;
    // Drops what the script's changes and a new canvas size made stale.
    void sync();
    // Starts rendering onto a copy of the canvas on a worker: from snapshot `start` on,
    // the thumbnails of m_slides[first, wanted), to line end.
    void startJob(int N, bool rebuild, int start, int first, int wanted, int end);
    void startThread();
    void finishJob(Job& job);
    // Finds the Slide lines before line `to`.
    void scanSlides(int to);
    // Renders lines [0, to) aside from the nearest picture and holds the result among the
    // snapshots' pictures (a snapshot's own is only decompressed).
    void holdAside(int to);
    // Renders lines [0, to) onto m_aside from the nearest picture, with snapshots on the way
    // when keep; returns the state they carry.
    ReplayMark renderAside(int to, bool keep);
    // The canvas pen and brush for the next gesture: the editor's colour and width, white.
    void resetCanvasPen();
    // Frees what is left of earlier work off this thread.
    static void reap(std::shared_ptr<void> leftovers);

    EditorState& m_state;
    QImage& m_image;
    CanvasState& m_canvas;
    ReplayHost& m_host;
    LineRenderer m_renderer;
    Checkpoints m_checkpoints;
    std::vector<int> m_slides; // the Slide lines before m_scanned
    int m_scanned = 0;
    struct MadeThumbnail {
        int line;   // its Slide line
        int64_t id; // the host's number for it
    };
    std::vector<MadeThumbnail> m_thumbnails; // the thumbnails Draw made, in order
    QImage m_aside; // keepUp's and holdAside's picture, kept (fresh memory is slow to touch)
    std::unique_ptr<Job> m_job; // the background render, if any
};

} // namespace crayonix

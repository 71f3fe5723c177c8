#pragma once

#include <QImage>

#include <string_view>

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
class Replay {
public:
    Replay(EditorState& state, QImage& image, StampCache& stamps, CanvasState& canvas,
           ReplayHost& host);

    /// Renders lines 0 .. Count - N onto white; with rebuild, remakes the frame strip.
    void Draw(int N, bool rebuild);
    /// Plays line index as one playback step; returns its kind (0 past the end). Before
    /// each pause the host repaints what changed, so the pause shows the picture so far.
    int Draw_(int index, bool seek, bool noPause);
    /// The part of the canvas both methods changed since the last call.
    QRect takeTouched() { return m_renderer.raster().takeTouched(); }

private:
    EditorState& m_state;
    QImage& m_image;
    CanvasState& m_canvas;
    ReplayHost& m_host;
    LineRenderer m_renderer;
};

} // namespace crayonix

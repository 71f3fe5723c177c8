#pragma once

#include <functional>
#include <vector>

#include "engine/canvas.h"
#include "engine/document.h"
#include "engine/frame_list.h"
#include "engine/replay.h"

namespace crayonix {

/// Frame markers and the previews of the thumbnails.
class Frames {
public:
    /// openStrip shows the strip when it is hidden.
    Frames(Document& document, Canvas& canvas, Replay& replay, FrameList& frames,
           std::function<void()> openStrip);

    /// "Add Frame": the marker in the document and a thumbnail of the canvas; the strip opens.
    void addFrame();
    /// A button pressed on thumbnail index: previews the drawing at the end of its frame.
    void press(int index);
    /// The button released: the drawing again. Comes for every release that ends a press on a
    /// thumbnail, inside it or not, so a preview never stays on the canvas.
    void release();
    /// The pointer came over thumbnail index: its preview is readied, so the press shows it
    /// at once.
    void hover(int index);

private:
    int previewCount(int index);

    Document& m_document;
    Canvas& m_canvas;
    Replay& m_replay;
    FrameList& m_frames;
    std::function<void()> m_openStrip;
};

} // namespace crayonix

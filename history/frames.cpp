/*
 * Adds frames to the document and previews them on the canvas. Pressing a thumbnail renders the
 * script only up to the count worked out for that frame, hovering prepares the same render in
 * advance, and release renders up to the document's undo count again.
 */
#include "history/frames.h"

namespace crayonix {

Frames::Frames(Document& document, Canvas& canvas, Replay& replay, FrameList& frames,
               std::function<void()> openStrip)
    : m_document(document), m_canvas(canvas), m_replay(replay), m_frames(frames),
      m_openStrip(std::move(openStrip)) {}

void Frames::addFrame() {
    m_document.addFrame();
    m_frames.append(FrameList::pictureOf(m_canvas.image()));
    // The callback may be empty; the frame is then added without opening the strip.
    if (m_openStrip) m_openStrip();
}

void Frames::press(int index) {
    m_document.dropBackground(); // the preview renders from white
    m_replay.render(previewCount(index), false);
}

void Frames::hover(int index) {
    if (m_replay.isBusy()) return; // its frames may not be found yet
    m_replay.prepareRender(previewCount(index));
}

int Frames::previewCount(int index) {
    return framePreviewCount(m_document.script(), m_replay.slides(), index, m_frames.count());
}

void Frames::release() {
    m_replay.render(m_document.undoCount(), false);
}

} // namespace crayonix

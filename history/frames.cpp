#include "history/frames.h"

#include "history/undo.h"

namespace crayonix {

Frames::Frames(Drawing& drawing, FrameStripView& strip) : m_drawing(drawing), m_strip(strip) {}

void Frames::actSlideExecute() {
    EditorState& s = m_drawing.state();
    m_drawing.FixUndo();
    s.FScript.append("Break");
    s.FScript.append("Slide");
    m_strip.addThumbnail();
    if (m_strip.thumbnailCount() > 0 && !m_strip.stripVisible()) m_strip.toggleStrip();
}

void Frames::scbSlideClick() {
    actSlideExecute();
}

void Frames::imgSlideMouseDown(int tag) {
    m_drawing.replay().Draw(previewCount(tag), false);
}

void Frames::imgSlideMouseEnter(int tag) {
    Replay& replay = m_drawing.replay();
    if (replay.rendering()) return; // its frames may not be found yet
    replay.prepareDraw(previewCount(tag));
}

int Frames::previewCount(int tag) {
    return framePreviewCount(m_drawing.state().FScript, m_drawing.replay().slides(), tag,
                             m_strip.thumbnailCount());
}

void Frames::imgSlideMouseUp() {
    m_drawing.replay().Draw(m_drawing.state().FUndoCount, false);
}

} // namespace crayonix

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
    const Script& script = m_drawing.state().FScript;
    Replay& replay = m_drawing.replay();
    replay.Draw(framePreviewCount(script, replay.slides(), tag, m_strip.thumbnailCount()), false);
}

void Frames::imgSlideMouseEnter(int tag) {
    const Script& script = m_drawing.state().FScript;
    Replay& replay = m_drawing.replay();
    if (replay.rendering()) return; // its frames may not be found yet
    replay.prepareDraw(framePreviewCount(script, replay.slides(), tag, m_strip.thumbnailCount()));
}

void Frames::imgSlideMouseUp() {
    m_drawing.replay().Draw(m_drawing.state().FUndoCount, false);
}

} // namespace crayonix

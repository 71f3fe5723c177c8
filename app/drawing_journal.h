#pragma once

#include <QString>
#include <string_view>

namespace crayonix {

/// Where the window's parts report the changes of the drawing that the recovery journal keeps.
/// Each call is made after the change, and the journal reads the drawing as it is then.
class DrawingJournal {
public:
    virtual ~DrawingJournal() = default;
    /// A mouse-up on the canvas, or a frame added: the lines since the last report.
    virtual void strokeEnded() = 0;
    /// Undo or redo, also when nothing moved.
    virtual void undoMoved() = 0;
    /// Playback started: undone lines deleted, the canvas white.
    virtual void playStarted() = 0;
    /// The canvas was rendered from white without a change (stop, a frame's preview).
    virtual void rendered() = 0;
    /// A whole-drawing transform, in the renderer's words ("move:-10,0", "rotate:2", ...).
    virtual void transformed(std::string_view op) = 0;
    /// A clear, or a failed open.
    virtual void cleared() = 0;
    /// A picture opened; scriptRendered: its script was rendered over it.
    virtual void opened(const QString& fileName, bool scriptRendered) = 0;
    /// The empty canvas took the window's new size.
    virtual void resized() = 0;
    /// A save succeeded under that name.
    virtual void saved(const QString& fileName) = 0;
};

} // namespace crayonix

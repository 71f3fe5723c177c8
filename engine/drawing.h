#pragma once

#include <QImage>

#include "engine/colors.h"
#include "engine/command.h"
#include "engine/editor_state.h"
#include "engine/random_source.h"
#include "engine/raster.h"
#include "engine/replay.h"
#include "engine/replay_host.h"
#include "engine/stamp_cache.h"
#include "engine/stamp_source.h"
#include "engine/symmetry.h"

namespace crayonix {

/// The drawing engine of one editor: the canvas picture and the units that draw on it.
///
/// The canvas picture (imgMain's bitmap, a QImage in Format_RGB32) has exactly one owner:
/// this object. The raster primitives, the symmetric drawing and the replay draw into it by
/// reference; views and thumbnails read it or take copies between operations, never while
/// one runs (a shared picture detaches when drawn on, and the copy would go stale). Work on
/// other threads renders into pictures of its own with renderLines.
class Drawing {
public:
    Drawing(EditorState& state, const StampSource& stamps, ReplayHost& host, RandomSource& random);
    Drawing(const Drawing&) = delete;
    Drawing& operator=(const Drawing&) = delete;

    EditorState& state() { return m_state; }
    const EditorState& state() const { return m_state; }
    ReplayHost& host() { return m_host; }
    RandomSource& random() { return m_random; }

    // ---- Canvas ----------------------------------------------------------------
    QImage& image() { return m_image; }
    const QImage& image() const { return m_image; }
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    /// A new white canvas of that size (at least 1 x 1).
    void resetCanvas(int width, int height);
    /// A new canvas showing this picture (converted to RGB32).
    void setImage(const QImage& picture);
    /// Fills the whole canvas white.
    void fillWhite();
    /// The part of the canvas changed since the last call (by the primitives, the replay or
    /// the calls above): what a view showing it must repaint.
    QRect takeChanged();

    // ---- The units ---------------------------------------------------------------
    /// Raster primitives on the canvas; they record into the script.
    Raster& raster() { return m_raster; }
    /// Symmetric drawing, with the canvas pen and brush.
    Symmetry& symmetry() { return m_symmetry; }
    const Symmetry& symmetry() const { return m_symmetry; }
    /// Draw and Draw_.
    Replay& replay() { return m_replay; }
    /// The scaled stamps of this thread.
    StampCache& stamps() { return m_stamps; }

    /// Deletes the undone tail of the script for good.
    void FixUndo() { crayonix::FixUndo(m_state.FScript, m_state.FUndoCount); }

private:
    EditorState& m_state;
    ReplayHost& m_host;
    RandomSource& m_random;
    QImage m_image;
    QRect m_changed; // by the calls that replace or fill the whole picture
    StampCache m_stamps;
    Raster m_raster;
    Symmetry m_symmetry;
    Replay m_replay;
};

} // namespace crayonix

#pragma once

#include <QImage>

#include <vector>

#include "engine/background_work.h"
#include "engine/checkpoints.h"
#include "engine/line_renderer.h"
#include "engine/script.h"

namespace crayonix {

/// Below this many lines a render goes on rather than jumping to a snapshot; to one whose
/// picture must be decompressed first, below ColdJump (that costs as much as several
/// hundred lines of a busy drawing).
inline constexpr int MinJump = 64;
inline constexpr int ColdJump = Checkpoints::Interval / 4;

/// What a render leaving out hidden lines shows of a script of count lines: lines [0, end);
/// each Slide line before thumbnailEnd (the last line of all excepted) has its thumbnail.
struct DrawSpan {
    int end;
    int thumbnailEnd;
};
DrawSpan drawSpan(int count, int hidden);

/// Appends the Slide lines among lines [from, to) of script to slides.
void findSlides(const Script& script, int from, int to, std::vector<int>& slides);

/// One render through the script with the snapshots: the replay's own on its canvas, or a
/// background render's on a picture of its own.
struct ReplayRun {
    const Script& script;
    QImage& image;
    CanvasState& canvas;
    LineRenderer& renderer;
    Checkpoints& points;
    const CancelToken* cancel = nullptr;
    bool keep = true; // takes snapshots on the way, and holds the snapshots it decompresses

    bool cancelled() const { return cancel && cancel->isCancelled(); }

    /// Brings the picture from showing lines [0, at) (at < 0: unknown) to [0, to), through
    /// the nearest snapshot when it saves work; snapshots on the way when mark is known.
    /// Returns where it got to (short of `to` only when cancelled). A last one ends at the
    /// picture shown, which history comes back to: its snapshot is held as it is.
    int advance(int at, int to, ReplayMark& mark, bool markKnown, bool last = false);

private:
    void snapshot(int k, const ReplayMark& mark, Checkpoints::Use use = Checkpoints::Use::Way);
};

} // namespace crayonix

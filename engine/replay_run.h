#pragma once

#include <QImage>

#include <deque>
#include <memory>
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

/// Compresses a background render's snapshots beside it: the render hands over a copy of
/// its picture and goes on, on one core, while another compresses. A few may wait; past
/// that the render compresses one itself, so neither core idles while the other works.
/// Snapshots reach the checkpoints in line order.
class SnapshotCompressor {
public:
    SnapshotCompressor() = default;
    ~SnapshotCompressor(); // waits for what is under way
    SnapshotCompressor(const SnapshotCompressor&) = delete;
    SnapshotCompressor& operator=(const SnapshotCompressor&) = delete;

    void store(Checkpoints& points, int k, const QImage& image, const ReplayMark& mark,
               int scriptCount, Checkpoints::Use use);
    /// Stores every snapshot handed over, waiting for their compression.
    void flush(Checkpoints& points, int scriptCount);
    /// The line of the last snapshot handed over and not stored yet; 0 when none.
    int pending() const;

private:
    struct Item;
    // Stores the finished ones at the front; all of them when wait is set.
    void storeDone(Checkpoints& points, int scriptCount, bool wait);

    std::deque<std::shared_ptr<Item>> m_items;
    std::vector<QImage> m_spare; // copies whose snapshot is stored, to copy into again
};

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
    SnapshotCompressor* aside = nullptr; // compresses the snapshots on the way, when set

    bool cancelled() const { return cancel && cancel->isCancelled(); }

    /// Brings the picture from showing lines [0, at) (at < 0: unknown) to [0, to), through
    /// the nearest snapshot when it saves work; snapshots on the way when mark is known.
    /// Returns where it got to (short of `to` only when cancelled). A last one ends at the
    /// picture shown, which history comes back to: its snapshot is held as it is.
    int advance(int at, int to, ReplayMark& mark, bool markKnown, bool last = false);

private:
    void snapshot(int k, const ReplayMark& mark, Checkpoints::Use use = Checkpoints::Use::Way);
    int nearestSnapshot(int line) const;
    int pending() const { return aside ? aside->pending() : 0; }
};

} // namespace crayonix

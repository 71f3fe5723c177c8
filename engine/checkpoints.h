#pragma once

#include <QImage>
#include <QSize>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/compressed_picture.h"
#include "engine/picture_cache.h"
#include "engine/raster.h"
#include "engine/replay_mark.h"

namespace crayonix {

/// Snapshots of the replay at chosen lines: the picture after lines [0, k) rendered onto
/// white, with the state they carry. A cache of the script's replay, never a second truth:
/// whatever changes a line drops every snapshot that saw it, and a render that starts from
/// a snapshot gives the picture a replay from line 0 gives.
///
/// Snapshots are kept compressed. When they outgrow the budget, the ones far from the end of
/// the script go first, so they lie dense where undo works and sparse further back. The
/// last few restored, warmed or kept at the end of a render are held as they are too, in a
/// picture cache.
class Checkpoints {
public:
    /// Bytes kept at most, snapshots and pictures held as they are (plus one snapshot being
    /// stored): with the script and the program, a million-line drawing stays within 200 MB.
    static constexpr size_t DefaultBudget = size_t(112) << 20;
    /// Lines between the snapshots taken on the way through a long render, at least.
    static constexpr int Interval = 2048;

    explicit Checkpoints(size_t budget = DefaultBudget);
    ~Checkpoints();
    Checkpoints(const Checkpoints&) = delete;
    Checkpoints& operator=(const Checkpoints&) = delete;

    /// Drops every snapshot when the canvas size is not the one they were taken at; says
    /// whether it did.
    bool setCanvasSize(QSize size);
    /// Drops the snapshots that saw line `line` or a later one.
    void invalidateFrom(int line);
    void clear();
    /// Where the snapshots dropped together are freed: a long drawing's take milliseconds to
    /// free, better spent off the interface thread. Without one they are freed at once.
    void setFreer(std::function<void(std::shared_ptr<void>)> freer) { m_freer = std::move(freer); }
    /// Keeps the compressed snapshots within bytes from the next one stored on; 0 keeps none.
    void setBudget(size_t bytes) {
        m_budget = bytes;
        m_pictures.setBudget(bytes);
    }

    /// The line of the last snapshot at or before line; 0 (the white canvas) when none.
    int nearest(int line) const;
    /// The same counting the pictures held without a snapshot (hold) too: where a render
    /// to line may start.
    int nearestPicture(int line) const;
    bool has(int line) const { return m_points.count(line) > 0; }
    /// Whether the picture for line k, a snapshot's or one held alone, is held as it is
    /// (restoring it is a copy).
    bool isHeld(int k) const;
    /// Decompresses snapshot k's picture ahead of its restore (the pointer over what will
    /// be pressed) and holds it as it is; nothing when it is held so already.
    void warm(int k) const;
    /// Holds image and mark as the replay after lines [0, k) among the pictures held as they
    /// are, with no snapshot behind it: a picture about to be asked for (where the play bar
    /// is dragged, the preview of the thumbnail under the pointer). Restored like a
    /// snapshot; it goes as the least recently used of them, or when a line before k
    /// changes. A picture readied so (or by warm) is restored once by taking its buffer in
    /// place of the picture's, no copy; the buffer given back is free.
    void hold(int k, const QImage& image, const ReplayMark& mark);
    /// Puts snapshot or held picture k (0: white, nothing set) into image (already of the
    /// canvas size) and mark, and applies it to state. A decompressed snapshot's picture is
    /// held as it is when hold is set: history comes back to it, a seek seldom does.
    void restore(int k, QImage& image, CanvasState& state, ReplayMark& mark,
                 bool hold = true) const;
    /// What a snapshot is for.
    enum class Use {
        Way,   // a point on the way through the script
        Frame, // a frame's picture, which its thumbnail shows: dropped after the others
        Shown, // the picture a render ends at: also held as it is, history comes back to it
    };
    /// Keeps image and mark as the replay after lines [0, k); scriptCount places it
    /// against the end of the script when the budget calls for dropping some.
    void store(int k, const QImage& image, const ReplayMark& mark, int scriptCount,
               Use use = Use::Way);
    /// The same with the picture compressed elsewhere (a render's snapshot compressed on the
    /// other core); Shown is stored as Way, no picture being at hand to hold.
    void store(int k, CompressedPicture picture, const ReplayMark& mark, int scriptCount,
               Use use = Use::Way);

    /// Whether a snapshot on the way at line k of a script of scriptCount lines would stay:
    /// not when the budget, going by the size of the last one stored, keeps them sparser
    /// there than the gap from the one before. Compressing one only for the budget to drop
    /// it is most of what a long render costs.
    /// A snapshot at line `pending` still being compressed counts as one already there.
    bool worthStoring(int k, int scriptCount, Use use = Use::Way, int pending = 0) const;

    /// Takes over the snapshots of other (taken of the same script at the same size, by a
    /// render elsewhere); its snapshot replaces one of ours at the same line.
    void adopt(Checkpoints&& other, int scriptCount);
    size_t budget() const { return m_budget; }
    /// Gives the pictures held as they are their memory now: its first touch is slow, and
    /// better spent on a worker than on the first undo (adopt takes the buffers over).
    void preparePictures();

    int count() const { return static_cast<int>(m_points.size()); }
    /// Bytes held now (compressed snapshots and the pictures held as they are), and the most
    /// held at any time (the budget and at most one snapshot more, before the budget drops
    /// one).
    size_t bytes() const { return m_bytes + m_pictures.bytes(); }
    size_t peakBytes() const { return m_peakBytes; }

private:
    struct Point {
        ReplayMark mark;
        bool frame = false;
        CompressedPicture picture;
    };
    void evict(int scriptCount);
    // Drops the snapshots from `from` on, handing them to the freer.
    void dropFrom(std::map<int, Point>::iterator from);
    // The picture cache's keep, counted in the peak.
    PictureCache::Picture* keepPicture(int k, const QImage& image) const;
    void notePeak() const { m_peakBytes = std::max(m_peakBytes, bytes()); }

    size_t m_budget;
    QSize m_size;
    std::map<int, Point> m_points;
    size_t m_bytes = 0;    // compressed
    size_t m_lastSize = 0; // of the snapshot stored last
    mutable PictureCache m_pictures;
    mutable size_t m_peakBytes = 0;
    std::function<void(std::shared_ptr<void>)> m_freer;
};

} // namespace crayonix

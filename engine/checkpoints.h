#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <map>
#include <memory>

#include "engine/raster.h"

namespace crayonix {

/// The replay state carried past lines [0, k): the canvas pen and brush those lines left,
/// and which of them they set at all (a field no line set keeps what the replay began with).
struct ReplayMark {
    CanvasState canvas;
    bool penSet = false;
    bool brushSet = false;

    /// Takes in what a rendered line of this kind set; after is the state it left.
    void track(int kind, const CanvasState& after);
    /// Gives state what lines [0, k) set, as rendering them onto it would.
    void applyTo(CanvasState& state) const;
};

/// Snapshots of the replay at chosen lines: the picture after lines [0, k) rendered onto
/// white, with the state they carry. A cache of the script's replay, never a second truth:
/// whatever changes a line drops every snapshot that saw it, and a render that starts from
/// a snapshot gives the picture a replay from line 0 gives.
///
/// Snapshots are kept LZ4-compressed (a child's canvas is mostly flat colour). When they
/// outgrow the budget, the ones far from the end of the script go first, so they lie
/// dense where undo works and sparse further back.
class Checkpoints {
public:
    /// Compressed bytes kept at most (plus one picture being compressed).
    static constexpr size_t DefaultBudget = size_t(200) << 20;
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
    /// Keeps the compressed snapshots within bytes from the next one stored on; 0 keeps none.
    void setBudget(size_t bytes) { m_budget = bytes; }

    /// The line of the last snapshot at or before line; 0 (the white canvas) when none.
    int nearest(int line) const;
    bool has(int line) const { return m_points.count(line) > 0; }
    /// Puts snapshot k (0: white, nothing set) into image (already of the canvas size) and
    /// mark, and applies it to state.
    void restore(int k, QImage& image, CanvasState& state, ReplayMark& mark) const;
    /// Keeps image and mark as the replay after lines [0, k); scriptCount places it
    /// against the end of the script when the budget calls for dropping some.
    void store(int k, const QImage& image, const ReplayMark& mark, int scriptCount);

    /// Takes over the snapshots of other (taken of the same script at the same size, by a
    /// render elsewhere); its snapshot replaces one of ours at the same line.
    void adopt(Checkpoints&& other, int scriptCount);
    size_t budget() const { return m_budget; }

    int count() const { return static_cast<int>(m_points.size()); }
    /// Compressed bytes held now, and the most held at any time (the budget and at most
    /// one snapshot more, before the budget drops one).
    size_t bytes() const { return m_bytes; }
    size_t peakBytes() const { return m_peakBytes; }

private:
    struct Point {
        ReplayMark mark;
        std::unique_ptr<char[]> data;
        int size = 0;
    };
    void evict(int scriptCount);

    size_t m_budget;
    QSize m_size;
    std::map<int, Point> m_points;
    size_t m_bytes = 0;
    size_t m_peakBytes = 0;
    std::unique_ptr<char[]> m_scratch; // compression output before it is trimmed
    int m_scratchSize = 0;
};

} // namespace crayonix

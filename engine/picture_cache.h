#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/replay_mark.h"

namespace crayonix {

/// The last few pictures of the replay held as they are, most recently used first: undo, redo
/// and a thumbnail's release go back to them again and again, and a copy costs less than
/// decompressing a busy picture. A picture is a snapshot's (it goes with the snapshot) or
/// held alone with the state it carries. Buffers of pictures dropped are kept for the next:
/// fresh memory costs more to touch first than to fill.
class PictureCache {
public:
    /// Pictures held at most, and only while they take at most 1/BudgetShare of the budget.
    static constexpr size_t Pictures = 3;
    static constexpr size_t BudgetShare = 8;

    struct Picture {
        int line = -1; // -1: a free buffer
        QImage image;
        bool alone = false;   // held without a snapshot; then mark is its carried state
        bool readied = false; // for the one restore that asked for it: taken, not copied
        ReplayMark mark;
    };

    /// Drops every picture and buffer when the size changes.
    void setSize(QSize size);
    void setBudget(size_t budget) { m_budget = budget; }
    /// The bytes set aside for the pictures (none on a canvas too large for the budget).
    size_t reserve() const;
    size_t bytes() const { return m_pictures.size() * pictureBytes(); }
    size_t pictureBytes() const;

    /// The picture held for line k, or null.
    Picture* find(int k);
    /// The picture for line k, made most recently used: its own, or the least recently used
    /// one's buffer (then to be filled); null when none may be held.
    Picture* slot(int k);
    /// A copy of image as line k's picture; null when none may be held.
    Picture* keep(int k, const QImage& image);
    /// Makes p the most recently used.
    void use(Picture* p);
    /// Frees line k's picture, keeping its buffer.
    void drop(int k);
    /// Frees the pictures of lines after line.
    void dropAfter(int line);
    /// Frees every picture, keeping the buffers.
    void dropAll();
    /// The last line at or before line with a picture held alone; 0 when none.
    int nearestAlone(int line) const;
    /// Gives the buffers their memory now, as many as may be held.
    void prepare();
    /// Takes over other's pictures (used last, so first) and buffers: those of lines that
    /// isSnapshot says are ours, and free buffers where we have none.
    void adopt(PictureCache&& other, const std::function<bool(int)>& isSnapshot);

private:
    QSize m_size;
    size_t m_budget = 0;
    std::vector<Picture> m_pictures; // each of the size
};

} // namespace crayonix

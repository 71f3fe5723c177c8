#pragma once

#include <vector>

#include "engine/script.h"

namespace crayonix {

/// The Slide lines of the script, in order: found once, kept while they are unchanged.
class SlideIndex {
public:
    /// Looks through the lines before `to` it has not looked through yet.
    void scan(const Script& script, int to);
    /// Forgets what it found from line on (those lines changed). A Slide line before it stays:
    /// its thumbnail shows only the lines before it.
    void forgetFrom(int line);
    /// Takes what a render elsewhere found in the lines before scanned.
    void assign(std::vector<int> slides, int scanned);
    const std::vector<int>& lines() const { return m_slides; }
    int scanned() const { return m_scanned; }
    /// How many Slide lines lie before line.
    int countBefore(int line) const;

private:
    std::vector<int> m_slides; // the Slide lines before m_scanned
    int m_scanned = 0;
};

} // namespace crayonix

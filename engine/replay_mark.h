#pragma once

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

} // namespace crayonix

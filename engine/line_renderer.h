#pragma once

#include <QImage>

#include <string_view>

#include "engine/command.h"
#include "engine/raster.h"
#include "engine/script.h"
#include "engine/stamp_cache.h"

namespace crayonix {

/// Renders script lines with the raster primitives. It needs no widget and shares no mutable
/// state, so it runs on any thread, each with its own picture, pen state and stamp cache.
/// Resuming from a copy of the picture and of the pen state taken after line k renders lines
/// k + 1 on exactly as one pass over the whole script does.
class LineRenderer {
public:
    explicit LineRenderer(Raster& raster) : m_raster(raster) {}

    /// Renders one command with the pen and brush carried in state; Break, Slide and lines
    /// that are no command draw nothing. Returns its kind.
    int render(const Command& c, CanvasState& state);
    int render(std::string_view line, CanvasState& state) {
        return render(readCommand(line), state);
    }
    /// Renders lines [from, to) of the script (clamped to its lines) under one painter.
    void render(const Script& script, int from, int to, CanvasState& state);

    Raster& raster() { return m_raster; }

private:
    Raster& m_raster;
};

/// Where a render that leaves out the last hidden lines of count ends: lines [0, end). One
/// more than the lines not hidden, so the first hidden one counts: undo stops at a Break,
/// which draws nothing, and with every line hidden line 0 still shows.
int renderedEnd(int count, int hidden);

/// Renders lines [from, to) of script onto image, starting from state and leaving in it what
/// the rendered lines set. Any thread; stamps must belong to the calling thread.
void renderLines(const Script& script, int from, int to, QImage& image, CanvasState& state,
                 StampCache& stamps);

} // namespace crayonix

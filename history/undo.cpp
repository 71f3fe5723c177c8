#include "history/undo.h"

#include <algorithm>

namespace crayonix {

namespace {
constexpr std::string_view BreakLine = "Break";
constexpr std::string_view SlideLine = "Slide";

// The counter must stay within 0..Count; anything else would read past the script.
int clampedUndoCount(const Script& script, int undoCount) {
    return std::clamp(undoCount, 0, script.count());
}
} // namespace

bool isStrokeBoundary(std::string_view line) {
    return line == BreakLine;
}

void undoStroke(const Script& script, int& undoCount) {
    const int count = script.count();
    undoCount = clampedUndoCount(script, undoCount);
    while (undoCount < count) {
        ++undoCount;
        if (undoCount >= count) break;
        if (isStrokeBoundary(script.line(count - undoCount))) break;
    }
}

void redoStroke(const Script& script, int& undoCount) {
    const int count = script.count();
    undoCount = clampedUndoCount(script, undoCount);
    while (undoCount > 0) {
        --undoCount;
        if (undoCount <= 0) break;
        if (isStrokeBoundary(script.line(count - undoCount))) break;
    }
}

void renderLiveDrawing(Drawing& drawing) {
    drawing.replay().Draw(drawing.state().FUndoCount, true);
}

void actUndoExecute(Drawing& drawing, HistoryStep step) {
    EditorState& state = drawing.state();
    if (step == HistoryStep::Undo)
        undoStroke(state.FScript, state.FUndoCount);
    else
        redoStroke(state.FScript, state.FUndoCount);
    renderLiveDrawing(drawing);
}

int framePreviewCount(const Script& script, int tag, int thumbnailCount) {
    const int count = script.count();
    int h = 1;
    for (int pass = tag + 1; pass < thumbnailCount; ++pass) {
        if (h >= count) {
            // Nothing is left to search: every further pass only steps over one line.
            h += thumbnailCount - pass;
            break;
        }
        do {
            ++h;
        } while (h < count && script.line(count - h) != SlideLine);
        ++h;
    }
    return h;
}

} // namespace crayonix

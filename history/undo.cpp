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

namespace {
// Each pass after the pressed thumbnail steps back over one marker: previous(limit) gives
// the last "Slide" line in [1, limit], or 0 when there is none.
template <class Previous>
int previewCount(int count, int tag, int thumbnailCount, Previous previous) {
    int h = 1;
    for (int pass = tag + 1; pass < thumbnailCount; ++pass) {
        if (h >= count) {
            // Nothing is left to search: every further pass only steps over one line.
            h += thumbnailCount - pass;
            break;
        }
        const int marker = previous(count - h - 1);
        h = (marker > 0 ? count - marker : count) + 1; // and over the Break before it
    }
    return h;
}
} // namespace

int framePreviewCount(const Script& script, int tag, int thumbnailCount) {
    return previewCount(script.count(), tag, thumbnailCount, [&](int limit) {
        for (int i = limit; i >= 1; --i)
            if (script.line(i) == SlideLine) return i;
        return 0;
    });
}

int framePreviewCount(const Script& script, const std::vector<int>& slides, int tag,
                      int thumbnailCount) {
    // The limits only fall, so one walk down the candidates serves every pass.
    auto it = slides.end();
    return previewCount(script.count(), tag, thumbnailCount, [&](int limit) {
        while (it != slides.begin()) {
            const int line = *--it; // a marker at line 0 gives 0: the search never looks there
            if (line <= limit && script.line(line) == SlideLine) return line;
        }
        return 0;
    });
}

} // namespace crayonix

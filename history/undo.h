#pragma once

#include <string_view>
#include <vector>

#include "engine/drawing.h"
#include "engine/script.h"

namespace crayonix {

/// What one run of actUndoExecute does; the window tells it from the action that fired.
enum class HistoryStep { Undo, Redo };

/// True for a stroke boundary: the whole line is exactly "Break".
bool isStrokeBoundary(std::string_view line);

/// Hides the last live stroke: undoCount grows up to and including the previous "Break"
/// (or to the line count when there is none).
void undoStroke(const Script& script, int& undoCount);
/// Brings back the next undone stroke: undoCount shrinks to just before the next undone
/// "Break" (or to 0).
void redoStroke(const Script& script, int& undoCount);

/// Renders the script without its undone tail and rebuilds the frame strip. Every history
/// change re-renders through this one function.
void renderLiveDrawing(Drawing& drawing);

/// actUndoExecute: one stroke undone or redone; always re-renders, also when nothing
/// changed. FModified is left alone.
void actUndoExecute(Drawing& drawing, HistoryStep step);

/// imgSlideMouseDown: the count N of trailing lines to leave out so that Draw(N, false)
/// previews the frame of the thumbnail with tag `tag` among `thumbnailCount` thumbnails.
/// Searches backwards from the second-to-last line; undone lines count like the others.
int framePreviewCount(const Script& script, int tag, int thumbnailCount);
/// The same, looking only at the candidate lines `slides` (ascending; among them every line
/// before the last that is "Slide"), as the replay finds them: no pass over a long script.
int framePreviewCount(const Script& script, const std::vector<int>& slides, int tag,
                      int thumbnailCount);

} // namespace crayonix

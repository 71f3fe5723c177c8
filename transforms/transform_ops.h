#pragma once

#include <string>
#include <string_view>

#include "engine/drawing.h"

namespace crayonix {

/// Applies one renderer transform (move:DX,DY, center, zoom:Z, zoom:ZX,ZY, flip-h, flip-v,
/// rotate:A, invert) to the drawing exactly as the editor's actions do, with N the undo
/// count. False with a message in error when op is unknown or malformed.
bool applyTransformOp(Drawing& drawing, int N, std::string_view op, std::string& error);
/// Rewrites the script as applyTransformOp does, without rendering: the canvas is width x
/// height, and center measures the lines before the last undoCount ones.
bool applyTransformOpToScript(Script& script, int undoCount, int width, int height,
                              std::string_view op, std::string& error);

} // namespace crayonix

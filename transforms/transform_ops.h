#pragma once

#include <QSize>

#include <functional>
#include <string>
#include <string_view>

#include "engine/script.h"

namespace crayonix {

/// Rewrites the script by one transform in the renderer's words (move:DX,DY, center, zoom:Z,
/// zoom:ZX,ZY, flip-h, flip-v, rotate:A, invert) exactly as the window's actions do, on a
/// canvas of width x height; center measures the lines before the last undoCount ones.
/// False with a message in error when op is unknown or malformed (the script untouched).
bool applyTransformOpToScript(Script& script, int undoCount, int width, int height,
                              std::string_view op, std::string& error);
/// The same as a rewrite to run later, perhaps on a worker; empty with a message in error
/// when op is unknown or malformed.
std::function<void(Script&)> transformRewrite(int undoCount, QSize canvas, const std::string& op,
                                              std::string& error);

} // namespace crayonix

#pragma once

#include <functional>

#include "engine/drawing.h"

// Whole-drawing transforms: rewrite the number words of every script line (undone lines
// included), then re-render with Draw(N, true). Nothing is added or removed, and the undo
// count, the playback position and the modified flag stay as they are. A long script is
// rewritten and rendered in the background when the replay's host asks for it (see
// Replay::rewriteAndDraw); `then` runs once the script holds the result.
namespace crayonix {

using Then = std::function<void()>;

void Move_(Script& script, int index, long double dx, long double dy);
void Move(Drawing& drawing, int N, long double dx, long double dy, Then then = {});
/// The shift that centres the anchor points of the lines before the last undoCount ones on a
/// width x height canvas; false when there is none.
bool centerShift(const Script& script, int undoCount, int width, int height, int& x, int& y);
/// The shift that centres the anchor points of the visible lines; false when there is none.
bool Center_(const Drawing& drawing, int& x, int& y);
/// Move to Center: Move(N) by the shift centerShift finds; with no anchor point only
/// re-renders.
void Center(Drawing& drawing, int N, Then then = {});

/// Scales by zx/10 and zy/10 about the origin. A short Stamp line (no half size) gets one,
/// scaled from the 16 it replays at.
void Zoom_(Script& script, int index, long double zx, long double zy);
/// Zoom_ on every line, then Move_ on every line to bring the pivot (cx, cy) back.
void zoomLines(Script& script, long double zx, long double zy, long double cx, long double cy);
/// zoomLines, then re-render.
void Zoom(Drawing& drawing, int N, long double zx, long double zy, long double cx, long double cy,
          Then then = {});

void Mirror_(Script& script, int index, int size, bool horizontal);
void Mirror(Drawing& drawing, int N, int size, bool horizontal, Then then = {});

void TurnPoint(long double& x, long double& y, long double cx, long double cy, long double angle);
/// Turns the points of a line clockwise on screen about (cx, cy), the canvas centre.
void Rotate_(Script& script, int index, int angle, long double cx, long double cy);
void Rotate(Drawing& drawing, int N, int angle, Then then = {});

int ComplementColor(int color);
void Invert_(Script& script, int index);
void Invert(Drawing& drawing, int N, Then then = {});

} // namespace crayonix

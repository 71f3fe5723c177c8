#pragma once

#include "engine/drawing.h"

// Whole-drawing transforms: rewrite the number words of every script line (undone lines
// included), then re-render with Draw(N, true). Nothing is added or removed, and the undo
// count, the playback position and the modified flag stay as they are.
namespace crayonix {

void Move_(Script& script, int index, long double dx, long double dy);
void Move(Drawing& drawing, int N, long double dx, long double dy);
/// The shift that centres the anchor points of the visible lines; false when there is none.
bool Center_(const Drawing& drawing, int& x, int& y);
/// Move to Center: Center_, then Move(N) by its shift; with no anchor point only re-renders
/// and returns false.
bool Center(Drawing& drawing, int N);

void Zoom_(Script& script, int index, long double zx, long double zy);
void Zoom(Drawing& drawing, int N, long double zx, long double zy, long double cx, long double cy);

void Mirror_(Script& script, int index, int size, bool horizontal);
void Mirror(Drawing& drawing, int N, int size, bool horizontal);

void TurnPoint(long double& x, long double& y, long double cx, long double cy, long double angle);
void Rotate_(Script& script, int index, int angle, long double cx, long double cy);
void Rotate(Drawing& drawing, int N, int angle);

int ComplementColor(int color);
void Invert_(Script& script, int index);
void Invert(Drawing& drawing, int N);

} // namespace crayonix

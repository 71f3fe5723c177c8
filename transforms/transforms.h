#pragma once

#include "engine/script.h"

// Whole-drawing transforms: rewriters of the number words of script lines. Nothing is added
// or removed; the undo count, the playback position and the modified flag are the caller's.
namespace crayonix {

/// Moves a line by (dx, dy).
void moveLine(Script& script, int index, long double dx, long double dy);
/// The shift that centres the anchor points of the lines before the last undoCount ones on a
/// width x height canvas; false when there is none.
bool centerShift(const Script& script, int undoCount, int width, int height, int& x, int& y);

/// Scales a line by zx/10 and zy/10 about the origin. A short Stamp line (no half size) gets
/// one, scaled from the 16 it replays at.
void zoomLine(Script& script, int index, long double zx, long double zy);
/// zoomLine on every line, then moveLine on every line to bring the pivot (cx, cy) back.
void zoomLines(Script& script, long double zx, long double zy, long double cx, long double cy);

/// Flips a line across the middle of a canvas of that size (its width when horizontal).
void flipLine(Script& script, int index, int size, bool horizontal);

/// Turns (x, y) by angle degrees clockwise on the screen about (cx, cy).
void turnPoint(long double& x, long double& y, long double cx, long double cy, long double angle);
/// Turns the points of a line clockwise on screen about (cx, cy), the canvas centre.
void rotateLine(Script& script, int index, int angle, long double cx, long double cy);

int complementColor(int color);
/// Every colour of a line becomes its complement.
void invertLine(Script& script, int index);

} // namespace crayonix

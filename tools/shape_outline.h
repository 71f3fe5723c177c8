#pragma once

#include <array>
#include <cstdint>

#include "engine/tool_settings.h"

// The geometry the four shape tools share between the preview while dragging and the commit
// at mouse-up.
namespace crayonix {

/// The Shift constraint on the end point (x, y) of a shape begun at (startX, startY):
/// horizontal or vertical line, square box, equilateral triangle. Other modes: unchanged.
void constrainShape(PenMode mode, int startX, int startY, int& x, int& y);

/// A straight edge from (x1, y1) to (x2, y2). Wide enough for the triangle's far corner.
struct Segment {
    int64_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

/// What a shape tool draws between its corners.
struct ShapeOutline {
    bool ellipse = false; // the ellipse in the box with corners (box.x1, box.y1), (box.x2, box.y2)
    Segment box;
    int edgeCount = 0; // otherwise these straight edges, in drawing order
    std::array<Segment, 4> edges{};
};

/// The outline of a shape from its start and (constrained) end point: the line, the four
/// edges of the rectangle, the ellipse's box, or the triangle with its apex at the start
/// and its base on the end row, symmetric about the start column. Nothing for other modes.
ShapeOutline shapeOutline(PenMode mode, int startX, int startY, int endX, int endY);

} // namespace crayonix

#include "tools/shape_outline.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/rounding.h"

namespace crayonix {

void constrainShape(PenMode mode, int startX, int startY, int& x, int& y) {
    switch (mode) {
    case PenMode::Line:
        // Horizontal when the drag is wider than high, vertical otherwise (ties too).
        if (std::abs(static_cast<long long>(startX) - x) >
            std::abs(static_cast<long long>(startY) - y))
            y = startY;
        else
            x = startX;
        break;
    case PenMode::Rectangle:
    case PenMode::Ellipse: {
        // A square box on the side of the start row the pointer is on (above on a tie).
        const long long d = std::abs(static_cast<long long>(startX) - x);
        const long long ny = startY < y ? startY + d : startY - d;
        y = static_cast<int>(std::clamp<long long>(ny, INT32_MIN, INT32_MAX));
        break;
    }
    case PenMode::Triangle:
        // Converges to the half base of an equilateral triangle, base to the right.
        for (int i = 0; i < 10; ++i) {
            const long double dx = static_cast<long double>(startX) - x;
            const long double dy = static_cast<long double>(startY) - y;
            x = roundHalfEven(static_cast<long double>(startX) +
                              roundHalfEven(0.5L * std::sqrt(dx * dx + dy * dy)));
        }
        break;
    default:
        break;
    }
}

ShapeOutline shapeOutline(PenMode mode, int startX, int startY, int endX, int endY) {
    const int64_t sx = startX, sy = startY, ex = endX, ey = endY;
    ShapeOutline o;
    const auto edge = [&o](int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
        o.edges[size_t(o.edgeCount++)] = {x1, y1, x2, y2};
    };
    switch (mode) {
    case PenMode::Line:
        edge(sx, sy, ex, ey);
        break;
    case PenMode::Rectangle:
        edge(sx, sy, sx, ey);
        edge(sx, sy, ex, sy);
        edge(ex, sy, ex, ey);
        edge(sx, ey, ex, ey);
        break;
    case PenMode::Ellipse:
        o.ellipse = true;
        o.box = {sx, sy, ex, ey};
        break;
    case PenMode::Triangle: {
        const int64_t left = 2 * sx - ex; // the base corner mirrored across the apex column
        edge(left, ey, ex, ey);
        edge(sx, sy, ex, ey);
        edge(sx, sy, left, ey);
        break;
    }
    default:
        break;
    }
    return o;
}

} // namespace crayonix

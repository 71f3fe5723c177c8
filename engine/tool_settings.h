#pragma once

#include "engine/colors.h"
#include "engine/rounding.h"

namespace crayonix {

/// The nine tools of the canvas: the three freehand pens, the stamp, the flood fill and the
/// four shapes. The numbers are the settings file's.
enum class PenMode : int {
    Normal = 0,
    Clock = 1,
    Corner = 2,
    Stamp = 3,
    Paint = 4,
    Line = 5,
    Rectangle = 6,
    Ellipse = 7,
    Triangle = 8,
};

/// True for the shapes that are previewed while dragged and committed at mouse-up.
constexpr bool isShapeMode(PenMode mode) {
    return mode >= PenMode::Line && mode <= PenMode::Triangle;
}

/// The tool the child has chosen and how it draws: what the panels set, the settings file
/// keeps and a stroke reads.
struct ToolSettings {
    PenMode penMode = PenMode::Normal;
    /// Mirror sectors; 0: no symmetry.
    int mirrorCount = 0;
    /// Rotated copies only; false: each rotated copy also gets its mirror image.
    bool mirrorRotateOnly = false;
    int stampIndex = 0;
    bool stampMultiColor = false;
    double penWidth = 5.0;
    int noise = 10;
    /// The pen's colour; MultiColor draws in random colours.
    int foreground = 0;
    /// The right button's colour.
    int background = White;

    /// The pen width wherever a whole number of pixels is needed.
    int roundedPenWidth() const { return roundHalfEven(penWidth); }
};

} // namespace crayonix

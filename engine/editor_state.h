#pragma once

#include <cstdint>

#include "engine/script.h"

namespace crayonix {

/// Bits of a shift state (FShift, and the Shift argument of mouse events): modifier keys,
/// then the mouse buttons held.
enum ShiftBits : int {
    ShiftKey = 1,
    AltKey = 2,
    CtrlKey = 4,
    MetaKey = 8,
    ShiftLeftButton = 16,
    ShiftRightButton = 32,
    ShiftMiddleButton = 64,
};
/// Mouse button ordinals of mouse-down and mouse-up events.
enum MouseButton : int { ButtonLeft = 0, ButtonRight = 1, ButtonMiddle = 2 };
/// Bits of FButtons (mouse buttons held on the canvas).
enum ButtonBits : uint8_t { LeftButton = 1, RightButton = 2, MiddleButton = 4 };

/// FPenMode: the three freehand pens, the stamp, the flood fill and the four shapes.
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

/// The editor state of the main window: every plain field, with its default.
struct EditorState {
    int FStartX = 0, FStartY = 0;
    int FLastX = 0, FLastY = 0;
    int FStrokeColor = 0;
    PenMode FPenMode = PenMode::Normal;
    int FMirrorCount = 0;
    bool FMirrorRotateOnly = false;
    bool FGrabbing = false;
    int FGrabbedColor = 0;
    bool FIgnoreMouse = false;
    Script FScript;
    int FPlayIndex = 0;
    int FUndoCount = 0;
    int FStampIndex = 0;
    bool FStampMultiColor = false;
    double FPenWidth = 5.0;
    int FNoise = 10;
    int FColorPanel = 0;
    bool FModified = false;
    int FShift = 0;
    uint8_t FButtons = 0;

    // The swatches' colours (shpColorF, shpColorB); -1 in the foreground is multi-colour.
    int ColorF = 0;
    int ColorB = 16777215;
};

} // namespace crayonix

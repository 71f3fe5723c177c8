#pragma once

#include <Qt>

#include "tools/canvas_input.h"

namespace crayonix {

/// Button ordinal of a mouse event: 0 left, 1 right, 2 middle, 3 and up for the others.
inline int buttonOrdinal(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton:
        return ButtonLeft;
    case Qt::RightButton:
        return ButtonRight;
    case Qt::MiddleButton:
        return ButtonMiddle;
    case Qt::BackButton:
        return 3;
    default:
        return 4;
    }
}

/// The ShiftBits set of modifier keys and held mouse buttons.
inline int shiftState(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftKey;
    if (modifiers & Qt::AltModifier) shift |= AltKey;
    if (modifiers & Qt::ControlModifier) shift |= CtrlKey;
    if (modifiers & Qt::MetaModifier) shift |= MetaKey;
    if (buttons & Qt::LeftButton) shift |= ShiftLeftButton;
    if (buttons & Qt::RightButton) shift |= ShiftRightButton;
    if (buttons & Qt::MiddleButton) shift |= ShiftMiddleButton;
    return shift;
}

} // namespace crayonix

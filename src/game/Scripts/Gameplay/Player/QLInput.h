#pragma once
#include "engine/core/Math.h"

// The pointer as game code asks about it: the mouse's left button, or the touchscreen's primary
// touch. Screen positions are pixels from the bottom-left corner.
class QLInput {
public:
    // On the frame the button or primary touch went down.
    static bool IsMouseDown();
    // On the frame it was released.
    static bool IsMouseUp();
    // While it is held.
    static bool IsMouseHeld();
    // The primary touch's position on a touchscreen device, else the mouse's, else (0, 0).
    static engine::Vec2 GetMousePosition();
};

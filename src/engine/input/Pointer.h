#pragma once
#include "engine/core/Math.h"

namespace engine {

// The game's one pointer: the mouse's left button or the touchscreen's primary touch. The mouse
// is tested first in the button tests; the position is the primary touch's on a touchscreen, else
// the mouse's, else (0, 0).
class Pointer {
public:
    // Pressed this frame.
    static bool IsDown();
    // Released this frame.
    static bool IsUp();
    static bool IsHeld();
    static Vec2 Position();
};

}  // namespace engine

#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// Which side of its target the UI pointer points from; Auto picks by the half of the screen.
ENGINE_ENUM(PointerPositionMode, uint8_t, Auto = 0, Left = 1, Right = 2)

#pragma once
#include "engine/core/Enum.h"

// The house's toys, one of each; missing-toy episodes and bubbles name them.
ENGINE_ENUM(ToyType, int, None = -1, Airplane = 0, StackRing = 1, Binoculars = 2, PinWheel = 3)

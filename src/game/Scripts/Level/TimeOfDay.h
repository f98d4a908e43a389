#pragma once
#include "engine/core/Enum.h"

// The three times of day a level can be set in.
ENGINE_ENUM(TimeOfDay, int, Morning = 0, Afternoon = 1, Evening = 2)

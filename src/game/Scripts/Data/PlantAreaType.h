#pragma once
#include "engine/core/Enum.h"

// The garden beds; the key of each bed's saved record.
ENGINE_ENUM(PlantAreaType, int, None = 0, Square1 = 1, Square2 = 2, Curve = 3, Neighbor = 4)

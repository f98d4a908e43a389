#pragma once
#include "engine/core/Enum.h"

// What a neighbour is doing.
ENGINE_ENUM(NeighbourAction, int, None = 0, Test = 1, Trading = 2)

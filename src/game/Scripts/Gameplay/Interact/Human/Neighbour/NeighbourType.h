#pragma once
#include "engine/core/Enum.h"

// Which of the two neighbours.
ENGINE_ENUM(NeighbourType, int, Man = 0, Woman = 1)

#pragma once
#include "engine/core/Enum.h"

// The trophies the darts game awards.
ENGINE_ENUM(DartTrophyType, int, First = 0, Second = 1, Third = 2)

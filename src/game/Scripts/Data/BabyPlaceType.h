#pragma once
#include "engine/core/Enum.h"

// The spots of the house that hold the baby; the save keeps the one it was left in.
ENGINE_ENUM(BabyPlaceType, int, Cradle = 0, ChangingTable = 1, HighChair = 2, Swing = 3, Bathtub = 4, Cabinet = 5,
            SeesawLeft = 6, SeesawRight = 7, HideAndSeekCarpet = 8, GameChair = 9)

#pragma once
#include "engine/core/Enum.h"

// The steps of a diaper change.
ENGINE_ENUM(BabyDiaperChangeState, int, None = 0, TakeoffDirtyDiaper = 1, Powder = 2, WearNewDiaper = 3)

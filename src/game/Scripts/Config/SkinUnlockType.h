#pragma once
#include "engine/core/Enum.h"

// How a locked character skin is unlocked.
ENGINE_ENUM(SkinUnlockType, int, None = 0, RewardAds = 1, LevelProgress = 3)

#pragma once
#include "engine/core/Enum.h"

// How a locked skin of a customisable item is unlocked.
ENGINE_ENUM(CustomizeUnlockType, int, Money = 0, RewardAds = 1)

#pragma once
#include "engine/core/Enum.h"

// The art and reward of a special offer.
ENGINE_ENUM(SpecialOfferType, int, Stars = 0, SandDigger = 1, NerfGun = 2, HalloweenGun = 3, FeaderCombo = 4,
            LuckySpin = 5)

#pragma once
#include "engine/core/Enum.h"

// The kinds of clothes and hair a character's skin can change.
ENGINE_ENUM(SkinType, int, Shirt = 0, Trouser = 1, Hair = 2, Glasses = 3, Bracelet = 4, Necklace = 5, Earrings = 6,
            Headband = 7)

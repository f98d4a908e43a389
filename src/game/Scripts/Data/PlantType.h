#pragma once
#include "engine/core/Enum.h"

// The plant kinds of the garden.
ENGINE_ENUM(PlantType, int, None = 0, Cucumber = 1, Carrot = 2, Pumpkin = 3, Rose = 4, Sunflower = 5, Tomato = 6,
            Tulip = 7)

#pragma once
#include "engine/core/Enum.h"

// What a character's thought bubble asks for. The flowers and toys share their names with
// PlantType and ToyType, so an activity finds a bubble by parsing such a name.
ENGINE_ENUM(BubbleType, int, None = -1, Basketball = 0, Coffee = 1, Piano = 2, Egg = 3, Spaghetti = 4, TV = 5, Rose = 6,
            Sunflower = 7, Tulip = 8, Pudding = 9, Soup = 10, Airplane = 11, StackRing = 12, Binoculars = 13,
            PinWheel = 14)

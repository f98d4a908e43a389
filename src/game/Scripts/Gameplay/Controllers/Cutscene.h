#pragma once
#include "engine/core/Enum.h"

// The authored short sequences, each a template in the cut-scene map.
ENGINE_ENUM(Cutscene, int, BrokenChair = 0, MouseTrap = 1, BananaPeel = 2, FartSpray = 3, CockroachCoffee = 4,
            ChickenRelease = 5, PaintingDestroy = 6, KoiPond = 7, BeeMale = 8, BeeFemale = 9, ElectricMale = 10,
            ElectricFemale = 11)

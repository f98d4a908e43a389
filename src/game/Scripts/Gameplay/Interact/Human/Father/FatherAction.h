#pragma once
#include "engine/core/Enum.h"

// What the father is doing. IdleAdvanced has no controller of its own; a scene may map one.
ENGINE_ENUM(FatherAction, int, None = 0, Eating = 1, WatchTV = 2, ChangeClothes = 3, Sleep = 4, Working = 5,
            Basketball = 6, Coffee = 7, WorkCoffee = 8, IdleAdvanced = 9)

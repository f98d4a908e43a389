#pragma once
#include "engine/core/Enum.h"

// What the sister is doing.
ENGINE_ENUM(SisterAction, int, None = 0, Sleep = 1, Study = 2, Eating = 3, WatchTV = 4, FixHair = 5, Lying = 6,
            Bathroom = 7, Piano = 8, FlowerWanting = 9, Fever = 10, MissingToy = 11, TreeHouse = 12)

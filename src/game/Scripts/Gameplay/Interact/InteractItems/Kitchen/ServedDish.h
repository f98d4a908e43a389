#pragma once
#include "engine/core/Enum.h"

// The dishes bought from the dish offer.
ENGINE_ENUM(SpecialDish, int, Steak = 0, Sushi = 1, Crab = 2)

#pragma once
#include "engine/core/Enum.h"

// What the neighbour woman's basket offers for a plant.
ENGINE_ENUM(TradingItem, int, Chicken = 0, Cake = 1)

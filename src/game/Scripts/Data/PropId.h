#pragma once
#include "engine/core/Enum.h"

// Props the player can unlock.
ENGINE_ENUM(PropId, int, CoffeeMachine = 0, CoffeeCup = 1)

#pragma once
#include "engine/core/Enum.h"

// The pets.
ENGINE_ENUM(PetType, int, None = 0, Dog = 1, Cat = 2, Capybara = 3, Ghost = 4)

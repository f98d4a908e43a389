#pragma once
#include "engine/core/Enum.h"

// Build indexes of the game's three scenes.
ENGINE_ENUM(SceneIndex, int, None = -1, Logo = 0, Splash = 1, Gameplay = 2)

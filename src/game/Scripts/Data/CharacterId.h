#pragma once
#include "engine/core/Enum.h"

// The people of the game.
ENGINE_ENUM(CharacterId, int, Mother = 0, Father = 1, Sister = 2, Baby = 3, NeighbourMan = 4, NeighbourWoman = 5)

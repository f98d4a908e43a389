#pragma once
#include "engine/core/Enum.h"

// The kinds of treasure chest, and of the keys that open them.
ENGINE_ENUM(ChestType, int, Gold = 0, Diamond = 1)

#pragma once
#include "engine/core/Enum.h"

// Which hand holds a bite while eating; only the right hand has a clip.
ENGINE_ENUM(EatStyle, int, Right = 0, Left = 1, Both = 2)

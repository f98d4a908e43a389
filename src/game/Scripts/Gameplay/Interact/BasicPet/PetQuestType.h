#pragma once
#include "engine/core/Enum.h"

// The quests a pet's graph can be sent: feeding it and cleaning up after it.
ENGINE_ENUM(PetQuestType, int, None = 0, Feed = 1, Clean = 2)

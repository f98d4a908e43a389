#pragma once
#include <cstdint>

#include "engine/core/Enum.h"

// What a quest row shows: never done, done, or undone after having been done.
ENGINE_ENUM(QuestStepStatus, uint8_t, Begin, Done, Reset)

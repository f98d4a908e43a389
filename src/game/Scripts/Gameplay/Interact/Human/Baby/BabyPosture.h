#pragma once
#include "engine/core/Enum.h"

// How the baby is laid: lying and sitting are its own postures; crawling and sleeping are only
// offsets of its model.
ENGINE_ENUM(BabyPosture, int, None = -1, Lying = 0, Sitting = 1, Crawling = 2, Sleep = 3)

#pragma once
#include "engine/content/Asset.h"

// One level: its quests, the characters' set-up and its time of day.
class LevelConfig : public engine::Asset {};

#pragma once
#include "engine/content/Asset.h"

// A quest: its steps, rewards and category.
class QuestConfig : public engine::Asset {};

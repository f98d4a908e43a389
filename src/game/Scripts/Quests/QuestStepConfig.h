#pragma once
#include "engine/content/Asset.h"

// One step of a quest.
class QuestStepConfig : public engine::Asset {};

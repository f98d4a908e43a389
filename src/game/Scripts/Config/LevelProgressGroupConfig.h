#pragma once
#include "engine/content/Asset.h"

// The star milestones of level progress.
class LevelProgressGroupConfig : public engine::Asset {};

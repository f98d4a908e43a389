#pragma once
#include "engine/content/Asset.h"

// The collectible milestones of the baby's growth.
class ProgressMilestonesConfig : public engine::Asset {};

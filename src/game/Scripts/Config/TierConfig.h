#pragma once
#include "engine/content/Asset.h"

// One tier of the leaderboard.
class TierConfig : public engine::Asset {};

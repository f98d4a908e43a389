#pragma once
#include "engine/content/Asset.h"

// The daily gifts, first cycle and later cycles.
class DailyRewardGroupConfig : public engine::Asset {};

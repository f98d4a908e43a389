#include "Scripts/Config/DailyRewardGroupConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(DailyRewardGroupConfig);

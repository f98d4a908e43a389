#include "Scripts/Config/LevelProgressGroupConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(LevelProgressGroupConfig);

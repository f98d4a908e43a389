#include "Scripts/Level/LevelConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(LevelConfig);

#include "Scripts/Config/ProgressMilestonesConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(ProgressMilestonesConfig);

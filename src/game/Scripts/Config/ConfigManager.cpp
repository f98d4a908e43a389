#include "Scripts/Config/ConfigManager.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(ConfigManager);

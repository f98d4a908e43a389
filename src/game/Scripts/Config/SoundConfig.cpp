#include "Scripts/Config/SoundConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(SoundConfig);

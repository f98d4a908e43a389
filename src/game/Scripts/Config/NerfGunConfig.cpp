/*
 * Registers NerfGunConfig with the engine; no fields are bound here.
 */
#include "Scripts/Config/NerfGunConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(NerfGunConfig);

/*
 * Registers the plant asset type, which has no fields of its own.
 */
#include "Scripts/Config/PlantConfigGroup.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(PlantConfigGroup);

/*
 * Registers the tier asset type, which has no fields of its own.
 */
#include "Scripts/Config/TierConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(TierConfig);

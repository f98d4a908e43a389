/*
 * Registers the product config, which has no fields to bind.
 */
#include "Scripts/Config/IAPConfig.h"

#include "engine/content/Fields.h"

ENGINE_REGISTER(IAPConfig);

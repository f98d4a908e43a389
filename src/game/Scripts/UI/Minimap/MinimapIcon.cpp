/*
 * Registers the icon component, which has no fields to describe.
 */
#include "Scripts/UI/Minimap/MinimapIcon.h"

#include "engine/content/Fields.h"

void MinimapIcon::Describe(engine::Fields<MinimapIcon>& /*f*/) {}

ENGINE_REGISTER(MinimapIcon);

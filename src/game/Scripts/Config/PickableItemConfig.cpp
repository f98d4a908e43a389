/*
 * Describes a pickable item by its inherited fields alone; the relays are not listed.
 */
#include "Scripts/Config/PickableItemConfig.h"

#include "engine/content/Fields.h"

void PickableItemConfig::Describe(engine::Fields<PickableItemConfig>& f) { f.Inherit<InteractableItemConfig>(); }

ENGINE_REGISTER(PickableItemConfig);

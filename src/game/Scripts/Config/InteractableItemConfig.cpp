/*
 * Registers the item config and binds its one field, the id.
 */
#include "Scripts/Config/InteractableItemConfig.h"

#include "engine/content/Fields.h"

void InteractableItemConfig::Describe(engine::Fields<InteractableItemConfig>& f) {
    f("itemId", &InteractableItemConfig::itemId);
}

ENGINE_REGISTER(InteractableItemConfig);

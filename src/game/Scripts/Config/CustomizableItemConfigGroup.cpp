/*
 * Registers the catalogue asset and binds its two separate lists, the interiors and the other
 * items, to the content.
 */
#include "Scripts/Config/CustomizableItemConfigGroup.h"

#include "engine/content/Fields.h"

void CustomizableItemConfigGroup::Describe(engine::Fields<CustomizableItemConfigGroup>& f) {
    f("customizableInteriors", &CustomizableItemConfigGroup::customizableInteriors);
    f("otherCustomizableItems", &CustomizableItemConfigGroup::otherCustomizableItems);
}

ENGINE_REGISTER(CustomizableItemConfigGroup);

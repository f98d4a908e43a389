#include "Scripts/Config/CustomizableItemConfig.h"

#include "engine/content/Fields.h"

void CustomizableItemConfig::Describe(engine::Fields<CustomizableItemConfig>& f) {
    f("itemId", &CustomizableItemConfig::itemId)("skinsData", &CustomizableItemConfig::skinsData);
}

ENGINE_REGISTER(CustomizableItemConfig);

#include "Scripts/Config/CustomizableInteriorConfig.h"

#include "engine/content/Fields.h"

void CustomizableInteriorConfig::Describe(engine::Fields<CustomizableInteriorConfig>& f) {
    f.Inherit<CustomizableItemConfig>();
    f("titleLs", &CustomizableInteriorConfig::titleLs);
}

ENGINE_REGISTER(CustomizableInteriorConfig);

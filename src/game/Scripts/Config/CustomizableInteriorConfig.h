#pragma once
#include "Scripts/Config/CustomizableItemConfig.h"
#include "engine/platform/Localization.h"

// Furniture or an appliance with its own tab in the customise-interior popup.
class CustomizableInteriorConfig : public CustomizableItemConfig {
public:
    // The tab's title.
    engine::LocalizedString titleLs;

    static void Describe(engine::Fields<CustomizableInteriorConfig>& f);
};

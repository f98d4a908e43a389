#pragma once
#include <string>
#include <vector>

#include "Scripts/Config/CustomizeSkinData.h"
#include "engine/content/Asset.h"

// A customisable object of the house and its numbered skins.
class CustomizableItemConfig : public engine::Asset {
public:
    // The key of the item in the saved customisation.
    std::string itemId;
    std::vector<CustomizeSkinData> skinsData;

    static void Describe(engine::Fields<CustomizableItemConfig>& f);
};

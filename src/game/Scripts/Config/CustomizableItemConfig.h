#pragma once
#include <string>
#include <vector>

#include "Scripts/Config/CustomizeSkinData.h"
#include "engine/content/Asset.h"

class CustomizingData;

// A customisable object of the house and its numbered skins.
class CustomizableItemConfig : public engine::Asset {
public:
    // The key of the item in the saved customisation.
    std::string itemId;
    std::vector<CustomizeSkinData> skinsData;

    // One of the skins still locked for this item in the saved game, chosen uniformly; false
    // (and null) when every skin that needs unlocking is unlocked.
    bool TryGetRandomLockedSkin(const CustomizeSkinData*& skin) const;
    bool TryGetRandomLockedSkin(const CustomizingData& saved, const CustomizeSkinData*& skin) const;

    static void Describe(engine::Fields<CustomizableItemConfig>& f);
};

#pragma once
#include <vector>

#include "Scripts/Config/CustomizableInteriorConfig.h"

// The catalogue of customisable objects: the interiors (one tab each), then the hand-held items.
class CustomizableItemConfigGroup : public engine::Asset {
public:
    std::vector<CustomizableInteriorConfig*> customizableInteriors;
    std::vector<CustomizableItemConfig*> otherCustomizableItems;

    static void Describe(engine::Fields<CustomizableItemConfigGroup>& f);
};

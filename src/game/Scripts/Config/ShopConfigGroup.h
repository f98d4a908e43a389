#pragma once
#include <vector>

#include "Scripts/Data/PetType.h"
#include "engine/content/Asset.h"

class InteractableItemConfig;

// What every shelf entry has: its price and whether it is for sale (an entry that is not stands on
// the shelf as "coming soon").
struct ShopItemConfigBase {
    int Price = 0;
    bool NotAvailable = false;
};

// A household item on the shop's shelf.
struct ShopInteractableItemConfig : ShopItemConfigBase {
    InteractableItemConfig* ItemConfig = nullptr;

    static void Describe(engine::Fields<ShopInteractableItemConfig>& f);
};

// A pet on the shop's shelf; carried by the asset, read by nothing in play.
struct ShopPetItemConfig : ShopItemConfigBase {
    PetType petType = PetType::Dog;

    static void Describe(engine::Fields<ShopPetItemConfig>& f);
};

// The base of the shop's two shelf groups.
struct ShopShelfGroupConfigBase {};

struct ShopInteractableGroupConfig : ShopShelfGroupConfigBase {
    // In shelf order.
    std::vector<ShopInteractableItemConfig> Items;

    static void Describe(engine::Fields<ShopInteractableGroupConfig>& f);
};

struct ShopPetGroupConfig : ShopShelfGroupConfigBase {
    std::vector<ShopPetItemConfig> Items;

    static void Describe(engine::Fields<ShopPetGroupConfig>& f);
};

// What the online shop sells.
class ShopConfigGroup : public engine::Asset {
public:
    ShopInteractableGroupConfig InteractableGroupConfig;
    ShopPetGroupConfig PetGroupConfig;

    static void Describe(engine::Fields<ShopConfigGroup>& f);
};

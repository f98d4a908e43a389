#pragma once
#include <string>

#include "Scripts/Data/PetType.h"
#include "Scripts/Utils/SerializedDictionary.h"
#include "engine/content/Asset.h"

// What the shop and the previews show of one pet: its name, its icon sprite and its model file.
struct PetAssetConfig {
    std::string DisplayName;
    std::string Icon;
    std::string Model;

    static void Describe(engine::Fields<PetAssetConfig>& f);
};

// The pets the game knows, by kind. Nothing in play reads it yet.
class PetConfigGroup : public engine::Asset {
public:
    // A pet's price in the shop.
    struct PetShopConfig {
        int MoneyPrice = 0;

        static void Describe(engine::Fields<PetShopConfig>& f);
    };

    SerializedDictionary<PetType, PetAssetConfig> petAssetMap;

    bool TryGetPetAssetConfig(PetType type, PetAssetConfig& out) const { return petAssetMap.TryGetValue(type, out); }

    static void Describe(engine::Fields<PetConfigGroup>& f);
};

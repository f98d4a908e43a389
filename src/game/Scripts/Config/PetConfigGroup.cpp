/*
 * Registers the pet catalogue and gives its content fields their names. The catalogue lists only
 * the map, while each entry describes its own name, icon and model.
 */
#include "Scripts/Config/PetConfigGroup.h"

#include "engine/content/Fields.h"

void PetAssetConfig::Describe(engine::Fields<PetAssetConfig>& f) {
    f("DisplayName", &PetAssetConfig::DisplayName)("Icon", &PetAssetConfig::Icon)("Model", &PetAssetConfig::Model);
}

void PetConfigGroup::PetShopConfig::Describe(engine::Fields<PetShopConfig>& f) {
    f("MoneyPrice", &PetShopConfig::MoneyPrice);
}

void PetConfigGroup::Describe(engine::Fields<PetConfigGroup>& f) { f("petAssetMap", &PetConfigGroup::petAssetMap); }

ENGINE_REGISTER(PetConfigGroup);

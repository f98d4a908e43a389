/*
 * Names the content fields of the shop, from the two shelf groups down to their single entries,
 * and registers the whole as one asset.
 */
#include "Scripts/Config/ShopConfigGroup.h"

#include "Scripts/Config/InteractableItemConfig.h"
#include "engine/content/Fields.h"

void ShopInteractableItemConfig::Describe(engine::Fields<ShopInteractableItemConfig>& f) {
    // The shared base has no Describe, so both entry types list Price and NotAvailable themselves;
    // a field added to the base must be listed in both.
    f("Price", &ShopInteractableItemConfig::Price)("NotAvailable", &ShopInteractableItemConfig::NotAvailable);
    f("ItemConfig", &ShopInteractableItemConfig::ItemConfig);
}

void ShopPetItemConfig::Describe(engine::Fields<ShopPetItemConfig>& f) {
    f("Price", &ShopPetItemConfig::Price)("NotAvailable", &ShopPetItemConfig::NotAvailable);
    // The content name is PetType, though the member is petType.
    f("PetType", &ShopPetItemConfig::petType);
}

void ShopInteractableGroupConfig::Describe(engine::Fields<ShopInteractableGroupConfig>& f) {
    f("Items", &ShopInteractableGroupConfig::Items);
}

void ShopPetGroupConfig::Describe(engine::Fields<ShopPetGroupConfig>& f) { f("Items", &ShopPetGroupConfig::Items); }

void ShopConfigGroup::Describe(engine::Fields<ShopConfigGroup>& f) {
    f("InteractableGroupConfig", &ShopConfigGroup::InteractableGroupConfig);
    f("PetGroupConfig", &ShopConfigGroup::PetGroupConfig);
}

ENGINE_REGISTER(ShopConfigGroup);

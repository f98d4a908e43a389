#include "Scripts/Gameplay/Player/PlayerInteract.h"

#include "Scripts/Gameplay/Animation/PlayerAnimation.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "engine/content/Fields.h"

engine::Transform* PlayerInteract::GetCarryItemContainer(CarryType carryType) const {
    for (const CarryItemContainer& c : carryItemContainerMap) {
        if (c.carryType == carryType && c.container) return &c.container->GetTransform();
    }
    return nullptr;
}

bool PlayerInteract::TryDropItem(bool release) {
    if (!interactData) return false;
    IPickable* item = interactData->CarryingItem();
    if (!item || !item->IsCanThrow()) return false;
    item->Drop();
    if (release) interactData->SetCarryingItem(nullptr, false);
    if (Player* player = interactData->GetPlayer(); player && player->Animation) player->Animation->DisableAllCarryIK();
    return true;
}

void PlayerInteract::CarryItemContainer::Describe(engine::Fields<CarryItemContainer>& f) {
    f("carryType", &CarryItemContainer::carryType)("container", &CarryItemContainer::container);
}

void PlayerInteract::Describe(engine::Fields<PlayerInteract>& f) {
    f("interactData", &PlayerInteract::interactData)("carryItemContainerMap", &PlayerInteract::carryItemContainerMap);
}

ENGINE_REGISTER(PlayerInteract::CarryItemContainer);
ENGINE_REGISTER(PlayerInteract);

#include "Scripts/Gameplay/Interact/SmartPhone.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "engine/content/Fields.h"

bool SmartPhone::TryUse(InteractUse use, InteractData* interactData) {
    if (use != InteractUse::UseSecondary) return BasePickableItem::TryUse(use, interactData);
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    if (PlayerInteract* hands = player ? player->Interact.Get() : nullptr) hands->TryUsePhone();
    return true;
}

void SmartPhone::Describe(engine::Fields<SmartPhone>& f) { f.Inherit<BasePickableItem>(); }

ENGINE_REGISTER(SmartPhone);

/*
 * Decides what happens when the bottle is offered to the baby. A ready bottle feeds the baby and
 * is reset; an unready one leaves its state alone and points the player to the next preparation
 * step.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/MilkBottle.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IMilkFeed.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

void MilkBottle::OnHandInteract(IMilkFeed* baby, InteractData* interactData) {
    if (!baby) return;
    if (CanUseToDrink()) {
        baby->GetMilk(_currentSkinIndex);
        if (giveToBabyStep) giveToBabyStep->Done();
        // With these cleared CanUseToDrink is false, so offering the bottle again before it is
        // refilled takes the hint path.
        HasPowder = false;
        HasWater = false;
        IsClean = false;
        ReleaseAndComeBack(interactData);
        return;
    }
    // Comes before the checks below, so the hint shows even with no player or house to turn
    // towards.
    PopupNotification::Show(addMilkNotiLs.Get(), 2.0f);
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    if (!player || !player->Movement || !house) return;
    // The first gap in the order wins: a dirty bottle without water leads to the tap, not the
    // faucet. The last case can only mean missing powder, as water and powder together returned
    // above.
    engine::SceneObject* next = !IsClean    ? house->KitchenWaterTapPoint.Get()
                                : !HasWater ? house->KitchenWaterFaucetPoint.Get()
                                            : house->MilkPowerPoint.Get();
    if (next) player->Movement->LookAt(next->GetTransform().Position());
}

void MilkBottle::Describe(engine::Fields<MilkBottle>& f) {
    f.Inherit<BasePickableItem>();
    f("giveToBabyStep", &MilkBottle::giveToBabyStep)("addMilkNotiLs", &MilkBottle::addMilkNotiLs);
    f("IsClean", &MilkBottle::IsClean)("HasWater", &MilkBottle::HasWater)("HasPowder", &MilkBottle::HasPowder);
    f.Method("SetBottleIndex", &MilkBottle::SetBottleIndex);
    f.Method("SetIsClean", &MilkBottle::SetIsClean);
    f.Method("SetHasWater", &MilkBottle::SetHasWater);
    f.Method("SetHasPowder", &MilkBottle::SetHasPowder);
}

ENGINE_REGISTER(MilkBottle);

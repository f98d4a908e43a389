/*
 * Handles offering the pacifier to the baby, with IsClean choosing between giving it and sending
 * the player to wash it.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/Pacifier.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/ISuckPacifier.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerMovement.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/UI/Panels/PopupNotification.h"
#include "engine/content/Fields.h"

void Pacifier::OnHandInteract(ISuckPacifier* suckPacifier, InteractData* interactData) {
    if (!suckPacifier) return;
    if (IsClean) {
        suckPacifier->GetPacifier();
        if (giveBabyStep) giveBabyStep->Done();
        // Cleared at each use, so the next offer fails until SetIsClean(true) is called.
        IsClean = false;
        ReleaseAndComeBack(interactData);
        return;
    }
    Player* player = interactData ? interactData->GetPlayer() : nullptr;
    // HasInstance is asked first, so Instance is called only when a house exists.
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    // Without a player, movement, house or tap point only the turn is skipped; the hint below
    // still shows.
    if (player && player->Movement && house && house->KitchenWaterTapPoint)
        player->Movement->LookAt(house->KitchenWaterTapPoint->GetTransform().Position());
    PopupNotification::Show(washNotiLs.Get(), 2.0f);
}

void Pacifier::Describe(engine::Fields<Pacifier>& f) {
    f.Inherit<BasicPickableItem>();
    f("giveBabyStep", &Pacifier::giveBabyStep)("washNotiLs", &Pacifier::washNotiLs)("IsClean", &Pacifier::IsClean);
    f.Method("SetIsClean", &Pacifier::SetIsClean);
}

ENGINE_REGISTER(Pacifier);

/*
 * Places the sister's meal at the house's eating point and lets a quest start it through the
 * shared StartForQuest path. The meal itself runs in the FamilyEatingController base.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterEatingController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterEatingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterEatingPoint.Get() : nullptr;
}

void SisterEatingController::OnCancelAction() {
    FamilyEatingController::OnCancelAction();
    // Hidden after the base cancel, so no dish wish stays over her once the meal is called off.
    HideBubble();
}

void SisterEatingController::OnQuestStart() { StartForQuest(); }

void SisterEatingController::Describe(engine::Fields<SisterEatingController>& f) {
    f.Inherit<FamilyEatingController<SisterInteractController>>();
    f.Method("OnQuestStart", &SisterEatingController::OnQuestStart);
    f.Method("SetBubblePudding", &SisterEatingController::SetBubblePudding);
    f.Method("SetBubbleSoup", &SisterEatingController::SetBubbleSoup);
}

ENGINE_REGISTER(SisterEatingController);

/*
 * Plays the bathroom animation at the house's bathroom stand point and starts a timer that ends
 * the stay.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterBathroomController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterBathroomController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterBathroomStandPoint.Get() : nullptr;
}

void SisterBathroomController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->Bathroom();
    // A timer left from an earlier set-up would end this stay early, so it is stopped before the
    // handle is reused.
    engine::StopRoutine(_standInBathRoomCrt);
    _standInBathRoomCrt = DoneAfter(standingTime);
}

void SisterBathroomController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    // Cancelled before standingTime is up, the timer would otherwise still report the activity
    // done.
    engine::StopRoutine(_standInBathRoomCrt);
}

void SisterBathroomController::Describe(engine::Fields<SisterBathroomController>& f) {
    f.Inherit<SisterInteractController>();
    f("standingTime", &SisterBathroomController::standingTime);
}

ENGINE_REGISTER(SisterBathroomController);

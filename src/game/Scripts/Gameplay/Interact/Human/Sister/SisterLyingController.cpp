/*
 * Lays the sister down at the house's sleep point, which her fever also uses.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterLyingController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterLyingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterSleepPoint.Get() : nullptr;
}

void SisterLyingController::SetUp() {
    // No timer is started here, unlike in the bathroom, so the pose has no time limit of its own.
    if (SisterAnimation* animation = Animation()) animation->Lying();
}

void SisterLyingController::Describe(engine::Fields<SisterLyingController>& f) {
    f.Inherit<SisterInteractController>();
}

ENGINE_REGISTER(SisterLyingController);

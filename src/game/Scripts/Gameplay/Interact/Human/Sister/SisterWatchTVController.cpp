/*
 * Seats the sister in front of the TV for a set time. SetUp plays the sitting idle and keeps the
 * handle from DoneAfter, which a cancel stops after the shared part.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterWatchTVController.h"

#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterWatchTVController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterWatchTVSeat.Get() : nullptr;
}

void SisterWatchTVController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->SitIdle();
    // Drops any earlier count, so the new sitting gets its full watchTime.
    engine::StopRoutine(_watchTVCrt);
    _watchTVCrt = DoneAfter(watchTime);
}

void SisterWatchTVController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_watchTVCrt);
}

void SisterWatchTVController::Describe(engine::Fields<SisterWatchTVController>& f) {
    f.Inherit<SisterInteractController>();
    f("watchTime", &SisterWatchTVController::watchTime);
}

ENGINE_REGISTER(SisterWatchTVController);

#include "Scripts/Gameplay/Interact/Human/Baby/BabyDiaperChangeController.h"

#include "engine/content/Fields.h"

void BabyDiaperChangeController::TakeOffDirtyDiaper(InteractData*) {
    if (_data.CurrentState == BabyDiaperChangeState::TakeoffDirtyDiaper) _data.CurrentState = BabyDiaperChangeState::Powder;
}

void BabyDiaperChangeController::ApplyPowder() {
    if (_data.CurrentState == BabyDiaperChangeState::Powder) _data.CurrentState = BabyDiaperChangeState::WearNewDiaper;
}

void BabyDiaperChangeController::WearNewDiaper() {
    if (_data.CurrentState == BabyDiaperChangeState::WearNewDiaper) _data.CurrentState = BabyDiaperChangeState::None;
}

void BabyDiaperChangeController::Describe(engine::Fields<BabyDiaperChangeController>& f) {
    f.Method("StartDiaperQuest", &BabyDiaperChangeController::StartDiaperQuest);
}

ENGINE_REGISTER(BabyDiaperChangeController);

#include "Scripts/Gameplay/Interact/Human/Baby/BabyDrinkController.h"

#include "engine/content/Fields.h"

void BabyDrinkController::StartDrinking(int index) {
    _isDrinkingMilk = true;
    _milkIndex = index;
}

void BabyDrinkController::StopDrinking() {
    _isDrinkingMilk = false;
    _isSuckingPacifier = false;
}

void BabyDrinkController::Describe(engine::Fields<BabyDrinkController>& f) {
    f.Method("StopDrinking", &BabyDrinkController::StopDrinking);
}

ENGINE_REGISTER(BabyDrinkController);

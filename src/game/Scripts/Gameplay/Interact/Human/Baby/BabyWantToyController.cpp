#include "Scripts/Gameplay/Interact/Human/Baby/BabyWantToyController.h"

#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "engine/content/Fields.h"

void BabyWantToyController::GetToy(BasicToy* toy) {
    if (!toy || toy->toyType != WantToy || WantToy == ToyType::None) return;
    WantToy = ToyType::None;
    _isPlayingToy = true;
}

void BabyWantToyController::Describe(engine::Fields<BabyWantToyController>& f) {
    f("WantToy", &BabyWantToyController::WantToy);
    f.Method("StartWantToy", &BabyWantToyController::StartWantToy);
    f.Method("StopPlayToy", &BabyWantToyController::StopPlayToy);
}

ENGINE_REGISTER(BabyWantToyController);

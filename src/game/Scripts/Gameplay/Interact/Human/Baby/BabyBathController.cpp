#include "Scripts/Gameplay/Interact/Human/Baby/BabyBathController.h"

#include "engine/content/Fields.h"

void BabyBathController::GetSoap(float value, int soapIndex) {
    _soapValue = value;
    _soapIndex = soapIndex;
}

void BabyBathController::GetShowered(float value) { _showerValue += value; }

void BabyBathController::Describe(engine::Fields<BabyBathController>&) {}

ENGINE_REGISTER(BabyBathController);

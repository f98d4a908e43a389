#include "Scripts/Gameplay/Interact/Human/Baby/BabyFeverController.h"

#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"
#include "engine/content/Fields.h"

void BabyFeverController::GetFever() {
    IsFever = true;
    NeedCheckThermal = true;
    NeedMedicine = true;
}

void BabyFeverController::GetMedicineBottle(BabyMedicineBottle* bottle, InteractData* interactData) {
    if (!bottle) return;
    NeedMedicine = false;
    _isDrinkingMedicine = true;
    bottle->ReleaseAndComeBack(interactData);
}

void BabyFeverController::Describe(engine::Fields<BabyFeverController>& f) {
    f("IsFever", &BabyFeverController::IsFever)("NeedCheckThermal", &BabyFeverController::NeedCheckThermal);
    f("NeedMedicine", &BabyFeverController::NeedMedicine);
    f.Method("GetFever", &BabyFeverController::GetFever);
    f.Method("ForceStopDrink", &BabyFeverController::ForceStopDrink);
}

ENGINE_REGISTER(BabyFeverController);

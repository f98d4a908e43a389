/*
 * Runs a fever through three flags: GetFever raises them, the thermometer check lowers one, and
 * only then does GetMedicineBottle accept a bottle, end the fever and start a timed drink.
 * Drinking waits out DrinkDuration and hands over to StopDrink, while ForceStopDrink reaches the
 * same end early. They share one routine handle, which stands for the drink's pending end.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyFeverController.h"

#include "Scripts/Gameplay/Interact/InteractItems/BabyRoom/BabyMedicineBottle.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

void BabyFeverController::GetFever() {
    IsFever = true;
    NeedMedicine = true;
    NeedCheckThermal = true;
    onGetFever.Invoke();
}

void BabyFeverController::GetMedicineBottle(BabyMedicineBottle* bottle, InteractData* interactData) {
    // A refused bottle is left as it is and no event fires. Once a bottle has been taken
    // NeedMedicine is false, so a second one is refused until the next fever.
    if (!bottle || !CanUseMedicine()) return;
    IsFever = false;
    NeedMedicine = false;
    if (bringMedicineForBabyStep) bringMedicineForBabyStep->Done();
    bottle->ReleaseAndComeBack(interactData);
    onGetHealthy.Invoke();
    StartDrink();
}

void BabyFeverController::StartDrink() {
    _isDrinkingMedicine = true;
    if (engine::SceneObject* model = medicine.Get()) model->SetActive(true);
    // A drink started over a running one drops the old timer, so the full 6 s count again from
    // here.
    engine::StopRoutine(_stopDrinkingCrt);
    _stopDrinkingCrt = engine::StartRoutine(this, Drinking());
    onStartDrinkMedicine.Invoke();
}

engine::Routine BabyFeverController::Drinking() {
    co_await engine::Wait(DrinkDuration);
    // Cleared before StopDrink raises its event, so a listener that starts another drink doesn't
    // lose its new handle.
    _stopDrinkingCrt = {};
    StopDrink();
}

void BabyFeverController::StopDrink() {
    _isDrinkingMedicine = false;
    if (engine::SceneObject* model = medicine.Get()) model->SetActive(false);
    onStopDrinkMedicine.Invoke();
}

void BabyFeverController::ForceStopDrink() {
    engine::StopRoutine(_stopDrinkingCrt);
    _stopDrinkingCrt = {};
    StopDrink();
}

void BabyFeverController::Describe(engine::Fields<BabyFeverController>& f) {
    f("bringMedicineForBabyStep", &BabyFeverController::bringMedicineForBabyStep)("medicine", &BabyFeverController::medicine);
    f("onGetFever", &BabyFeverController::onGetFever)("onGetHealthy", &BabyFeverController::onGetHealthy);
    f("onStartDrinkMedicine", &BabyFeverController::onStartDrinkMedicine);
    f("onStopDrinkMedicine", &BabyFeverController::onStopDrinkMedicine);
    f("IsFever", &BabyFeverController::IsFever)("NeedCheckThermal", &BabyFeverController::NeedCheckThermal);
    f("NeedMedicine", &BabyFeverController::NeedMedicine);
    f.Method("GetFever", &BabyFeverController::GetFever);
    f.Method("ThermalCheck", &BabyFeverController::ThermalCheck);
    f.Method("ForceStopDrink", &BabyFeverController::ForceStopDrink);
}

ENGINE_REGISTER(BabyFeverController);

/*
 * Runs the sister's illness as a routine that polls flags set from outside. OnQuestStart clears
 * the flags and brings her to bed, SetUp shows the fever and starts the routine, and GetMedicine,
 * GetWater and OnQuestComplete each raise one flag it waits for. Cancelling stops the routine and
 * removes the fever look.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterFeverController.h"

#include "QuorlinSDK/Scripts/QLDebug.h"
#include "Scripts/Gameplay/Animation/SisterAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* SisterFeverController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->SisterSleepPoint.Get() : nullptr;
}

void SisterFeverController::Init() {
    SisterInteractController::Init();
    Show(feverEffect, false);
}

ThermalStatus SisterFeverController::GetThermalStatus() {
    return _beHealthy ? ThermalStatus::NormalHuman : ThermalStatus::FeverHuman;
}

void SisterFeverController::OnQuestStart() {
    // The flags are cleared before the start because the routine reads them; values left from an
    // earlier fever would let it pass its waits at once.
    _beHealthy = false;
    HasWater = false;
    CheckThermal = false;
    HasMedicine = false;
    StartForQuest();
}

// Only raises the flag; a running Fever routine sees it when it next polls and plays the recovery.
void SisterFeverController::OnQuestComplete() { _beHealthy = true; }

void SisterFeverController::SetUp() {
    if (SisterAnimation* animation = Animation()) animation->BedIdle();
    SetFever(true);
    // Keeps a repeated set-up from leaving two fever routines running.
    engine::StopRoutine(_feverCrt);
    _feverCrt = engine::StartRoutine(this, Fever());
    SetActiveInteractableCollider(true);
    Sister::LogMoment("has a fever in bed");
}

void SisterFeverController::SetFever(bool isFever) {
    if (SisterAnimation* animation = Animation()) animation->SetFever(isFever);
    Show(feverEffect, isFever);
}

// The waits are in sequence, yet care may come in either order because the flags stay set: with
// water first, the medicine loop holds, then the water loop passes at once.
engine::Routine SisterFeverController::Fever() {
    while (!HasMedicine) co_await engine::NextFrame{};
    QLDebug::Log("Has medicine!");
    while (!HasWater) co_await engine::NextFrame{};
    QLDebug::Log("Has water!");
    while (!_beHealthy) co_await engine::NextFrame{};
    SetFever(false);
    if (SisterAnimation* animation = Animation()) animation->BedDrinkWater();
    HideActiveInteractableCollider();
    onBeHealthy.Invoke();
    Sister::LogMoment("drinks and is well again");
    // She stays in bed, already without the fever look, for 10 seconds before the activity ends.
    co_await Yielders::Get(kRecoveryTime);
    OnDoneAction();
    Sister::LogMoment("gets up after her fever");
}

void SisterFeverController::OnCancelAction() {
    SisterInteractController::OnCancelAction();
    engine::StopRoutine(_feverCrt);
    // Changes only her look. _beHealthy is untouched, so the thermometer's answer still depends on
    // the quest completing.
    SetFever(false);
}

void SisterFeverController::Describe(engine::Fields<SisterFeverController>& f) {
    f.Inherit<SisterInteractController>();
    f("onBeHealthy", &SisterFeverController::onBeHealthy)("feverEffect", &SisterFeverController::feverEffect);
    f.Method("OnQuestStart", &SisterFeverController::OnQuestStart);
    f.Method("OnQuestComplete", &SisterFeverController::OnQuestComplete);
    f.Method("GetMedicine", &SisterFeverController::GetMedicine);
    f.Method("GetWater", &SisterFeverController::GetWater);
}

ENGINE_REGISTER(SisterFeverController);

/*
 * Runs a timed spell of work at the father's desk. SetUp plays the pose, starts the timer routine
 * and swaps his default interactable for the desk's; the routine ends the activity after
 * kWorkingTime unless OnCancelAction stops it first.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkingController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherWorkingController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherWorkingPoint.Get() : nullptr;
}

void FatherWorkingController::SetUp() {
    Father* f = father.Get();
    if (f && f->Animation) f->Animation->Working();
    // An earlier timer still running would end this spell too soon.
    engine::StopRoutine(_workingCrt);
    _workingCrt = engine::StartRoutine(this, Working());
    SetActiveInteractableCollider(true);
}

engine::Routine FatherWorkingController::Working() {
    co_await Yielders::Get(kWorkingTime);
    OnDoneAction();
}

void FatherWorkingController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    // Left running, the timer would call OnDoneAction in the middle of whatever activity took
    // over.
    engine::StopRoutine(_workingCrt);
}

void FatherWorkingController::Describe(engine::Fields<FatherWorkingController>& f) {
    f.Inherit<FatherInteractController>();
}

ENGINE_REGISTER(FatherWorkingController);

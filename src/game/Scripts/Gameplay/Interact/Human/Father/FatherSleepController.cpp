/*
 * Puts the father to sleep for sleepTime and gets him up again. SetUp plays the sleep animation,
 * tells the listeners and starts the timer routine. Whether the time runs out or the sleep is
 * cancelled, the activity is ended first and GetUp follows.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherSleepController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherSleepController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherSleepPoint.Get() : nullptr;
}

void FatherSleepController::SetUp() {
    Father* f = father.Get();
    if (f && f->Animation) f->Animation->Sleep();
    onSleep.Invoke();
    // A second set-up restarts the full time instead of leaving two timers to wake him.
    engine::StopRoutine(_sleepCrt);
    _sleepCrt = engine::StartRoutine(this, Sleeping());
}

engine::Routine FatherSleepController::Sleeping() {
    co_await Yielders::Get(sleepTime);
    OnDoneAction();
    GetUp();
}

void FatherSleepController::GetUp() {
    Father* f = father.Get();
    if (!f) return;
    if (f->Animation) {
        // Ended instantly, because he is moved to a standing place just below and must not still
        // be lying down there.
        f->Animation->EndActionInstant();
        f->Animation->EyeAwake();
    }
    if (NpcActionPoint* point = InteractPoint()) {
        f->GetTransform().SetPositionAndRotation(point->GetTransform().Position(),
                                                 engine::EulerToQuat(point->GetExitActionRot()));
    }
}

void FatherSleepController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    // Stopped so that the timer cannot end a later activity and move him back to the bed.
    engine::StopRoutine(_sleepCrt);
    GetUp();
}

void FatherSleepController::Describe(engine::Fields<FatherSleepController>& f) {
    f.Inherit<FatherInteractController>();
    f("onSleep", &FatherSleepController::onSleep)("sleepTime", &FatherSleepController::sleepTime);
}

ENGINE_REGISTER(FatherSleepController);

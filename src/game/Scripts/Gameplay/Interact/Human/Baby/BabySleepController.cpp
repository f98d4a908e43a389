/*
 * Runs a sleep as a timed routine. StartSleep sets the flags, the animation and the effect, and
 * WakeUp reverses the sleeping state once SleepDuration has passed. The handle in _sleepCrt ties
 * them together and tells whether a wake-up is pending.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabySleepController.h"

#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyAnimation.h"
#include "engine/content/Fields.h"

void BabySleepController::StartSleep() {
    ::Baby* b = baby.Get();
    if (b) {
        if (::BabyAnimation* anim = b->BabyAnimation.Get()) anim->Sleep();
    }
    IsSleepy = false;
    IsSleeping = true;
    // Stops an earlier timer so that two never overlap: a second call 4 s into a sleep wakes the
    // baby at 14 s, not at 10 s.
    engine::StopRoutine(_sleepCrt);
    _sleepCrt = engine::StartRoutine(this, WakeUp());
    if (engine::SceneObject* effect = sleepEffect.Get()) effect->SetActive(true);
}

engine::Routine BabySleepController::WakeUp() {
    co_await engine::Wait(SleepDuration);
    // Dropped first, so IsWakeUpRunning is already false while the posture is updated below.
    _sleepCrt = {};
    IsSleeping = false;
    if (::Baby* b = baby.Get()) {
        if (::BabyAnimation* anim = b->BabyAnimation.Get()) anim->EndAction();
        b->UpdateAnimCurrentPosture();
    }
    if (engine::SceneObject* effect = sleepEffect.Get()) effect->SetActive(false);
}

void BabySleepController::TryEndSleep() {
    engine::StopRoutine(_sleepCrt);
    _sleepCrt = {};
}

void BabySleepController::Describe(engine::Fields<BabySleepController>& f) {
    f("baby", &BabySleepController::baby)("sleepEffect", &BabySleepController::sleepEffect);
    f("IsSleepy", &BabySleepController::IsSleepy)("IsSleeping", &BabySleepController::IsSleeping);
    f.Method("SetSleepy", &BabySleepController::SetSleepy);
}

ENGINE_REGISTER(BabySleepController);

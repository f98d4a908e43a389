/*
 * Runs two timed actions, drinking milk and sucking a pacifier, each with its own flag, prop,
 * routine and pair of events. A start method sets the flag, shows its prop and hides the other
 * one, replaces its running routine and raises the start event. The routine waits, undoes this and
 * raises the stop event. StopDrinking cuts both actions short without raising either stop event.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyDrinkController.h"

#include "Scripts/GameManager.h"
#include "engine/content/Fields.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

void BabyDrinkController::StartDrinking(int milkIndex) {
    _isDrinkingMilk = true;
    _milkIndex = milkIndex;
    ToggleBottle(true);
    TogglePacifier(false);
    // A second bottle starts the full time again; the old routine, left running, would take the
    // new bottle away early.
    engine::StopRoutine(_stopDrinkingCrt);
    _stopDrinkingCrt = engine::StartRoutine(this, Drinking(milkIndex));
    onStartDrinking.Invoke();
    // Set at the start of the drink, so a feeding cut short by StopDrinking still counts as the
    // first one.
    if (GameManager::HasInstance()) GameManager::Instance()->data.user.isFinishFirstTimeMakeMilkForBaby = true;
}

// The bottle stays for EffectDelay plus EffectDuration whatever the milk. Index 1 adds the fire
// and index 2 the electric effect after the first wait; other indexes show neither.
engine::Routine BabyDrinkController::Drinking(int milkIndex) {
    co_await engine::Wait(EffectDelay);
    if (milkIndex == 2) Show(electricEffect, true);
    if (milkIndex == 1) Show(fireEffect, true);
    co_await engine::Wait(EffectDuration);
    // Cleared before the stop event, so a listener that calls StopDrinking does not stop the
    // routine it is being called from, and one that starts a new drink keeps its new handle.
    _stopDrinkingCrt = {};
    _isDrinkingMilk = false;
    ToggleBottle(false);
    onStopDrinking.Invoke();
    ClearEffect();
}

void BabyDrinkController::StartSuckPacifier() {
    _isSuckingPacifier = true;
    TogglePacifier(true);
    ToggleBottle(false);
    engine::StopRoutine(_stopSuckingCrt);
    _stopSuckingCrt = engine::StartRoutine(this, Sucking());
    onStartSucking.Invoke();
}

engine::Routine BabyDrinkController::Sucking() {
    co_await engine::Wait(SuckDuration);
    // The handle is dropped before the event for the same reason as in Drinking.
    _stopSuckingCrt = {};
    _isSuckingPacifier = false;
    TogglePacifier(false);
    onStopSucking.Invoke();
}

// Ends both actions whichever is running, and can be called when neither is. Code waiting for
// onStopDrinking or onStopSucking hears nothing from here.
void BabyDrinkController::StopDrinking() {
    engine::StopRoutine(_stopDrinkingCrt);
    engine::StopRoutine(_stopSuckingCrt);
    _stopDrinkingCrt = {};
    _stopSuckingCrt = {};
    _isDrinkingMilk = false;
    _isSuckingPacifier = false;
    ToggleBottle(false);
    TogglePacifier(false);
    ClearEffect();
}

void BabyDrinkController::ToggleBottle(bool active) { Show(bottle, active); }
void BabyDrinkController::TogglePacifier(bool active) { Show(pacifier, active); }

void BabyDrinkController::UpdateFxByPosture(BabyPosture posture) {
    engine::SceneObject* fire = fireEffect.Get();
    if (!fire) return;
    const bool leaning = posture == BabyPosture::Lying || posture == BabyPosture::Sleep;
    // The angles are set outright and not added, so repeated posture updates do not build up:
    // lying or asleep gives -70 degrees about x, other postures give zero. The electric effect is
    // not turned.
    fire->GetTransform().SetLocalEulerAngles(leaning ? engine::Vec3{-70, 0, 0} : engine::Vec3{0, 0, 0});
}

void BabyDrinkController::ClearEffect() {
    Show(fireEffect, false);
    Show(electricEffect, false);
}

void BabyDrinkController::Describe(engine::Fields<BabyDrinkController>& f) {
    f("bottle", &BabyDrinkController::bottle)("pacifier", &BabyDrinkController::pacifier);
    f("onStartDrinking", &BabyDrinkController::onStartDrinking)("onStopDrinking", &BabyDrinkController::onStopDrinking);
    f("onStartSucking", &BabyDrinkController::onStartSucking)("onStopSucking", &BabyDrinkController::onStopSucking);
    f("fireEffect", &BabyDrinkController::fireEffect)("electricEffect", &BabyDrinkController::electricEffect);
    f.Method("StopDrinking", &BabyDrinkController::StopDrinking);
    f.Method("ToggleBottle", &BabyDrinkController::ToggleBottle);
    f.Method("TogglePacifier", &BabyDrinkController::TogglePacifier);
    f.Method("UpdateFxByPosture", &BabyDrinkController::UpdateFxByPosture);
    f.Method("ClearEffect", &BabyDrinkController::ClearEffect);
}

ENGINE_REGISTER(BabyDrinkController);

/*
 * Drives a wish from start to end of play. StartWantToy picks a free toy and has the house's
 * missing-toy controller mark it; GetToy accepts a toy of the wanted kind and hands over to
 * HoldToy, which shows the model and starts the Playing timer. WantToy links the steps: it is set
 * by the wish, matched in GetToy and cleared in HoldToy.
 */
#include "Scripts/Gameplay/Interact/Human/Baby/BabyWantToyController.h"

#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Gameplay/Interact/Human/Baby/Baby.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyBubbleController.h"
#include "Scripts/Gameplay/Interact/Human/Baby/BabyMissingToyController.h"
#include "Scripts/Gameplay/Interact/InteractItems/Toy/BasicToy.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/core/Log.h"

void BabyWantToyController::StartWantToy() {
    HouseManager* house = HouseManager::HasInstance() ? HouseManager::Instance() : nullptr;
    // The toy is chosen before any field changes, so a wish that cannot start leaves the earlier
    // state untouched.
    BasicToy* toy = house ? house->GetRandomUnpickedToy() : nullptr;
    if (!toy) {
        // Every toy is in the hands or lent out: there is nothing to wish for.
        engine::Log::Warning("baby: no toy of the house is free to be wished for");
        return;
    }
    IsWantingToy = true;
    _babyMissingToyController = house->BabyMissingController;
    _toy = toy;
    if (BabyMissingToyController* missing = _babyMissingToyController.Get()) missing->Init(toy);
    WantToy = toy->toyType;
    if (::Baby* b = baby.Get()) {
        if (BabyBubbleController* bubbles = b->BubbleController.Get()) bubbles->StartToyBubble(WantToy);
    }
    // Fired last, so listeners find the wish fully set up.
    onWantToy.Invoke();
}

void BabyWantToyController::GetToy(BasicToy* toy) {
    // The match is by kind, not by object: a different toy of the same type also fulfils the wish.
    // Once WantToy is None, further toys are refused.
    if (!toy || WantToy == ToyType::None || toy->toyType != WantToy) return;
    if (bringToyForBabyStep) bringToyForBabyStep->Done();
    IsWantingToy = false;
    IsPlayingToy = true;
    HoldToy();
    onGetToy.Invoke();
    if (findToyStep) findToyStep->ResetStep();
    // The marked toy is released only after the step has been reset and the listeners have run.
    if (BabyMissingToyController* missing = _babyMissingToyController.Get()) missing->Clear();
    _toy = nullptr;
}

void BabyWantToyController::HoldToy() {
    // Hides every model first, so a toy from an earlier play does not stay in the hands beside the
    // new one.
    HideToy();
    if (auto* model = toysOnHand.Find(WantToy)) {
        if (engine::SceneObject* o = model->Get()) o->SetActive(true);
    }
    // Cleared only after the lookup above has used it.
    WantToy = ToyType::None;
    // Without this stop, an old timer would cut the new play short. A toy given 5 s into a play
    // lasts until 14 s, not 9 s.
    engine::StopRoutine(_stopPlayingCrt);
    _stopPlayingCrt = engine::StartRoutine(this, Playing());
}

engine::Routine BabyWantToyController::Playing() {
    co_await engine::Wait(PlayDuration);
    // Cleared before the event, so a listener that starts a new play does not try to stop this
    // finishing routine.
    _stopPlayingCrt = {};
    HideToy();
    IsPlayingToy = false;
    onStopPlayingToy.Invoke();
}

void BabyWantToyController::HideToy() {
    for (const auto& [type, model] : toysOnHand) {
        if (engine::SceneObject* o = model.Get()) o->SetActive(false);
    }
}

// Ends the play early and silently: onStopPlayingToy fires only when the timer runs out.
void BabyWantToyController::StopPlayToy() {
    HideToy();
    IsPlayingToy = false;
    engine::StopRoutine(_stopPlayingCrt);
    _stopPlayingCrt = {};
}

void BabyWantToyController::Describe(engine::Fields<BabyWantToyController>& f) {
    f("baby", &BabyWantToyController::baby);
    f("onWantToy", &BabyWantToyController::onWantToy)("onGetToy", &BabyWantToyController::onGetToy);
    f("onStopPlayingToy", &BabyWantToyController::onStopPlayingToy)("toysOnHand", &BabyWantToyController::toysOnHand);
    f("findToyStep", &BabyWantToyController::findToyStep)("bringToyForBabyStep", &BabyWantToyController::bringToyForBabyStep);
    f("WantToy", &BabyWantToyController::WantToy);
    f.Method("StartWantToy", &BabyWantToyController::StartWantToy);
    f.Method("HoldToy", &BabyWantToyController::HoldToy);
    f.Method("HideToy", &BabyWantToyController::HideToy);
    f.Method("StopPlayToy", &BabyWantToyController::StopPlayToy);
}

ENGINE_REGISTER(BabyWantToyController);

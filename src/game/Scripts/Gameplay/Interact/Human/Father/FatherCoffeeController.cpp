/*
 * Runs the father's coffee break as two timed stages, a wait and a drink, each in its own routine.
 * SetUp poses him and starts the wait; StartDrinkingCoffee, called from outside when the coffee
 * arrives, stops it and starts Drinking. Either stage running out calls OnDoneAction, and a cancel
 * stops both routines. All endings pass through ClearActivity, which puts the props and bubble
 * away. The pose, reward, drinking and clean-up are virtual, so a derived activity can change them
 * and keep this flow.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherCoffeeController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherEatingPoint.Get() : nullptr;
}

void FatherCoffeeController::Init() {
    FatherInteractController::Init();
    Show(coffeeCup, false);
}

// An unset prop is skipped, so callers need no check of their own.
void FatherCoffeeController::Show(const engine::Ref<engine::SceneObject>& obj, bool shown) {
    if (engine::SceneObject* o = obj.Get()) o->SetActive(shown);
}

void FatherCoffeeController::WaitingPose() {
    if (Father* f = father.Get(); f && f->Animation) f->Animation->SitPhoneIdle();
    Show(phone, true);
}

void FatherCoffeeController::SetUp() {
    WaitingPose();
    // The old wait is stopped even when no new one starts; otherwise a timer from an earlier
    // set-up could end a quest's unlimited wait.
    engine::StopRoutine(_waitingCoffeeCrt);
    if (!_waitForCoffeeLongTerm) _waitingCoffeeCrt = engine::StartRoutine(this, WaitingCoffee());
    SetActiveInteractableCollider(true);
    Father* f = father.Get();
    if (NpcBubbleController* bubble = f ? f->BubbleController.Get() : nullptr) {
        if (engine::SceneObject* at = bubblePoint.Get())
            bubble->GetTransform().SetPosition(at->GetTransform().Position());
        bubble->ShowBubble(BubbleType::Coffee);
    }
}

engine::Routine FatherCoffeeController::WaitingCoffee() {
    co_await Yielders::Get(kWaitingTime);
    OnDoneAction();
}

void FatherCoffeeController::OnQuestStart() {
    // Set before the start, because SetUp reads it to decide whether to run the timer.
    _waitForCoffeeLongTerm = true;
    OnStartAction();
}

void FatherCoffeeController::StartDrinkingCoffee() {
    // The flag is read before it is reset. A quest coffee therefore pays nothing, but the next
    // ordinary one has the time limit again and can pay.
    if (!_waitForCoffeeLongTerm && PaysReward()) GetReward();
    _waitForCoffeeLongTerm = false;
    // Without this stop, coffee brought at 55 s would be cut short: the 60 s wait would call
    // OnDoneAction 5 s into the 10 s drink.
    engine::StopRoutine(_waitingCoffeeCrt);
    Father* f = father.Get();
    if (NpcBubbleController* bubble = f ? f->BubbleController.Get() : nullptr) bubble->HideBubble();
    // His interactable goes down at once, so a second cup cannot be handed over while he drinks.
    if (BasicInteractable* own = interactable.Get()) own->Object().SetActive(false);
    onStartDrink.Invoke();
    engine::StopRoutine(_drinkingCrt);
    _drinkingCrt = engine::StartRoutine(this, Drinking());
}

engine::Routine FatherCoffeeController::Drinking() {
    Show(phone, false);
    if (Father* f = father.Get(); f && f->Animation) f->Animation->DrinkingCoffee();
    Show(coffeeCup, true);
    co_await Yielders::Get(kDrinkingTime);
    Show(coffeeCup, false);
    OnDoneAction();
}

void FatherCoffeeController::ClearActivity() {
    Show(phone, false);
    Show(coffeeCup, false);
    Father* f = father.Get();
    if (NpcBubbleController* bubble = f ? f->BubbleController.Get() : nullptr) bubble->HideBubble();
}

void FatherCoffeeController::OnCancelAction() {
    FatherInteractController::OnCancelAction();
    engine::StopRoutine(_waitingCoffeeCrt);
    engine::StopRoutine(_drinkingCrt);
    ClearActivity();
}

void FatherCoffeeController::OnDoneAction() {
    FatherInteractController::OnDoneAction();
    ClearActivity();
}

void FatherCoffeeController::Describe(engine::Fields<FatherCoffeeController>& f) {
    f.Inherit<FatherInteractController>();
    f("bubblePoint", &FatherCoffeeController::bubblePoint)("coffeeCup", &FatherCoffeeController::coffeeCup);
    f("phone", &FatherCoffeeController::phone)("onStartDrink", &FatherCoffeeController::onStartDrink);
    f.Method("OnQuestStart", &FatherCoffeeController::OnQuestStart);
}

ENGINE_REGISTER(FatherCoffeeController);

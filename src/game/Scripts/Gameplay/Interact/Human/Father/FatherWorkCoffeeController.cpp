/*
 * Supplies the desk's place, pose and drinking routine to the coffee activity it inherits.
 * Drinking shows the cup for one kDrinkingTime, then has him work for another before the activity
 * ends, so the whole routine lasts two of them.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkCoffeeController.h"

#include "Scripts/Gameplay/Animation/FatherAnimation.h"
#include "Scripts/Gameplay/House/HouseManager.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"

NpcActionPoint* FatherWorkCoffeeController::InteractPoint() {
    HouseManager* house = HouseManager::Instance();
    return house ? house->FatherWorkingPoint.Get() : nullptr;
}

void FatherWorkCoffeeController::WaitingPose() {
    if (Father* f = father.Get(); f && f->Animation) f->Animation->Working();
}

engine::Routine FatherWorkCoffeeController::Drinking() {
    Father* f = father.Get();
    if (f && f->Animation) f->Animation->DrinkingCoffee();
    Show(coffeeCup, true);
    co_await Yielders::Get(kDrinkingTime);
    Show(coffeeCup, false);
    // Looked up again after the wait, since he may be gone by the time the routine resumes.
    f = father.Get();
    if (f && f->Animation) f->Animation->Working();
    co_await Yielders::Get(kDrinkingTime);
    OnDoneAction();
}

void FatherWorkCoffeeController::ClearActivity() {
    // Drinking stopped before its second Show would otherwise leave the cup in view.
    Show(coffeeCup, false);
    Father* f = father.Get();
    if (NpcBubbleController* bubble = f ? f->BubbleController.Get() : nullptr) bubble->HideBubble();
}

void FatherWorkCoffeeController::Describe(engine::Fields<FatherWorkCoffeeController>& f) {
    f.Inherit<FatherCoffeeController>();
}

ENGINE_REGISTER(FatherWorkCoffeeController);

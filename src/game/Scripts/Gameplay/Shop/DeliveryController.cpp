/*
 * Delivers an ordered food box after a delay. OnCompleteOrderFood starts a routine that waits,
 * spawns a copy of foodPackage at the delivery point and then completes the waiting quest step.
 * Each order starts its own routine, so two orders in quick succession bring two boxes.
 */
#include "Scripts/Gameplay/Shop/DeliveryController.h"

#include "Scripts/Gameplay/Shop/FoodPackage.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "Scripts/Utils/Yielders.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void DeliveryController::OnCompleteOrderFood() { engine::StartRoutine(this, DeliverFood()); }

engine::Routine DeliveryController::DeliverFood() {
    co_await Yielders::Get(kFoodDeliverySeconds);
    FoodPackage* original = foodPackage.Get();
    engine::SceneObject* point = foodDeliveryPoint.Get();
    if (original && point) {
        engine::Instantiate(original, point->GetTransform().Position(), point->GetTransform().Rotation());
    }
    // The step is completed after the frame in which the box was spawned, and also when the box or
    // the point is unset, so the quest can go on.
    co_await Yielders::EndOffFrame;
    if (waitingDeliveryFoodStep) waitingDeliveryFoodStep->Done();
}

std::vector<const QuestStepConfig*> DeliveryController::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    // An unset step is left out, so callers never get a null.
    for (const QuestStepConfig* step : {waitingDeliveryFoodStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void DeliveryController::Describe(engine::Fields<DeliveryController>& f) {
    f("foodPackage", &DeliveryController::foodPackage)("foodDeliveryPoint", &DeliveryController::foodDeliveryPoint);
    f("waitingDeliveryFoodStep", &DeliveryController::waitingDeliveryFoodStep);
    f.Method("OnCompleteOrderFood", &DeliveryController::OnCompleteOrderFood);
}

ENGINE_REGISTER(DeliveryController);

/*
 * Adds quest progress and storage to a pickable food box. Picking it up completes a quest step;
 * storing it empties the hands, drops it and destroys its object.
 */
#include "Scripts/Gameplay/Shop/FoodPackage.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/runtime/World.h"

void FoodPackage::Pick(engine::Transform* parent) {
    BasePickableItem::Pick(parent);
    if (pickUpFoodPackageStep) pickUpFoodPackageStep->Done();
}

void FoodPackage::StorageFood(InteractData* interactData) {
    // The hands are cleared only if they hold this very box, so another carried item stays. The
    // cast compares both sides as the same base type.
    if (interactData && interactData->CarryingItem() == static_cast<IPickable*>(this)) {
        interactData->SetCarryingItem(nullptr, false);
    }
    Unpick();
    engine::Destroy(&Object());
}

std::vector<const QuestStepConfig*> FoodPackage::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {pickUpFoodPackageStep}) {
        if (step) steps.push_back(step);
    }
    return steps;
}

void FoodPackage::Describe(engine::Fields<FoodPackage>& f) {
    f.Inherit<BasePickableItem>();
    f("pickUpFoodPackageStep", &FoodPackage::pickUpFoodPackageStep);
}

ENGINE_REGISTER(FoodPackage);

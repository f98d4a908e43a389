/*
 * Lets the carried item decide whether the fridge can be used, then hands it the storing and marks
 * the quest step done.
 */
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/Fridge.h"

#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IFoodContainer.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"
#include "engine/render/Outline.h"

namespace {

IFoodContainer* CarriedFood(InteractData* interactData) {
    // The cast gives null both for empty hands and for an item that is no food container, so
    // either makes the fridge unusable.
    return interactData ? dynamic_cast<IFoodContainer*>(interactData->CarryingItem()) : nullptr;
}

}  // namespace

bool Fridge::CanInteract(InteractData* interactData) { return CarriedFood(interactData) != nullptr; }

void Fridge::Interact(InteractData* interactData) {
    IFoodContainer* food = CarriedFood(interactData);
    // Interact looks for the food itself and does not rely on CanInteract having been called
    // first.
    if (!food) return;
    food->StorageFood(interactData);
    if (storageFoodStep) storageFoodStep->Done();
}

void Fridge::Highlight(bool highlighted, engine::Outline*& highlightEffect) {
    if (engine::Outline* outline = highlight.Get()) outline->SetEnabled(highlighted);
    highlightEffect = highlight.Get();
}

std::vector<const QuestStepConfig*> Fridge::StepsItCompletes() const {
    std::vector<const QuestStepConfig*> steps;
    for (const QuestStepConfig* step : {storageFoodStep}) {
        // An unset step is left out, so callers get no null entry.
        if (step) steps.push_back(step);
    }
    return steps;
}

void Fridge::Describe(engine::Fields<Fridge>& f) {
    f("storageFoodStep", &Fridge::storageFoodStep)("highlight", &Fridge::highlight);
}

ENGINE_REGISTER(Fridge);

/*
 * Passes a full cup from the player's hand to the father's coffee break. Interact marks the quest
 * step, frees the hand, sends the cup home without its coffee and then calls StartDrinkingCoffee.
 * The controller shows its own cup prop while he drinks, so the real one need not stay with him.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeInteractable.h"

#include "Scripts/Gameplay/Interact/AutoComeBackRoot.h"
#include "Scripts/Gameplay/Interact/Human/Father/FatherCoffeeController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/InteractItems/Kitchen/CoffeeCup.h"
#include "Scripts/Gameplay/Player/Player.h"
#include "Scripts/Gameplay/Player/PlayerInteract.h"
#include "Scripts/Quests/QuestStepConfig.h"
#include "engine/content/Fields.h"

namespace {
CoffeeCup* CarriedCup(InteractData* interactData) {
    return interactData ? dynamic_cast<CoffeeCup*>(interactData->CarryingItem()) : nullptr;
}
}  // namespace

bool FatherCoffeeInteractable::CanInteract(InteractData* interactData) {
    CoffeeCup* cup = CarriedCup(interactData);
    // Carrying a cup is not enough: an empty one is refused here. Interact itself checks only that
    // there is a cup.
    return cup && cup->HasCoffee();
}

void FatherCoffeeInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    CoffeeCup* cup = CarriedCup(interactData);
    if (!cup) return;
    if (giveCoffeeForFatherStep) giveCoffeeForFatherStep->Done();
    // The cup is used again after the hand lets go, so it is kept by Ref and looked up afresh
    // below. If it is gone by then, he still gets his drink.
    const engine::Ref<CoffeeCup> kept = cup;
    if (Player* player = interactData->GetPlayer(); player && player->Interact) {
        player->Interact->ForceReleaseOnHandItem(false);
    }
    if (CoffeeCup* c = kept.Get()) {
        if (AutoComeBackRoot* home = c->autoComeBackRoot.Get()) home->ComeBackRoot();
        c->RemoveCoffeeInside();
    }
    if (FatherCoffeeController* controller = coffeeController.Get()) controller->StartDrinkingCoffee();
}

std::vector<const QuestStepConfig*> FatherCoffeeInteractable::StepsItCompletes() const {
    if (!giveCoffeeForFatherStep) return {};
    return {giveCoffeeForFatherStep};
}

void FatherCoffeeInteractable::Describe(engine::Fields<FatherCoffeeInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("coffeeController", &FatherCoffeeInteractable::coffeeController);
    f("giveCoffeeForFatherStep", &FatherCoffeeInteractable::giveCoffeeForFatherStep);
}

ENGINE_REGISTER(FatherCoffeeInteractable);

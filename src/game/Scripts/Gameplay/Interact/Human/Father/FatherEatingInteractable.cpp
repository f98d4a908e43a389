/*
 * Serves the dish the player carries to the father and starts his meal with it. CanInteract lets
 * through a container meant for him; Interact reads its dish, tells it that it was served and
 * passes the dish to StartEating.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Father/FatherEatingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IDishContainer.h"
#include "engine/content/Fields.h"

namespace {
IDishContainer* CarriedDish(InteractData* interactData) {
    // The cast asks whether the carried item implements the container interface, so different
    // kinds of item can serve a dish. Empty hands or another item give null.
    return interactData ? dynamic_cast<IDishContainer*>(interactData->CarryingItem()) : nullptr;
}
}  // namespace

bool FatherEatingInteractable::CanInteract(InteractData* interactData) {
    IDishContainer* dish = CarriedDish(interactData);
    return dish && dish->Target() == DishServeTarget::Father;
}

void FatherEatingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    IDishContainer* container = CarriedDish(interactData);
    if (!container) return;
    // Read before serving: a served container may clear itself.
    DishConfig* dish = container->ServedDish();
    container->OnServed(interactData);
    if (FatherEatingController* controller = eatingController.Get()) controller->StartEating(dish);
}

void FatherEatingInteractable::Describe(engine::Fields<FatherEatingInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("eatingController", &FatherEatingInteractable::eatingController);
}

ENGINE_REGISTER(FatherEatingInteractable);

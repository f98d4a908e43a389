/*
 * Hands the player's carried dish to the sister's eating controller. CanInteract admits a
 * container only when its target is the sister; Interact then takes the dish from it, marks it
 * served and starts her meal with that dish.
 */
#include "Scripts/Gameplay/Interact/Human/Sister/SisterEatingInteractable.h"

#include "Scripts/Gameplay/Interact/Human/Sister/SisterEatingController.h"
#include "Scripts/Gameplay/Interact/InteractData.h"
#include "Scripts/Gameplay/Interact/Interfaces/IDishContainer.h"
#include "engine/content/Fields.h"

namespace {
// Null for missing data, empty hands or an item that is not a dish container, so callers need a
// single check.
IDishContainer* CarriedDish(InteractData* interactData) {
    return interactData ? dynamic_cast<IDishContainer*>(interactData->CarryingItem()) : nullptr;
}
}  // namespace

bool SisterEatingInteractable::CanInteract(InteractData* interactData) {
    IDishContainer* dish = CarriedDish(interactData);
    return dish && dish->Target() == DishServeTarget::Sister;
}

void SisterEatingInteractable::Interact(InteractData* interactData) {
    BasicInteractable::Interact(interactData);
    IDishContainer* container = CarriedDish(interactData);
    if (!container) return;
    // Read before serving: a served container may clear itself.
    DishConfig* dish = container->ServedDish();
    container->OnServed(interactData);
    // Without a controller the dish still counts as served, but no meal starts.
    if (SisterEatingController* controller = eatingController.Get()) controller->StartEating(dish);
}

void SisterEatingInteractable::Describe(engine::Fields<SisterEatingInteractable>& f) {
    f.Inherit<BasicInteractable>();
    f("eatingController", &SisterEatingInteractable::eatingController);
}

ENGINE_REGISTER(SisterEatingInteractable);

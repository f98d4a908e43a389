/*
 * Registers the desk's coffee interactable, which describes no fields beyond the inherited ones.
 */
#include "Scripts/Gameplay/Interact/Human/Father/FatherWorkCoffeeInteractable.h"

#include "engine/content/Fields.h"

void FatherWorkCoffeeInteractable::Describe(engine::Fields<FatherWorkCoffeeInteractable>& f) {
    f.Inherit<FatherCoffeeInteractable>();
}

ENGINE_REGISTER(FatherWorkCoffeeInteractable);

/*
 * Answers a graph condition by going from the linked pet to its toilet controller, afresh on each
 * check.
 */
#include "Behaviors/Scripts/IsPetNeedToiletCondition.h"

#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"
#include "engine/graph/NodeRegistry.h"

bool IsPetNeedToiletCondition::Check() {
    const BasicPet* pet = Pet.Get();
    // A missing pet and a missing controller both become null, so the condition is false rather
    // than an error.
    const PetToiletController* toilet = pet ? pet->ToiletController.Get() : nullptr;
    return toilet && toilet->NeedToilet();
}

ENGINE_REGISTER_NODE(IsPetNeedToiletCondition, {.id = "a6f3b6ecd4eca76e045c08e9bc29d7fc",
                                                .displayName = "Is Pet Need Toilet",
                                                .story = "[Pet] needs the toilet",
                                                .category = "Conditions/Pet"});

/*
 * Answers a graph condition by going from the linked pet to its eating controller, afresh on each
 * check.
 */
#include "Behaviors/Scripts/IsPetHungryCondition.h"

#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"
#include "engine/graph/NodeRegistry.h"

bool IsPetHungryCondition::Check() {
    const BasicPet* pet = Pet.Get();
    // A missing pet and a missing controller both become null, which the return turns into false.
    const PetEatingController* eating = pet ? pet->EatingController.Get() : nullptr;
    return eating && eating->IsHungry();
}

ENGINE_REGISTER_NODE(IsPetHungryCondition, {.id = "fb1a383dd12fafede5cb14d2280bf0b4",
                                            .displayName = "Is Pet Hungry",
                                            .story = "[Pet] is hungry",
                                            .category = "Conditions/Pet"});

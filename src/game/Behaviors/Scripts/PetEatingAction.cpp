/*
 * Start sends the pet to eat through its eating controller, and Update then polls that
 * controller's hunger to know when to stop.
 */
#include "Behaviors/Scripts/PetEatingAction.h"

#include "Scripts/Gameplay/Interact/BasicPet/PetEatingController.h"
#include "engine/graph/NodeRegistry.h"

namespace {
PetEatingController* Eating(BasicPet* pet) { return pet ? pet->EatingController.Get() : nullptr; }
}  // namespace

engine::NodeStatus PetEatingAction::Start() {
    // Without a pet or controller nobody is sent, and the first Update succeeds.
    if (PetEatingController* eating = Eating(Pet.Get())) eating->GoToEat();
    return engine::NodeStatus::Running;
}

engine::NodeStatus PetEatingAction::Update() {
    const PetEatingController* eating = Eating(Pet.Get());
    // Hunger is the only test, so reaching the bowl does not end the node.
    return eating && eating->IsHungry() ? engine::NodeStatus::Running : engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(PetEatingAction, {.id = "48276d11191018c7b3006fad6a56df3a",
                                       .displayName = "Pet Eating",
                                       .story = "[Pet] goes to eat",
                                       .category = "Action/Pet"});

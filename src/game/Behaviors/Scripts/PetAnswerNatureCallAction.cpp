/*
 * Start checks the need, halts the pet and begins the trip; Update then polls the toilet
 * controller until it no longer reports one.
 */
#include "Behaviors/Scripts/PetAnswerNatureCallAction.h"

#include "Scripts/Gameplay/Interact/BasicPet/PetToiletController.h"
#include "engine/graph/NodeRegistry.h"

namespace {
PetToiletController* Toilet(BasicPet* pet) { return pet ? pet->ToiletController.Get() : nullptr; }
}  // namespace

engine::NodeStatus PetAnswerNatureCallAction::Start() {
    BasicPet* pet = Pet.Get();
    PetToiletController* toilet = Toilet(pet);
    // A null pet gives a null controller, so below this line the pet is known to exist.
    if (!toilet || !toilet->NeedToilet()) return engine::NodeStatus::Failure;
    // The pet's own position as target replaces wherever it was heading, before the trip begins.
    if (QLNavMeshAgent* agent = pet->QLAgent.Get()) agent->GoTo(pet->GetTransform().Position());
    toilet->AnswerNatureCall();
    return engine::NodeStatus::Running;
}

engine::NodeStatus PetAnswerNatureCallAction::Update() {
    const PetToiletController* toilet = Toilet(Pet.Get());
    // Losing the pet or its controller midway counts as the end of the trip.
    return toilet && toilet->IsAnsweringNatureCall() ? engine::NodeStatus::Running : engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(PetAnswerNatureCallAction, {.id = "5222dce357fc8ab49c6ab17e3e17ef10",
                                                 .displayName = "Pet Answer Nature Call",
                                                 .story = "[Pet] answers the call of nature",
                                                 .category = "Action/Pet"});

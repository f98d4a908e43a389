/*
 * Has the linked pet make its petting decision as the node starts.
 */
#include "Behaviors/Scripts/PetDeterminePettingDemandAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus PetDeterminePettingDemandAction::Start() {
    // The node's status does not carry the decision: it is success whatever the pet decides, and
    // also without a pet.
    if (BasicPet* pet = Pet.Get()) pet->DeterminePettingDemand();
    return engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(PetDeterminePettingDemandAction, {.id = "5694ecea1c9a6772e9a3af8780de6c2b",
                                                       .displayName = "Pet Determine Petting Demand",
                                                       .story = "[Pet] decides whether it wants petting",
                                                       .category = "Action/Pet"});

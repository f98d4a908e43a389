/*
 * Passes a cancel request to the linked pet as the node starts.
 */
#include "Behaviors/Scripts/PetCancelAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus PetCancelAction::Start() {
    // With no pet there is nothing to cancel, and that too counts as success.
    if (BasicPet* pet = Pet.Get()) pet->CancelCurrentAction();
    return engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(PetCancelAction, {.id = "397a8c4979c1d7ee56a16b9046b97334",
                                       .displayName = "Pet Cancel",
                                       .story = "[Pet] cancels its activity",
                                       .category = "Action/Pet"});

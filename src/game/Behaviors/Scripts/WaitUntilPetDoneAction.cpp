/*
 * Polls the linked pet on each update for a current action controller.
 */
#include "Behaviors/Scripts/WaitUntilPetDoneAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus WaitUntilPetDoneAction::Update() {
    const BasicPet* pet = Pet.Get();
    // A missing pet counts as having no activity, so the wait ends with success instead of holding
    // up the graph.
    return pet && pet->CurrentActionController() ? engine::NodeStatus::Running : engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(WaitUntilPetDoneAction, {.id = "3906c5bafca071177d3f0db5df371c3f",
                                              .displayName = "Wait Until Pet Done",
                                              .story = "Wait until [Pet] has no activity",
                                              .category = "Action/Pet"});

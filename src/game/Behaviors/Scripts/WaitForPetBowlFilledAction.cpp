/*
 * Polls the linked bowl on each update and keeps no state between them.
 */
#include "Behaviors/Scripts/WaitForPetBowlFilledAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus WaitForPetBowlFilledAction::Update() {
    const PetBowl* bowl = Bowl.Get();
    // The link is read anew each time, so a bowl that disappears during the wait fails the node
    // instead of leaving it running forever.
    if (!bowl) return engine::NodeStatus::Failure;
    return bowl->IsFilled() ? engine::NodeStatus::Success : engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(WaitForPetBowlFilledAction, {.id = "0cebb0cf3a155fb7159837b053ff8f84",
                                                  .displayName = "Wait For Pet Bowl Filled",
                                                  .story = "Wait until [PetBowl] is filled",
                                                  .category = "Action/Pet"});

/*
 * Overwrites the linked quest variable with None so the graph no longer sees the old quest.
 */
#include "Behaviors/Scripts/ResetPetActiveQuestAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus ResetPetActiveQuestAction::Update() {
    Quest.Set(PetQuestType::None);
    // Success comes in the same update as the write, so one run clears the quest once.
    return engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(ResetPetActiveQuestAction, {.id = "c8cf09d5acc76ee5eb58c7ebc83a5a33",
                                                 .displayName = "Reset Pet Active Quest",
                                                 .story = "Set [Quest] to None",
                                                 .category = "Action/Pet"});

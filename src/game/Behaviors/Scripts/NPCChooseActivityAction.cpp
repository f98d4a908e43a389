/*
 * Passes the choice of activity to the linked character as the node starts.
 */
#include "Behaviors/Scripts/NPCChooseActivityAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus NPCChooseActivityAction::Start() {
    // Without a character the call is skipped, and the status returned is the same.
    if (BaseNPC* npc = NPC.Get()) npc->ChooseActivity();
    return engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(NPCChooseActivityAction, {.id = "7f355ce4a4a357632dfdcdc1043f69dc",
                                               .displayName = "Choose Activity",
                                               .story = "[NPC] choose activity",
                                               .category = "Action"});

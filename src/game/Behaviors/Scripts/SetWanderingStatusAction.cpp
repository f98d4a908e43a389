/*
 * Asks the linked character for its wandering decision and stores the answer in a graph variable.
 */
#include "Behaviors/Scripts/SetWanderingStatusAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus SetWanderingStatusAction::Start() {
    // Without a character the variable keeps its old value, so a later branch follows the last
    // decision stored.
    if (BaseNPC* npc = Npc.Get()) ContinueWandering.Set(npc->SetWanderingBehavior());
    return engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(SetWanderingStatusAction, {.id = "6b6544d87cfacc66e49b13fe1ba10671",
                                                .displayName = "SetWanderingStatus",
                                                .story = "Set [ContinueWandering] from [BaseNPC]",
                                                .category = "Action"});

/*
 * Passes the preparation to the linked character, whose own class decides what it involves.
 */
#include "Behaviors/Scripts/PrepareWanderingAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus PrepareWanderingAction::Start() {
    // Without a character nothing is prepared, and the status returned is the same.
    if (BaseNPC* npc = Npc.Get()) npc->PrepareWandering();
    return engine::NodeStatus::Running;
}

ENGINE_REGISTER_NODE(PrepareWanderingAction, {.id = "568a658ea985e7ec4d6a2c72d64731b1",
                                              .displayName = "PrepareWandering",
                                              .story = "[Npc] prepare wandering",
                                              .category = "Action"});

/*
 * Triggers a random action on the linked animation component as the node starts, without waiting
 * for the clip.
 */
#include "Behaviors/Scripts/PetPlayRandomAnimAction.h"

#include "engine/graph/NodeRegistry.h"

engine::NodeStatus PetPlayRandomAnimAction::Start() {
    // A missing component is passed over, so the graph goes on without a clip.
    if (PetAnimation* anim = Animation.Get()) anim->PlayRandomAction();
    return engine::NodeStatus::Success;
}

ENGINE_REGISTER_NODE(PetPlayRandomAnimAction, {.id = "700904cf7cd629113cfef09d2e4627af",
                                               .displayName = "Pet Play Random Anim",
                                               .story = "[PetAnimation] plays a random idle action",
                                               .category = "Action/Pet"});

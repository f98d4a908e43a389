/*
 * Tells the linked character animation to end its action and finishes in Start, so the node needs
 * no Update of its own.
 */
#include "Behaviors/Scripts/CharacterAnimationEndAction.h"

#include "engine/content/Fields.h"
#include "engine/graph/NodeRegistry.h"

engine::NodeStatus CharacterAnimationEndAction::Start() {
    // An empty link is no failure: the call is skipped and the graph moves on.
    if (CharacterAnimationBase* animation = CharacterAnimation.Get()) animation->EndAction();
    return engine::NodeStatus::Success;
}

// Graphs declare variables of the animation base by its name.
ENGINE_REGISTER(CharacterAnimationBase);

ENGINE_REGISTER_NODE(CharacterAnimationEndAction, {.id = "4a6ed2ef4974a741397f7872e3419894",
                                                   .displayName = "CharacterAnimationEndAction",
                                                   .story = "[CharacterAnimation] End Action",
                                                   .category = "Action"});

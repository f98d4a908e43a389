#pragma once
#include "Scripts/Gameplay/Animation/CharacterAnimationBase.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Ends the character's action pose (a 0.2 s fade) and succeeds at once.
class CharacterAnimationEndAction : public engine::GraphNode {
public:
    engine::Link<CharacterAnimationBase> CharacterAnimation{this, "CharacterAnimation"};

    engine::NodeStatus Start() override;
};

#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Stops the pet where it stands and sends it on its toilet trip; runs until the trip ends. Fails at
// once, doing nothing, when the pet does not need the toilet.
class PetAnswerNatureCallAction : public engine::GraphNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;
};

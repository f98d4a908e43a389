#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Sends the pet to its bowl; runs while it is hungry (walking, waiting for food, eating) and
// succeeds once it has eaten.
class PetEatingAction : public engine::GraphNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;
};

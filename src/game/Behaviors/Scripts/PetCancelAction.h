#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Cancels the pet's current activity and succeeds.
class PetCancelAction : public engine::GraphNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    engine::NodeStatus Start() override;
};

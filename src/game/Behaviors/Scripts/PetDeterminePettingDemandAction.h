#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Lets the pet decide whether it wants to be petted; succeeds.
class PetDeterminePettingDemandAction : public engine::GraphNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    engine::NodeStatus Start() override;
};

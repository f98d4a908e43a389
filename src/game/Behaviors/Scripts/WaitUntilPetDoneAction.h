#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/BasicPet.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Runs while the pet has a current activity; succeeds once it has none.
class WaitUntilPetDoneAction : public engine::GraphNode {
public:
    engine::Link<BasicPet> Pet{this, "Pet"};

    engine::NodeStatus Update() override;
};

#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/PetAnimation.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Plays one of the pet's idle actions at random and succeeds (the clip ends by itself).
class PetPlayRandomAnimAction : public engine::GraphNode {
public:
    engine::Link<PetAnimation> Animation{this, "PetAnimation"};

    engine::NodeStatus Start() override;
};

#pragma once
#include "Scripts/Gameplay/Interact/InteractItems/Pet/PetBowl.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Runs until the bowl is filled, then succeeds; fails when there is no bowl.
class WaitForPetBowlFilledAction : public engine::GraphNode {
public:
    engine::Link<PetBowl> Bowl{this, "PetBowl"};

    engine::NodeStatus Update() override;
};

#pragma once
#include "Scripts/Gameplay/Interact/BasicPet/PetQuestType.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Clears the quest the graph was given: on its first update Quest becomes None, and it succeeds.
class ResetPetActiveQuestAction : public engine::GraphNode {
public:
    engine::Link<PetQuestType> Quest{this, "Quest"};

    engine::NodeStatus Update() override;
};

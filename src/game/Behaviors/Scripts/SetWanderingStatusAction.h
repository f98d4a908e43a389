#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Stores the character's wandering decision in ContinueWandering, which the graph branches on.
class SetWanderingStatusAction : public engine::GraphNode {
public:
    engine::Link<bool> ContinueWandering{this, "ContinueWandering"};
    engine::Link<BaseNPC> Npc{this, "BaseNPC"};

    engine::NodeStatus Start() override;
};

#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Lets the character get ready to idle (the father picks an idle pose).
class PrepareWanderingAction : public engine::GraphNode {
public:
    engine::Link<BaseNPC> Npc{this, "Npc"};

    engine::NodeStatus Start() override;
};

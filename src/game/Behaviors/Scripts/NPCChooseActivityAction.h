#pragma once
#include "Scripts/Gameplay/Interact/Human/BaseNPC.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Asks the character to choose an activity, which switches its graph off; the graph starts again from its root when the
// activity ends.
class NPCChooseActivityAction : public engine::GraphNode {
public:
    engine::Link<BaseNPC> NPC{this, "NPC"};

    engine::NodeStatus Start() override;
};

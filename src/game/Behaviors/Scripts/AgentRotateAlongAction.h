#pragma once
#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Turns the agent along Point's forward (a 0.3 s turn) and succeeds at once, without waiting
// for the turn; fails when Point holds nothing.
class AgentRotateAlongAction : public engine::GraphNode {
public:
    engine::Link<QLNavMeshAgent> Agent{this, "Agent"};
    engine::Link<engine::SceneObject> Point{this, "Point"};

    engine::NodeStatus Update() override;
};

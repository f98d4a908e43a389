#pragma once
#include "Scripts/Utils/QLNavMeshAgent.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

// Walks the agent to Position and succeeds once the agent reports arrival. Ending it early
// leaves the agent walking.
class AgentGoToAction : public engine::GraphNode {
public:
    engine::Link<QLNavMeshAgent> Agent{this, "Agent"};
    engine::Link<engine::Vec3> Position{this, "Position"};

    engine::NodeStatus Start() override;
    engine::NodeStatus Update() override;

private:
    bool _isReachedDestination = false;
};

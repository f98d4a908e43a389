#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Starts its child again each time it finishes, forever (one start per tick at most).
class RepeatNode : public GraphNode {
public:
    NodeStatus Start() override;
    NodeStatus Update() override;
};

}  // namespace engine

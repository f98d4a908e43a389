#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Runs its children in order, one start per tick at most; fails at the first failure and
// succeeds after the last; with no children it succeeds at once.
class SequenceNode : public GraphNode {
public:
    NodeStatus Start() override;
    NodeStatus Update() override;

private:
    size_t current_ = 0;
};

}  // namespace engine

#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Runs its children in order, one start per tick at most; succeeds at the first success and
// fails after the last; with no children it fails at once.
class SelectorNode : public GraphNode {
public:
    NodeStatus Start() override;
    NodeStatus Update() override;

private:
    size_t current_ = 0;
};

}  // namespace engine

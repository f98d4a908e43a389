#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/InOrderNode.h"

namespace engine {

// Runs its children in order, one start per tick at most; succeeds at the first success and
// fails after the last; with no children it fails at once.
class SelectorNode : public InOrderNode {
public:
    SelectorNode() : InOrderNode(NodeStatus::Success) {}
};

}  // namespace engine

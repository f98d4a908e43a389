#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/InOrderNode.h"

namespace engine {

// Runs its children in order, one start per tick at most; fails at the first failure and
// succeeds after the last; with no children it succeeds at once.
class SequenceNode : public InOrderNode {
public:
    SequenceNode() : InOrderNode(NodeStatus::Failure) {}
};

}  // namespace engine

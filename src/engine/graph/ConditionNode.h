#pragma once
#include "engine/graph/GraphNode.h"

namespace engine {

// A predicate asked each time the graph reaches it: in a sequence or selector it succeeds or
// fails at once; a guard asks it before running its child.
class ConditionNode : public GraphNode {
public:
    virtual bool Check() = 0;
    NodeStatus Start() final { return Check() ? NodeStatus::Success : NodeStatus::Failure; }
    NodeStatus Update() final { return Start(); }
};

}  // namespace engine

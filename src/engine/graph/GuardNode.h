#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

template <class T>
class Fields;

// Asks its condition (the first child) when it starts and runs its second child only when the
// condition holds (or fails, with "invert"); otherwise it fails at once.
class GuardNode : public GraphNode {
public:
    bool invert = false;

    NodeStatus Start() override;
    NodeStatus Update() override;

    static void Describe(Fields<GuardNode>& f);
};

}  // namespace engine

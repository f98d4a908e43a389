#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

template <class T>
class Fields;

// Asks its condition (the first child) when it starts and runs its second child only when the
// condition holds (or fails, with "invert"); otherwise it fails at once. With "recheck" it asks
// again on every tick while the child runs, before the child's update: the tick the answer turns,
// the child is called off (it gets End) and the guard fails, so its parent goes on at once.
class GuardNode : public GraphNode {
public:
    bool invert = false;
    bool recheck = false;

    NodeStatus Start() override;
    NodeStatus Update() override;
    bool KeepChildRunning() override;

    static void Describe(Fields<GuardNode>& f);

private:
    bool Passes(NodeStatus condition) const { return (condition == NodeStatus::Success) != invert; }
    bool calledOff_ = false;
};

}  // namespace engine

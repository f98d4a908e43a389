#pragma once
#include <string>

#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Waits for the graph event "event". When it comes the message's values go into "A" and "B"
// (a value of another type than its variable is left out) and on the next tick the graph goes on
// from here: the child runs, or, without one, the node succeeds.
class OnEventNode : public GraphNode {
public:
    std::string event;
    AnyLink first{this, "A", false};
    AnyLink second{this, "B", false};

    ~OnEventNode() override;
    NodeStatus Start() override;
    NodeStatus Update() override;
    void End() override;
    std::string Verify(const BehaviourGraph& graph) const override;

    static void Describe(Fields<OnEventNode>& f);

private:
    void Unlisten();
    int key_ = 0;
    bool heard_ = false;
};

}  // namespace engine

#pragma once
#include <string>

#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Sends the graph event "event" with the values of "A" and "B" (each optional) and succeeds.
class SendEventNode : public GraphNode {
public:
    std::string event;
    AnyLink first{this, "A", false};
    AnyLink second{this, "B", false};

    NodeStatus Start() override;
    std::string Verify(const BehaviourGraph& graph) const override;

    static void Describe(Fields<SendEventNode>& f);
};

}  // namespace engine

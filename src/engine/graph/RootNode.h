#pragma once
#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// The top of every running graph: it starts the asset's root node once, and the graph is over
// (with that node's result) when it finishes; loop with a repeat node.
class RootNode : public GraphNode {
public:
    static constexpr const char* kId = flow_ids::kRoot;
    NodeStatus Start() override;
    NodeStatus Update() override;
};

}  // namespace engine

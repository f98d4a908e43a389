#include "engine/graph/RootNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus RootNode::Start() {
    if (Children().empty()) return NodeStatus::Success;
    // Nothing above waits for the root, so a graph that finishes at once is over at once.
    const NodeStatus child = StartChild(0);
    return Finished(child) ? child : NodeStatus::Waiting;
}

NodeStatus RootNode::Update() {
    const NodeStatus child = ChildStatus(0);
    return Finished(child) ? child : NodeStatus::Waiting;
}

ENGINE_REGISTER_NODE(RootNode, {.id = RootNode::kId,
                                .displayName = "Root",
                                .story = "Start",
                                .category = "Flow",
                                .description = "Where a graph starts; the asset's root node is its child",
                                .minChildren = 1,
                                .maxChildren = 1});

}  // namespace engine

#include "engine/graph/SelectorNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus SelectorNode::Start() {
    current_ = 0;
    if (Children().empty()) return NodeStatus::Failure;
    return Settle(StartChild(0));
}

NodeStatus SelectorNode::Update() {
    const NodeStatus child = ChildStatus(current_);
    if (!Finished(child)) return NodeStatus::Waiting;
    if (child == NodeStatus::Success || current_ + 1 >= Children().size()) return child;
    ++current_;
    return Settle(StartChild(current_));
}

ENGINE_REGISTER_NODE(SelectorNode, {.id = flow_ids::kSelector,
                                    .displayName = "Selector",
                                    .story = "Try in order",
                                    .category = "Flow",
                                    .description = "Runs its children in order until one succeeds",
                                    .minChildren = 0,
                                    .maxChildren = -1});

}  // namespace engine

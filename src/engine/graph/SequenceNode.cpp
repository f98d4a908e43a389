#include "engine/graph/SequenceNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus SequenceNode::Start() {
    current_ = 0;
    if (Children().empty()) return NodeStatus::Success;
    return Settle(StartChild(0));
}

NodeStatus SequenceNode::Update() {
    const NodeStatus child = ChildStatus(current_);
    if (!Finished(child)) return NodeStatus::Waiting;
    if (child == NodeStatus::Failure || current_ + 1 >= Children().size()) return child;
    ++current_;
    return Settle(StartChild(current_));
}

ENGINE_REGISTER_NODE(SequenceNode, {.id = flow_ids::kSequence,
                                    .displayName = "Sequence",
                                    .story = "Do in order",
                                    .category = "Flow",
                                    .description = "Runs its children in order until one fails",
                                    .minChildren = 0,
                                    .maxChildren = -1});

}  // namespace engine

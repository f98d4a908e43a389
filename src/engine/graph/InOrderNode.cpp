/*
 * Runs children one after another; current_ is the child being waited for, and an Update moves it
 * on by one at most.
 */
#include "engine/graph/InOrderNode.h"

namespace engine {

NodeStatus InOrderNode::Start() {
    current_ = 0;
    if (Children().empty()) return stopsOn_ == NodeStatus::Success ? NodeStatus::Failure : NodeStatus::Success;
    return Settle(StartChild(0));
}

NodeStatus InOrderNode::Update() {
    const NodeStatus child = ChildStatus(current_);
    if (!Finished(child)) return NodeStatus::Waiting;
    // With three children and stopsOn_ Failure, a Success at index 2 gives 2 + 1 >= 3, so the node
    // ends with Success.
    if (child == stopsOn_ || current_ + 1 >= Children().size()) return child;
    ++current_;
    return Settle(StartChild(current_));
}

}  // namespace engine

#include "engine/graph/GuardNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus GuardNode::Start() {
    const bool holds = StartChild(0) == NodeStatus::Success;
    if (holds == invert) return NodeStatus::Failure;
    if (Children().size() < 2) return NodeStatus::Success;
    return Settle(StartChild(1));
}

NodeStatus GuardNode::Update() {
    const NodeStatus child = ChildStatus(1);
    return Finished(child) ? child : NodeStatus::Waiting;
}

void GuardNode::Describe(Fields<GuardNode>& f) { f("invert", &GuardNode::invert); }

ENGINE_REGISTER_NODE(GuardNode, {.id = flow_ids::kGuard,
                                 .displayName = "Guard",
                                 .story = "When the condition holds",
                                 .category = "Flow",
                                 .description = "Runs its child when the condition holds, else fails",
                                 .minChildren = 1,
                                 .maxChildren = 2,
                                 .firstChildIsCondition = true});

}  // namespace engine

/*
 * Lets the second child run only while the first one, the condition, allows it. Start asks the
 * condition and starts the child, and Update passes the child's result on. KeepChildRunning can
 * ask again while the child runs, and calledOff_ carries a refusal from there to the Update that
 * follows in the same tick.
 */
#include "engine/graph/GuardNode.h"

#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus GuardNode::Start() {
    calledOff_ = false;
    // Only an immediate Success counts as holding. A condition that answers Running does not hold,
    // so with `invert` it passes.
    if (!Passes(StartChild(0))) return NodeStatus::Failure;
    // A guard with only a condition reports that the condition passed.
    if (Children().size() < 2) return NodeStatus::Success;
    return Settle(StartChild(1));
}

NodeStatus GuardNode::Update() {
    if (calledOff_) return NodeStatus::Failure;
    const NodeStatus child = ChildStatus(1);
    return Finished(child) ? child : NodeStatus::Waiting;
}

bool GuardNode::KeepChildRunning() {
    if (!recheck) return true;
    calledOff_ = !Passes(AskChild(0));
    return !calledOff_;
}

void GuardNode::Describe(Fields<GuardNode>& f) { f("invert", &GuardNode::invert)("recheck", &GuardNode::recheck); }

ENGINE_REGISTER_NODE(GuardNode, {.id = flow_ids::kGuard,
                                 .name = "Guard",
                                 .displayName = "Guard",
                                 .story = "When the condition holds",
                                 .category = "Flow",
                                 .description = "Runs its child when the condition holds, else fails; with "
                                                "\"recheck\", calls the child off the tick it stops holding",
                                 .minChildren = 1,
                                 .maxChildren = 2,
                                 .firstChildIsCondition = true});

}  // namespace engine

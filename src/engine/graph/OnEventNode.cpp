/*
 * Start subscribes to the event and leaves the node waiting. The listener stores the message's
 * values and wakes the node, the next Update drops the subscription and starts the child, and
 * later Updates pass on the child's result. key_ tells the two phases apart: nonzero while
 * subscribed, 0 once the child has taken over.
 */
#include "engine/graph/OnEventNode.h"

#include "engine/graph/GraphEvents.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

OnEventNode::~OnEventNode() { Unlisten(); }

NodeStatus OnEventNode::Start() {
    heard_ = false;
    Unlisten();
    key_ = GraphEvents::Get().Listen(event, [this](const GraphEvents::Message& message) {
        // The first message wins; a second one sent before Update unsubscribes must not overwrite
        // the stored values.
        if (heard_) return;
        if (message.size() > 0) first.Set(message[0]);
        if (message.size() > 1) second.Set(message[1]);
        heard_ = true;
        Wake();
    });
    return NodeStatus::Waiting;
}

NodeStatus OnEventNode::Update() {
    if (key_ != 0) {
        // The event came: stop listening and go on.
        Unlisten();
        if (Children().empty()) return NodeStatus::Success;
        return Settle(StartChild(0));
    }
    const NodeStatus child = ChildStatus(0);
    return Finished(child) ? child : NodeStatus::Waiting;
}

void OnEventNode::End() { Unlisten(); }

void OnEventNode::Unlisten() {
    if (key_ == 0) return;
    // The destructor can run after the runtime or its event system is gone, so both are looked up.
    // key_ is cleared either way, and a repeated call returns at once.
    if (Runtime* rt = Runtime::TryCurrent()) {
        if (auto* events = rt->FindSystem<GraphEvents>()) events->Unlisten(key_);
    }
    key_ = 0;
}

std::string OnEventNode::Verify(const BehaviourGraph&) const {
    return event.empty() ? "\"event\" names the event to wait for" : "";
}

void OnEventNode::Describe(Fields<OnEventNode>& f) { f("event", &OnEventNode::event); }

ENGINE_REGISTER_NODE(OnEventNode, {.id = flow_ids::kOnEvent,
                                   .name = "OnEvent",
                                   .displayName = "On Event",
                                   .story = "On the event store [A] [B]",
                                   .category = "Events",
                                   .description = "Waits for a graph event and goes on from here",
                                   .minChildren = 0,
                                   .maxChildren = 1});

}  // namespace engine

/*
 * Start packs the values of the two links into one message, sends it and succeeds in the same
 * call, so the node needs no Update.
 */
#include "engine/graph/SendEventNode.h"

#include "engine/graph/GraphEvents.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

NodeStatus SendEventNode::Start() {
    GraphEvents::Message message;
    for (const AnyLink* link : {&first, &second}) {
        if (const GraphValue* v = link->Value()) message.push_back(*v);
    }
    GraphEvents::Get().Send(event, message);
    return NodeStatus::Success;
}

std::string SendEventNode::Verify(const BehaviourGraph&) const {
    if (event.empty()) return "\"event\" names the event to send";
    // Start packs values without gaps: with B alone, its value would travel as message[0] and a
    // listening OnEventNode would store it in its A.
    if (second.Bound() && !first.Bound()) return "link 'B' needs link 'A'";
    return {};
}

void SendEventNode::Describe(Fields<SendEventNode>& f) { f("event", &SendEventNode::event); }

ENGINE_REGISTER_NODE(SendEventNode, {.id = flow_ids::kSendEvent,
                                     .name = "SendEvent",
                                     .displayName = "Send Event",
                                     .story = "Send the event with [A] [B]",
                                     .category = "Events",
                                     .description = "Sends a graph event to every listener"});

}  // namespace engine

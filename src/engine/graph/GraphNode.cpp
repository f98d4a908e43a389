/*
 * Nodes reach their object, their blackboard and the running of their children through their
 * agent. Without an agent the lookups give null and starting or asking a child fails.
 */
#include "engine/graph/GraphNode.h"

#include "engine/graph/GraphAgent.h"
#include "engine/graph/GraphLink.h"

namespace engine {

GraphNode::~GraphNode() = default;

SceneObject* GraphNode::Self() const { return agent_ ? &agent_->Object() : nullptr; }

Blackboard* GraphNode::Board() const { return agent_ ? &agent_->GetBlackboard() : nullptr; }

LinkBase* GraphNode::FindLink(const std::string& linkName) const {
    for (LinkBase* link : links_) {
        if (link->Name() == linkName) return link;
    }
    return nullptr;
}

NodeStatus GraphNode::StartChild(size_t index) {
    if (index >= children_.size() || !agent_) return NodeStatus::Failure;
    activeChild_ = static_cast<int>(index);
    return agent_->StartNode(*children_[index]);
}

// Leaves activeChild_ alone, so a guard can ask child 0 again while child 1 stays the active one.
NodeStatus GraphNode::AskChild(size_t index) {
    if (index >= children_.size() || !agent_) return NodeStatus::Failure;
    return agent_->AskNode(*children_[index]);
}

// An index out of range reads as Idle, which Finished does not count as finished.
NodeStatus GraphNode::ChildStatus(size_t index) const {
    return index < children_.size() ? children_[index]->status_ : NodeStatus::Idle;
}

}  // namespace engine

/*
 * Links add themselves to their node's list when constructed and look up the blackboard through
 * that node on each call; while the node has no agent, AnyLink reads null and its writes return
 * false.
 */
#include "engine/graph/GraphLink.h"

#include "engine/graph/GraphNode.h"

namespace engine {

LinkBase::LinkBase(GraphNode* owner, const char* name, bool required)
    : owner_(owner), name_(name), required_(required) {
    owner_->links_.push_back(this);
}

Blackboard* LinkBase::Board() const { return owner_->Board(); }

const GraphValue* AnyLink::Value() const {
    Blackboard* b = Board();
    return b ? b->At(Index()) : nullptr;
}

bool AnyLink::Set(const GraphValue& value) const {
    Blackboard* b = Board();
    return b && b->SetValue(Index(), value);
}

}  // namespace engine

#pragma once
#include "engine/graph/GraphNode.h"

namespace engine {

// Runs its children in order, one start per tick at most, until a child ends with `stopsOn`;
// otherwise it ends as the last child did. With no children it ends with the other status at once.
// The base of sequences (stop on failure) and selectors (stop on success).
class InOrderNode : public GraphNode {
public:
    NodeStatus Start() override;
    NodeStatus Update() override;

protected:
    explicit InOrderNode(NodeStatus stopsOn) : stopsOn_(stopsOn) {}

private:
    NodeStatus stopsOn_;
    size_t current_ = 0;
};

}  // namespace engine

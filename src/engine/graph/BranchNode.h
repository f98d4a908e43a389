#pragma once
#include <optional>
#include <string>

#include "engine/graph/FlowNodeIds.h"
#include "engine/graph/GraphLink.h"
#include "engine/graph/GraphNode.h"

namespace engine {

// Branches on a variable: its first child runs when the bool "Variable" is true (or the int or
// enum equals "equals": a number or an enumerator name), else its second; a missing child fails.
class BranchNode : public GraphNode {
public:
    AnyLink variable{this, "Variable"};
    std::optional<std::string> equals;

    NodeStatus Start() override;
    NodeStatus Update() override;
    std::string Verify(const BehaviourGraph& graph) const override;

    static void Describe(Fields<BranchNode>& f);

private:
    bool Holds() const;
    size_t chosen_ = 0;
};

}  // namespace engine

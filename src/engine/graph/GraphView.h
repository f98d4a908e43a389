#pragma once
#include <string>
#include <vector>

#include "engine/graph/GraphNode.h"

namespace engine {

// What the inspector shows of an agent: its graph's nodes (depth-first, with their status) and
// the blackboard's values.
struct GraphView {
    struct Node {
        int depth = 0;
        std::string label;
        std::string id;
        NodeStatus status = NodeStatus::Idle;
    };
    struct Variable {
        std::string name;
        std::string type;
        std::string value;
    };
    std::string graph;
    bool enabled = false;
    std::vector<Node> nodes;
    std::vector<Variable> variables;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/graph/GraphValue.h"
#include "engine/graph/NodeRegistry.h"

namespace engine {

class GraphAgent;

// A variable the graph declares: {"name", "type", "value"} or, for references, {"bind": "self"}
// to take the agent's own object (type "object") or its first component of the type.
struct GraphVariableDecl {
    std::string name;
    GraphType type;
    GraphValue initial;
    bool bindSelf = false;
    nlohmann::json source;
};

// One node of the asset: {"type": "AgentGoToAction", "name", "links": {link: variable},
// "children": [...]} or "child": {...}; a guard takes "condition": {...} as its first child. The
// type is named by its class name, short name or fixed id ("node": id, the older key, is read the
// same). Other keys are the node type's fields.
struct GraphNodeDecl {
    const NodeType* type = nullptr;
    // The type as the asset names it, for messages.
    std::string typeName;
    std::string label;
    nlohmann::json fields = nlohmann::json::object();
    std::vector<std::pair<std::string, std::string>> links;
    std::vector<GraphNodeDecl> children;
    // Where it is in the file, for messages.
    std::string pointer;
    nlohmann::json source;
    // Made at load to check fields and links.
    std::shared_ptr<GraphNode> prototype;
};

// A behaviour graph asset: {"type": "BehaviourGraph", "variables": [...], "root": {node}}.
// Everything is checked at load: an unknown node type, a field a node does not have, a missing,
// unknown or mistyped link fails with the graph, the node's place in the file and the link named.
class BehaviourGraph : public Asset {
public:
    std::vector<GraphVariableDecl> variables;
    GraphNodeDecl root;

    // The index of a declared variable, or -1.
    int FindVariable(std::string_view name) const;
    // Makes an agent's node tree (under the runtime's root node) with links bound to its blackboard.
    std::unique_ptr<GraphNode> Instantiate(GraphAgent& agent) const;

    void OnLoaded() override;
    static void Describe(Fields<BehaviourGraph>& f);

    // "graph: /pointer: node 'label' (type)": how messages name a node.
    std::string Where(const GraphNodeDecl& node) const;

private:
    void Check(GraphNodeDecl& node);
    std::unique_ptr<GraphNode> Make(const GraphNodeDecl& decl, GraphAgent& agent, GraphNode* parent) const;
};

}  // namespace engine

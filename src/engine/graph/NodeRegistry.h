#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/graph/ConditionNode.h"

namespace engine {

// What a graph editor shows of a node type and how graph assets name it: a fixed id (unique per
// type), an optional short name, display name, story (the sentence on the node, links in
// brackets), category, and how many children it takes.
struct NodeDescription {
    std::string id;
    // A short name assets may write instead of the class name ("Wait"); empty for none.
    std::string name;
    std::string displayName;
    std::string story;
    std::string category;
    std::string description;
    // The editor's icon for the node, a path under its icon folder; empty for the default.
    std::string icon;
    int minChildren = 0;
    int maxChildren = 0;  // -1: any number
    // A guard: its first child must be a condition node ("condition" in content).
    bool firstChildIsCondition = false;
};

// A registered node type: its description and the content type that makes and reads it.
struct NodeType {
    NodeDescription description;
    const TypeInfo* info = nullptr;
    bool isCondition = false;
};

// Node types by id and by name. Each type also registers with the content loader under its class
// name, so its fields (from Describe) are read like a component's. Graph assets name a type by its
// class name ("AgentGoToAction"), its short name ("Wait") or its fixed id; every one of these is
// unique across all types.
class NodeRegistry {
public:
    static NodeRegistry& Instance();

    template <class T>
    bool Register(const char* className, NodeDescription description);

    // The type with that id, class name or short name, or null.
    const NodeType* Find(std::string_view key) const;
    std::vector<const NodeType*> All() const;

private:
    bool Add(NodeType type);
    std::unordered_map<std::string, NodeType> byId_;
    // Class names and short names; the types live in byId_.
    std::unordered_map<std::string, const NodeType*> byName_;
};

template <class T>
bool NodeRegistry::Register(const char* className, NodeDescription description) {
    static_assert(std::is_base_of_v<GraphNode, T>, "a node type derives from GraphNode");
    TypeRegistry::Instance().Register<T>(className);
    NodeType type;
    type.description = std::move(description);
    type.info = TypeRegistry::Instance().Of<T>();
    type.isCondition = std::is_base_of_v<ConditionNode, T>;
    return Add(std::move(type));
}

}  // namespace engine

// Registers a node type under its class name and fixed id (and short name, when given). Put it in
// the node's .cpp:
// ENGINE_REGISTER_NODE(WaitNode, {.id = "...", .name = "Wait", .displayName = "Wait", ...});
#define ENGINE_REGISTER_NODE(T, ...)                              \
    static const bool ENGINE_CONCAT(kNodeRegistered_, __LINE__) = \
        ::engine::NodeRegistry::Instance().Register<T>(#T, ::engine::NodeDescription __VA_ARGS__)

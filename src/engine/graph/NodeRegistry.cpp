#include "engine/graph/NodeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

NodeRegistry& NodeRegistry::Instance() {
    static NodeRegistry registry;
    return registry;
}

bool NodeRegistry::Add(NodeType type) {
    const std::string id = type.description.id;
    if (id.empty() || byId_.contains(id)) {
        // Graph assets would silently run the wrong node: the first registration keeps the id.
        Log::Error("NodeRegistry: the node id '" + id + "' of " + (type.info ? type.info->name : "?") +
                   " is empty or taken");
        return false;
    }
    byId_.emplace(id, std::move(type));
    return true;
}

const NodeType* NodeRegistry::Find(std::string_view id) const {
    auto it = byId_.find(std::string(id));
    return it == byId_.end() ? nullptr : &it->second;
}

std::vector<const NodeType*> NodeRegistry::All() const {
    std::vector<const NodeType*> out;
    for (const auto& [id, t] : byId_) out.push_back(&t);
    return out;
}

}  // namespace engine

/*
 * Stores node types by id and lets them be found by class name or description name too. Add makes
 * its checks before it changes either map, so a refused type leaves nothing behind. The name map
 * points at the entries of the id map, so those must keep their addresses.
 */
#include "engine/graph/NodeRegistry.h"

#include "engine/core/Log.h"

namespace engine {

NodeRegistry& NodeRegistry::Instance() {
    static NodeRegistry registry;
    return registry;
}

bool NodeRegistry::Add(NodeType type) {
    const std::string id = type.description.id;
    const std::string className = type.info ? type.info->name : "?";
    // Held as copies, since `type` is moved into byId_ before the names are added.
    std::vector<std::string> names;
    if (type.info) names.push_back(type.info->name);
    if (!type.description.name.empty() && type.description.name != className) names.push_back(type.description.name);
    // Graph assets would silently run the wrong node: the first registration keeps its id and names.
    if (id.empty() || Find(id)) {
        Log::Error("NodeRegistry: the node id '" + id + "' of " + className + " is empty or taken");
        return false;
    }
    for (const std::string& name : names) {
        // Find looks at ids as well, so a name may not equal the id of another type.
        if (Find(name)) {
            Log::Error("NodeRegistry: the node name '" + name + "' of " + className + " is taken");
            return false;
        }
    }
    const NodeType& added = byId_.emplace(id, std::move(type)).first->second;
    for (const std::string& name : names) byName_.emplace(name, &added);
    return true;
}

const NodeType* NodeRegistry::Find(std::string_view key) const {
    const std::string k(key);
    // Ids are tried before names, so an id wins when both match the key.
    if (auto it = byId_.find(k); it != byId_.end()) return &it->second;
    auto it = byName_.find(k);
    return it == byName_.end() ? nullptr : it->second;
}

std::vector<const NodeType*> NodeRegistry::All() const {
    std::vector<const NodeType*> out;
    for (const auto& [id, t] : byId_) out.push_back(&t);
    return out;
}

}  // namespace engine

#pragma once
#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Every live component, and for each type that was ever searched for, the components of that
// type, in creation order. Searches cost the size of the answer, not of the scene.
class ObjectIndex {
public:
    void Add(Component* c);
    void Remove(Component* c);

    template <class T>
    const std::map<uint64_t, Component*>& Of() {
        auto it = queries_.find(std::type_index(typeid(T)));
        if (it == queries_.end()) {
            Query q;
            q.matches = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
            for (const auto& [id, c] : all_) {
                if (q.matches(c)) q.hits.emplace(id, c);
            }
            it = queries_.emplace(std::type_index(typeid(T)), std::move(q)).first;
        }
        return it->second.hits;
    }
    const std::map<uint64_t, Component*>& All() const { return all_; }

private:
    struct Query {
        std::function<bool(Component*)> matches;
        std::map<uint64_t, Component*> hits;
    };
    std::map<uint64_t, Component*> all_;
    std::unordered_map<std::type_index, Query> queries_;
};

}  // namespace engine

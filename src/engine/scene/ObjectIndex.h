#pragma once
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// Components by id (creation order) in one array: adding a new one appends, removing one leaves a
// gap (a null component) that is closed once gaps are half the array, so a scene of thousands
// loads and unloads in linear time. Walks skip the gaps.
class IndexList {
public:
    using Entry = std::pair<uint64_t, Component*>;
    void Add(uint64_t id, Component* c);
    void Remove(uint64_t id);
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    // Live entries (gaps not counted).
    size_t size() const { return entries_.size() - gaps_; }

private:
    std::vector<Entry> entries_;
    size_t gaps_ = 0;
};

// Every live component, and for each type that was ever searched for, the components of that
// type, in creation order. Searches cost the size of the answer, not of the scene. Entries whose
// component is null are gaps left by removals.
class ObjectIndex {
public:
    void Add(Component* c);
    void Remove(Component* c);

    template <class T>
    const IndexList& Of() {
        auto it = queries_.find(std::type_index(typeid(T)));
        if (it == queries_.end()) {
            Query q;
            q.matches = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
            for (const auto& [id, c] : all_) {
                if (c && q.matches(c)) q.hits.Add(id, c);
            }
            it = queries_.emplace(std::type_index(typeid(T)), std::move(q)).first;
        }
        return it->second.hits;
    }
    const IndexList& All() const { return all_; }

private:
    struct Query {
        std::function<bool(Component*)> matches;
        IndexList hits;
    };
    IndexList all_;
    std::unordered_map<std::type_index, Query> queries_;
};

}  // namespace engine

/*
 * Keeps components sorted by id, in one list of them all and one for each type searched for so
 * far. Adding and removing update these lists together, so a later search needs no scan of the
 * scene.
 */
#include "engine/scene/ObjectIndex.h"

#include <algorithm>

namespace engine {

namespace {

auto Find(std::vector<IndexList::Entry>& entries, uint64_t id) {
    return std::lower_bound(entries.begin(), entries.end(), id,
                            [](const IndexList::Entry& e, uint64_t key) { return e.first < key; });
}

}  // namespace

void IndexList::Add(uint64_t id, Component* c) {
    if (entries_.empty() || entries_.back().first < id) {
        entries_.emplace_back(id, c);
        return;
    }
    // An older component attached late (rare): into its place by id.
    auto it = Find(entries_, id);
    if (it != entries_.end() && it->first == id) {
        if (!it->second) --gaps_;
        it->second = c;
        return;
    }
    entries_.emplace(it, id, c);
}

void IndexList::Remove(uint64_t id) {
    auto it = Find(entries_, id);
    // An unknown id or an existing gap is left alone, so no gap is counted twice.
    if (it == entries_.end() || it->first != id || !it->second) return;
    it->second = nullptr;
    ++gaps_;
    // The extra 16 spares short lists frequent sweeps: 100 entries are compacted at the 58th gap,
    // as 58 * 2 = 116.
    if (gaps_ * 2 < entries_.size() + 16) return;
    std::erase_if(entries_, [](const Entry& e) { return e.second == nullptr; });
    gaps_ = 0;
}

void ObjectIndex::Add(Component* c) {
    all_.Add(c->Id(), c);
    for (auto& [type, q] : queries_) {
        if (q.matches(c)) q.hits.Add(c->Id(), c);
    }
}

void ObjectIndex::Remove(Component* c) {
    all_.Remove(c->Id());
    // No type test is needed, as a list that never held the id ignores it.
    for (auto& [type, q] : queries_) q.hits.Remove(c->Id());
}

}  // namespace engine

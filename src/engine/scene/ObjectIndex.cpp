#include "engine/scene/ObjectIndex.h"

namespace engine {

void ObjectIndex::Add(Component* c) {
    all_.emplace(c->Id(), c);
    for (auto& [type, q] : queries_) {
        if (q.matches(c)) q.hits.emplace(c->Id(), c);
    }
}

void ObjectIndex::Remove(Component* c) {
    if (all_.erase(c->Id()) == 0) return;
    for (auto& [type, q] : queries_) q.hits.erase(c->Id());
}

}  // namespace engine

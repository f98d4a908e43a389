/*
 * Reuses copies of template objects through one pool per template, kept in a static map that all
 * callers share. Spawn creates the map and the pool on first need, then takes a copy from the
 * engine's ObjectPool. A newly created copy gets a PoolMember pointing at its pool, and Despawn
 * follows that pointer back to park it.
 */
#include "Scripts/Utils/SimplePool.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/runtime/World.h"

std::unique_ptr<std::map<uint64_t, std::unique_ptr<SimplePool::Pool>>> SimplePool::pools;

SimplePool::Pool::Pool(const engine::SceneObject* prefab, int /*initialQty*/) : inactive_(prefab) {
    // The callback and the members hold this pool's address, so a Pool must not move; the map
    // therefore owns it through a unique_ptr.
    inactive_.onCreated = [this](engine::SceneObject& copy) { copy.AddComponent<PoolMember>()->myPool = this; };
}

engine::SceneObject* SimplePool::Pool::Spawn(const engine::Vec3& pos, const engine::Quat& rot, bool isActive) {
    return inactive_.Spawn(pos, rot, isActive);
}

void SimplePool::Pool::Despawn(engine::SceneObject* obj) { inactive_.Park(obj); }

void SimplePool::Init(const engine::SceneObject* prefab, int qty) {
    if (!pools) pools = std::make_unique<std::map<uint64_t, std::unique_ptr<Pool>>>();
    if (prefab && !pools->count(prefab->Id())) pools->emplace(prefab->Id(), std::make_unique<Pool>(prefab, qty));
}

void SimplePool::Preload(const engine::SceneObject* prefab, int qty) {
    Init(prefab, qty);
    std::vector<engine::SceneObject*> made;
    // Every copy is spawned before the first is parked. Parking each one at once would hand the
    // same copy out again, and on an empty pool a qty of 3 would leave one parked copy.
    for (int i = 0; i < qty; ++i) made.push_back(Spawn(prefab, engine::Vec3(0), engine::IdentityQuat(), false));
    for (auto* obj : made) Despawn(obj);
}

engine::SceneObject* SimplePool::Spawn(const engine::SceneObject* prefab, const engine::Vec3& pos,
                                       const engine::Quat& rot, bool isActive) {
    Init(prefab, DEFAULT_POOL_SIZE);
    if (!prefab) return nullptr;
    // Init has already added the entry, so operator[] does not insert a null pool here.
    return (*pools)[prefab->Id()]->Spawn(pos, rot, isActive);
}

engine::SceneObject* SimplePool::Spawn(const engine::SceneObject* prefab) {
    return Spawn(prefab, engine::Vec3(0), engine::IdentityQuat(), true);
}

void SimplePool::Despawn(engine::SceneObject* obj) {
    if (!obj) return;
    PoolMember* member = obj->GetComponent<PoolMember>();
    // A copy of a pooled copy carries a member with no pool: it is not ours to park.
    if (!member || !member->myPool) {
        engine::Destroy(obj);
        return;
    }
    member->myPool->Despawn(obj);
}

void SimplePool::ClearAllPoolType(const engine::SceneObject* prefab) {
    if (!prefab) return;
    if (!pools) {
        engine::Log::Info("pool null");
        pools = std::make_unique<std::map<uint64_t, std::unique_ptr<Pool>>>();
    }
    auto it = pools->find(prefab->Id());
    if (it == pools->end()) {
        engine::Log::Info("not ct,eturn");
        return;
    }
    // Must precede the erase, because the parked copies are reached through the pool.
    it->second->Inactive().DestroyParked();
    pools->erase(it);
}

void SimplePool::ClearPool() {
    if (pools) pools->clear();
}

int SimplePool::GetStackCount(const engine::SceneObject* prefab) {
    if (!pools) pools = std::make_unique<std::map<uint64_t, std::unique_ptr<Pool>>>();
    if (!prefab) return 0;
    // Uses find rather than operator[], so asking for a count adds no entry.
    auto it = pools->find(prefab->Id());
    return it == pools->end() ? 0 : it->second->Inactive().ParkedCount();
}

ENGINE_REGISTER(PoolMember);

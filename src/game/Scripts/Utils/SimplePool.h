#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "QuorlinSDK/Scripts/QLMonoBehaviour.h"
#include "engine/core/Math.h"
#include "engine/runtime/ObjectPool.h"

class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    // Parked copies of one template, handed out first in, first out.
    class Pool {
    public:
        Pool(const engine::SceneObject* prefab, int initialQty);
        engine::SceneObject* Spawn(const engine::Vec3& pos, const engine::Quat& rot, bool isActive);
        void Despawn(engine::SceneObject* obj);
        engine::ObjectPool& Inactive() { return inactive_; }

    private:
        engine::ObjectPool inactive_;
    };

    static void Init(const engine::SceneObject* prefab, int qty = DEFAULT_POOL_SIZE);
    // Makes qty parked copies ahead of use.
    static void Preload(const engine::SceneObject* prefab, int qty = 1);
    static engine::SceneObject* Spawn(const engine::SceneObject* prefab, const engine::Vec3& pos,
                                      const engine::Quat& rot, bool isActive = true);
    static engine::SceneObject* Spawn(const engine::SceneObject* prefab);
    // Parks a pooled copy; an object that did not come from a pool is destroyed.
    static void Despawn(engine::SceneObject* obj);
    static void ClearAllPoolType(const engine::SceneObject* prefab);
    // Forgets every pool; parked copies stay where they are.
    static void ClearPool();
    static int GetStackCount(const engine::SceneObject* prefab);

private:
    // Pools by the template's object id (ids are never reused, pointers may be).
    static std::unique_ptr<std::map<uint64_t, std::unique_ptr<Pool>>> pools;
};

// Marks a copy made by a pool and names its pool.
class PoolMember : public QLMonoBehaviour {
public:
    SimplePool::Pool* myPool = nullptr;
};

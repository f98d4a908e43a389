#include "engine/physics/BulletWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics_detail {

namespace {

// The layers that filter pairs of compound children (Bullet's hook is global).
const LayerMatrix* g_filterLayers = nullptr;

bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    if (!g_filterLayers) return true;
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    return (MaskOf(*g_filterLayers, ca->Object().layer) >> cb->Object().layer) & 1u;
}

// Bullet finds a body in its list of movable bodies to remove it; a house of thousands of bodies
// must tear down in linear time, so each body keeps its place in that list (user index 2).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::addRigidBody;
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void addRigidBody(btRigidBody* body, int group, int mask) override {
        btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
        const int last = m_nonStaticRigidBodies.size() - 1;
        body->setUserIndex2(last >= 0 && m_nonStaticRigidBodies[last] == body ? last : -1);
    }
    void removeRigidBody(btRigidBody* body) override {
        const int i = body->getUserIndex2();
        const int n = m_nonStaticRigidBodies.size();
        if (i >= 0 && i < n && m_nonStaticRigidBodies[i] == body) {
            btRigidBody* last = m_nonStaticRigidBodies[n - 1];
            m_nonStaticRigidBodies[i] = last;
            last->setUserIndex2(i);
            m_nonStaticRigidBodies.pop_back();
        } else {
            m_nonStaticRigidBodies.remove(body);
        }
        body->setUserIndex2(-1);
        btCollisionWorld::removeCollisionObject(body);
    }
};

// Bullet looks through every pair in the world to drop those of one object that leaves; each
// object's partners are kept here so that a scene of thousands tears down in linear time.
class PairCache : public btHashedOverlappingPairCache {
public:
    btBroadphasePair* addOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1) override {
        if (!needsBroadphaseCollision(p0, p1)) return nullptr;
        if (btBroadphasePair* existing = findPair(p0, p1)) return existing;
        btBroadphasePair* pair = btHashedOverlappingPairCache::addOverlappingPair(p0, p1);
        if (pair) {
            partners_[p0].push_back(p1);
            partners_[p1].push_back(p0);
        }
        return pair;
    }
    void* removeOverlappingPair(btBroadphaseProxy* p0, btBroadphaseProxy* p1, btDispatcher* d) override {
        Forget(p0, p1);
        Forget(p1, p0);
        return btHashedOverlappingPairCache::removeOverlappingPair(p0, p1, d);
    }
    void removeOverlappingPairsContainingProxy(btBroadphaseProxy* proxy, btDispatcher* d) override {
        auto it = partners_.find(proxy);
        if (it == partners_.end()) return;
        const std::vector<btBroadphaseProxy*> others = std::move(it->second);
        partners_.erase(it);
        for (btBroadphaseProxy* other : others) {
            Forget(other, proxy);
            btHashedOverlappingPairCache::removeOverlappingPair(proxy, other, d);
        }
    }
    void cleanProxyFromPairs(btBroadphaseProxy* proxy, btDispatcher* d) override {
        auto it = partners_.find(proxy);
        if (it == partners_.end()) return;
        for (btBroadphaseProxy* other : it->second) {
            if (btBroadphasePair* pair = findPair(proxy, other)) cleanOverlappingPair(*pair, d);
        }
    }

private:
    void Forget(btBroadphaseProxy* of, btBroadphaseProxy* other) {
        auto it = partners_.find(of);
        if (it == partners_.end()) return;
        auto& list = it->second;
        auto found = std::find(list.begin(), list.end(), other);
        if (found == list.end()) return;
        *found = list.back();
        list.pop_back();
        if (list.empty()) partners_.erase(it);
    }
    std::unordered_map<btBroadphaseProxy*, std::vector<btBroadphaseProxy*>> partners_;
};

// Layer filtering as Bullet does it, and no pairs between two pieces of level geometry (a room
// of touching walls and furniture would otherwise keep a pair for every two that touch).
struct PairFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        if (!(p0->m_collisionFilterGroup & p1->m_collisionFilterMask) ||
            !(p1->m_collisionFilterGroup & p0->m_collisionFilterMask)) {
            return false;
        }
        const auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        return !(a && b && a->isStaticObject() && b->isStaticObject());
    }
};

}  // namespace

BulletWorld::BulletWorld(const LayerMatrix& layers) {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<btCollisionDispatcher>(config_.get());
    pairCache_ = std::make_unique<PairCache>();
    broadphase_ = std::make_unique<Broadphase>(pairCache_.get());
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<DynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
    pairFilter_ = std::make_unique<PairFilter>();
    pairCache_->setOverlapFilterCallback(pairFilter_.get());
    // Whatever moves is marked (bodies awake, colliders placed): resting things cost no refresh.
    world_->setForceUpdateAllAabbs(false);
    previousLayers_ = g_filterLayers;
    g_filterLayers = &layers;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

BulletWorld::~BulletWorld() {
    world_.reset();
    g_filterLayers = previousLayers_;
    if (!g_filterLayers) {
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

void BulletWorld::AddMoving(btCollisionObject& obj, uint32_t group, uint32_t mask) {
    world_->addCollisionObject(&obj, static_cast<int>(group), static_cast<int>(mask));
}

void BulletWorld::AddResting(btCollisionObject& obj, uint32_t group, uint32_t mask) {
    btVector3 lo, hi;
    obj.getCollisionShape()->getAabb(obj.getWorldTransform(), lo, hi);
    obj.setBroadphaseHandle(broadphase_->createProxy(lo, hi, obj.getCollisionShape()->getShapeType(), &obj,
                                                     static_cast<int>(group), static_cast<int>(mask),
                                                     dispatcher_.get()));
}

void BulletWorld::Remove(btCollisionObject& obj) {
    if (obj.getWorldArrayIndex() >= 0) {
        world_->removeCollisionObject(&obj);
    } else if (btBroadphaseProxy* proxy = obj.getBroadphaseHandle()) {
        // Resting geometry, in the broadphase only: what Bullet's removal does for it.
        pairCache_->cleanProxyFromPairs(proxy, dispatcher_.get());
        broadphase_->destroyProxy(proxy, dispatcher_.get());
        obj.setBroadphaseHandle(nullptr);
    }
}

void BulletWorld::AddBody(btRigidBody& body, uint32_t group, uint32_t mask) {
    world_->addRigidBody(&body, static_cast<int>(group), static_cast<int>(mask));
}

}  // namespace engine::physics_detail

#pragma once
// Bullet's world as the physics world runs it: the dynamics world, its broadphase, pair cache and
// filters, specialised where a house of thousands of objects needs it. Internal to the physics.
#include <btBulletDynamicsCommon.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Broadphase.h"

namespace engine::physics_detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Frame(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// The rotation of an orthonormal matrix up to its length, which the transform normalises anyway:
// starting from the largest of the four components keeps it exact without a square root.
inline Quat UnscaledRotation(const btMatrix3x3& m) {
    const float xx = m[0].x(), yy = m[1].y(), zz = m[2].z();
    const float trace = xx + yy + zz;
    if (trace > 0) return {trace + 1, m[2].y() - m[1].z(), m[0].z() - m[2].x(), m[1].x() - m[0].y()};
    if (xx >= yy && xx >= zz) return {m[2].y() - m[1].z(), xx - yy - zz + 1, m[1].x() + m[0].y(), m[2].x() + m[0].z()};
    if (yy >= zz) return {m[0].z() - m[2].x(), m[0].y() + m[1].x(), yy - xx - zz + 1, m[2].y() + m[1].z()};
    return {m[1].x() - m[0].y(), m[0].z() + m[2].x(), m[1].z() + m[2].y(), zz - xx - yy + 1};
}

inline bool NearIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f && std::abs(std::abs(t.getRotation().w()) - 1.0f) < 1e-6f;
}

// What a Bullet collision object stands for (its user index; user index 2 is its place in
// Bullet's list of movable bodies).
enum ObjectTag { kTagCollider = 1, kTagBody = 2 };

// Which layers collide: bit b of row a.
using LayerMatrix = std::array<uint32_t, 32>;
inline uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }
inline uint32_t MaskOf(const LayerMatrix& m, int layer) { return layer >= 0 && layer < 32 ? m[layer] : 0; }

// Bullet's world transform and activation state (about 240 bytes in, in this Bullet; a wrong
// guess costs only a wasted hint), which the loops of every step read.
inline void PrefetchPose(const btCollisionObject* o) {
    if (!o) return;
    Prefetch(o, 128);
    Prefetch(reinterpret_cast<const char*>(o) + 240);
}

class BulletWorld {
public:
    // `layers` filters pairs of compound children (the world made last does, as Bullet's hook
    // for it is global); it must outlive this world.
    explicit BulletWorld(const LayerMatrix& layers);
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    btDiscreteDynamicsWorld& Dynamics() { return *world_; }
    const btDiscreteDynamicsWorld& Dynamics() const { return *world_; }
    Broadphase& Broad() { return *broadphase_; }
    btCollisionDispatcher& Dispatcher() { return *dispatcher_; }

    // An object that moves by itself (a character, a trigger riding a body): in Bullet's list of
    // objects, looked at by every step.
    void AddMoving(btCollisionObject& obj, uint32_t group, uint32_t mask);
    // Resting geometry: in the broadphase only, as Bullet would put it there, but not in Bullet's
    // list of objects, which every step walks several times (bounds, islands, kinematic state)
    // and in none of which a resting piece takes part.
    void AddResting(btCollisionObject& obj, uint32_t group, uint32_t mask);
    // Takes a collision object out, whichever way it went in.
    void Remove(btCollisionObject& obj);
    void AddBody(btRigidBody& body, uint32_t group, uint32_t mask);
    void RemoveBody(btRigidBody& body) { world_->removeRigidBody(&body); }
    // Puts the object's bounds into the broadphase now.
    void UpdateBounds(btCollisionObject& obj) { world_->updateSingleAabb(&obj); }
    void Step(float dt) { world_->stepSimulation(dt, 0, dt); }
    void SetGravity(const Vec3& g) { world_->setGravity(ToBt(g)); }

private:
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btHashedOverlappingPairCache> pairCache_;
    std::unique_ptr<Broadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btOverlapFilterCallback> pairFilter_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    const LayerMatrix* previousLayers_ = nullptr;
};

}  // namespace engine::physics_detail

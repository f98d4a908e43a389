#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Time.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics_detail;

namespace {

// The world whose layer matrix filters pairs of compound children (Bullet's hook is global).
PhysicsWorld* g_filterWorld = nullptr;

bool ChildPairAllowed(const btCollisionShape* a, const btCollisionShape* b) {
    if (!g_filterWorld) return true;
    const auto* ca = static_cast<const Collider*>(a->getUserPointer());
    const auto* cb = static_cast<const Collider*>(b->getUserPointer());
    if (!ca || !cb) return true;
    return g_filterWorld->LayersCollide(ca->Object().layer, cb->Object().layer);
}

uint32_t LayerBit(int layer) { return layer >= 0 && layer < 32 ? 1u << layer : 0u; }

// Bullet's damping keeps (1 - d)^dt of the velocity each step; drag keeps 1 / (1 + drag * dt).
float DampingFromDrag(float drag, float dt) {
    if (drag <= 0 || dt <= 0) return 0;
    return std::clamp(1.0f - std::pow(1.0f + drag * dt, -1.0f / dt), 0.0f, 1.0f);
}

BodyParams ParamsOf(const RigidBody& b) {
    return {b.mass, b.drag, b.angularDrag, b.useGravity, b.isKinematic, b.constraints};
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

// How many items ahead the loops over thousands of objects ask for the memory they will read.
constexpr size_t kAheadNear = 4;
constexpr size_t kAheadFar = 8;
constexpr size_t kAheadFarthest = 12;
constexpr size_t kAheadShortLoop = 16;
// Bullet's world transform and activation state (about 240 bytes in, in this Bullet; a wrong
// guess costs only a wasted hint), which the loops of every step read.
inline void PrefetchPose(const btCollisionObject* o) {
    if (!o) return;
    Prefetch(o, 128);
    Prefetch(reinterpret_cast<const char*>(o) + 240);
}

// The rotation of an orthonormal matrix up to its length, which the transform normalises anyway:
// starting from the largest of the four components keeps it exact without a square root.
Quat UnscaledRotation(const btMatrix3x3& m) {
    const float xx = m[0].x(), yy = m[1].y(), zz = m[2].z();
    const float trace = xx + yy + zz;
    if (trace > 0) return {trace + 1, m[2].y() - m[1].z(), m[0].z() - m[2].x(), m[1].x() - m[0].y()};
    if (xx >= yy && xx >= zz) return {m[2].y() - m[1].z(), xx - yy - zz + 1, m[1].x() + m[0].y(), m[2].x() + m[0].z()};
    if (yy >= zz) return {m[0].z() - m[2].x(), m[0].y() + m[1].x(), yy - xx - zz + 1, m[2].y() + m[1].z()};
    return {m[1].x() - m[0].y(), m[0].z() + m[2].x(), m[1].z() + m[2].y(), zz - xx - yy + 1};
}

// A scene unloads its objects in the order they were made, so after the collider in `slot` left
// (its place taken by the last), the next to go is usually the one after it, or, once the list
// has turned round, the last. Their states, Bullet objects and proxies are asked for a few
// removals ahead, in stages, each reading only what an earlier removal asked for. Only hints.
void PrefetchLikelyRemovals(const std::vector<ColliderState*>& states, size_t slot) {
    const size_t n = states.size();
    for (size_t ahead = 1; ahead <= 3; ++ahead) {
        for (const size_t i : {slot + ahead, n >= ahead ? n - ahead : n}) {
            if (i >= n) continue;
            const ColliderState* s = states[i];
            if (ahead == 3) {
                Prefetch(s, 256);
            } else if (ahead == 2) {
                if (s->object) Prefetch(s->object.get(), 384);
                if (s->shape) Prefetch(s->shape.get());
            } else if (s->object && s->object->getBroadphaseHandle()) {
                Prefetch(s->object->getBroadphaseHandle(), 128);
            }
        }
    }
}

// Mirrors are allocated this many at a time.
constexpr size_t kMirrorChunk = 256;

bool NearIdentity(const btTransform& t) {
    return t.getOrigin().length2() < 1e-10f && std::abs(std::abs(t.getRotation().w()) - 1.0f) < 1e-6f;
}

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().GetOrCreateSystem<PhysicsWorld>(kOrder); }

PhysicsWorld* PhysicsWorld::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() {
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
    matrix_.fill(kAllLayers);
    LoadSettings();
    world_->setGravity(ToBt(gravity));
    previousWorld_ = g_filterWorld;
    g_filterWorld = this;
    gCompoundChildShapePairCallback = &ChildPairAllowed;
    gCompoundCompoundChildShapePairCallback = &ChildPairAllowed;
}

PhysicsWorld::~PhysicsWorld() {
    for (const auto& chunk : mirrorChunks_) {
        for (size_t i = 0; i < kMirrorChunk; ++i) {
            if (chunk[i].transform) chunk[i].transform->Watch(nullptr, nullptr);
        }
    }
    mirrorChunks_.clear();
    freeMirrors_.clear();
    for (Collider* c : colliders_) {
        TearDownCollider(*c);
        auto& s = *c->state_;
        s.world = nullptr;
        s.index = s.queueSlot = -1;
        s.pairs.clear();
        s.body = nullptr;
    }
    for (RigidBody* b : bodies_) {
        TakeBodyOutOfWorld(*b);
        auto& s = *b->state_;
        s.children.clear();
        s.members.clear();
        s.world = nullptr;
        s.index = s.queueSlot = -1;
    }
    colliders_.clear();
    colliderStates_.clear();
    bodies_.clear();
    bodyStates_.clear();
    awakePairs_.clear();
    pairs_.clear();
    world_.reset();
    g_filterWorld = previousWorld_;
    if (!g_filterWorld) {
        gCompoundChildShapePairCallback = nullptr;
        gCompoundCompoundChildShapePairCallback = nullptr;
    }
}

void PhysicsWorld::LoadSettings() {
    ProjectSettings project(Runtime::Current().GetContent(), "physics");
    if (!project) return;
    LoadContext& ctx = project.Context();
    const Json& settings = project.Section();
    detail::ExpectType(settings, settings.is_object(), "an object", ctx);
    for (const auto& [key, value] : settings.items()) {
        PathGuard k(ctx, key);
        if (key == "gravity") {
            FieldCodec<Vec3>::Read(value, gravity, ctx);
        } else if (key == "queriesHitTriggers") {
            FieldCodec<bool>::Read(value, queriesHitTriggers, ctx);
        } else if (key == "ignoreCollisions") {
            std::vector<std::vector<std::string>> pairs;
            FieldCodec<std::vector<std::vector<std::string>>>::Read(value, pairs, ctx);
            for (size_t i = 0; i < pairs.size(); ++i) {
                PathGuard p(ctx, i);
                if (pairs[i].size() != 2) ctx.Fail("expected two layer names");
                const int a = Layers::NameToLayer(pairs[i][0]);
                const int b = Layers::NameToLayer(pairs[i][1]);
                if (a < 0) ctx.Fail("unknown layer '" + pairs[i][0] + "'");
                if (b < 0) ctx.Fail("unknown layer '" + pairs[i][1] + "'");
                SetLayersCollide(a, b, false);
            }
        } else {
            ctx.Fail("unknown field '" + key + "'");
        }
    }
}

void PhysicsWorld::SetGravity(const Vec3& g) {
    gravity = g;
    world_->setGravity(ToBt(g));
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (collide) {
        matrix_[a] |= LayerBit(b);
        matrix_[b] |= LayerBit(a);
    } else {
        matrix_[a] &= ~LayerBit(b);
        matrix_[b] &= ~LayerBit(a);
    }
    // Filters are set when objects enter Bullet, so everything goes back in with the new ones.
    for (Collider* c : colliders_) {
        c->state_->built = false;
        QueueCollider(*c);
    }
    for (RigidBody* b2 : bodies_) {
        b2->state_->structureDirty = true;
        dirtyBodies_.Add(*b2, *b2->state_);
    }
}

// ---- Registration ----

void PhysicsWorld::QueueCollider(Collider& c) { dirtyColliders_.Add(c, *c.state_); }

void PhysicsWorld::QueueBody(RigidBody& b) {
    if (b.state_->world == this) dirtyBodies_.Add(b, *b.state_);
}

Mirror& PhysicsWorld::MirrorOf(Transform& t) {
    if (t.WatchedBy() == &log_) return *static_cast<Mirror*>(t.WatchData());
    if (freeMirrors_.empty()) {
        mirrorChunks_.push_back(std::make_unique<Mirror[]>(kMirrorChunk));
        Mirror* chunk = mirrorChunks_.back().get();
        // Room for every mirror to come back: growing this list in the middle of an unload
        // would be a large allocation, which makes the allocator merge everything freed so far.
        freeMirrors_.reserve(mirrorChunks_.size() * kMirrorChunk);
        // Handed out from the chunk's start, in the order the objects arrive.
        for (size_t i = kMirrorChunk; i-- > 0;) freeMirrors_.push_back(&chunk[i]);
    }
    Mirror& m = *freeMirrors_.back();
    freeMirrors_.pop_back();
    m.transform = &t;
    t.Watch(&log_, &m);
    return m;
}

void PhysicsWorld::ReleaseIfUnused(Mirror& m) {
    if (!m.colliders.empty() || !m.bodies.empty()) return;
    m.transform->Watch(nullptr, nullptr);
    m.transform = nullptr;
    m.colliders.clear();
    m.bodies.clear();
    freeMirrors_.push_back(&m);
}

void PhysicsWorld::Watch(Collider& c) {
    MirrorOf(c.GetTransform()).colliders.push_back(&c);
    ++membership_;
}

void PhysicsWorld::Watch(RigidBody& b) { MirrorOf(b.GetTransform()).bodies.push_back(&b); }

void PhysicsWorld::Unwatch(Collider& c) {
    Transform& t = c.GetTransform();
    if (t.WatchedBy() != &log_) return;
    auto& m = *static_cast<Mirror*>(t.WatchData());
    m.colliders.erase(&c);
    ++membership_;
    ReleaseIfUnused(m);
}

void PhysicsWorld::Unwatch(RigidBody& b) {
    Transform& t = b.GetTransform();
    if (t.WatchedBy() != &log_) return;
    auto& m = *static_cast<Mirror*>(t.WatchData());
    m.bodies.erase(&b);
    ReleaseIfUnused(m);
}

void PhysicsWorld::AddCollider(Collider& c) {
    auto& s = *c.state_;
    if (s.world == this) return;
    s.world = this;
    s.built = false;
    s.ownerKnown = false;
    s.index = static_cast<int>(colliders_.size());
    colliders_.push_back(&c);
    colliderStates_.push_back(&s);
    Watch(c);
    QueueCollider(c);
}

void PhysicsWorld::RemoveCollider(Collider& c, bool reportExits) {
    auto& s = *c.state_;
    if (s.world != this || s.index < 0) return;
    // The last one takes its place; its state comes from the list, not through the collider
    // (which a scene unloading from the first object on would otherwise read cold each time).
    ColliderState* lastState = colliderStates_.back();
    colliders_[static_cast<size_t>(s.index)] = colliders_.back();
    colliderStates_[static_cast<size_t>(s.index)] = lastState;
    lastState->index = s.index;
    colliders_.pop_back();
    colliderStates_.pop_back();
    PrefetchLikelyRemovals(colliderStates_, static_cast<size_t>(s.index));
    s.index = -1;
    dirtyColliders_.Drop(s);
    Unwatch(c);

    std::vector<Event> exits;
    const std::vector<PairKey> keys = s.pairs;
    for (const PairKey& key : keys) {
        auto p = pairs_.find(key);
        if (p == pairs_.end()) continue;
        Pair& pair = p->second;
        Collider* a = pair.a.Get();
        Collider* b = pair.b.Get();
        if (pair.entered && a && b) {
            exits.push_back({EventKind::Exit, key, pair.a, pair.b, pair.trigger,
                             MakeCollision(*a, *b, pair, true, true), MakeCollision(*b, *a, pair, false, true)});
        }
        ErasePair(key);
    }
    s.pairs.clear();
    TearDownCollider(c);
    SetOwner(c, nullptr);
    s.world = nullptr;
    if (reportExits) DeliverEvents(exits);
}

void PhysicsWorld::AddBody(RigidBody& b) {
    auto& s = *b.state_;
    if (s.world == this) return;
    s.world = this;
    s.structureDirty = true;
    s.inWorld = false;
    s.owner = &b;
    s.transform = &b.GetTransform();
    s.index = static_cast<int>(bodies_.size());
    bodies_.push_back(&b);
    bodyStates_.push_back(&s);
    Watch(b);
    dirtyBodies_.Add(b, s);
    ReviewOwners(b.Object());
}

void PhysicsWorld::RemoveBody(RigidBody& b) {
    auto& s = *b.state_;
    if (s.world != this || s.index < 0) return;
    BodyState* lastState = bodyStates_.back();
    bodies_[static_cast<size_t>(s.index)] = bodies_.back();
    bodyStates_[static_cast<size_t>(s.index)] = lastState;
    lastState->index = s.index;
    bodies_.pop_back();
    bodyStates_.pop_back();
    s.index = -1;
    dirtyBodies_.Drop(s);
    Unwatch(b);
    TakeBodyOutOfWorld(b);
    for (Collider* child : s.children) {
        child->state_->childIndex = -1;
        child->state_->memberOf = nullptr;
        ++membership_;
        child->state_->built = false;
        QueueCollider(*child);
    }
    s.children.clear();
    s.compound.reset();
    s.direct = false;
    // Its colliders look for another body above them, or become level geometry.
    const std::vector<Collider*> members = s.members;
    for (Collider* c : members) {
        SetOwner(*c, nullptr);
        c->state_->ownerKnown = false;
        QueueCollider(*c);
    }
    s.world = nullptr;
}

btRigidBody* PhysicsWorld::ReadyBody(RigidBody& b) {
    auto& s = *b.state_;
    if (s.world != this) return nullptr;
    if (s.structureDirty || !s.inWorld || s.queueSlot >= 0 || !dirtyColliders_.items.empty()) SyncForQuery();
    if (s.inWorld) {
        const BodyParams p = ParamsOf(b);
        if (p.mass != s.applied.mass || p.isKinematic != s.applied.isKinematic) {
            BuildBody(b);
        } else if (!(p == s.applied)) {
            ApplyBodyParams(b);
        }
    }
    return s.inWorld ? s.body.get() : nullptr;
}

// ---- Mirroring colliders ----

void PhysicsWorld::ReviewOwners(const SceneObject& root) {
    const Transform& t = root.GetTransform();
    if (t.WatchedBy() == &log_) {
        for (Collider* c : static_cast<const Mirror*>(t.WatchData())->colliders) {
            c->state_->ownerKnown = false;
            QueueCollider(*c);
        }
    }
    for (const auto& child : root.Children()) ReviewOwners(*child);
}

void PhysicsWorld::ResolveOwner(Collider& c) {
    // Every body in the simulation is watched, so its object's record says so without a look at
    // the components.
    RigidBody* owner = nullptr;
    if (!c.IsCharacter()) {
        for (const SceneObject* o = &c.Object(); o && !owner; o = o->Parent()) {
            const Transform& t = o->GetTransform();
            if (t.WatchedBy() != &log_) continue;
            const auto& bodies = static_cast<const Mirror*>(t.WatchData())->bodies;
            if (!bodies.empty()) owner = bodies.front();
        }
    }
    auto& s = *c.state_;
    SetOwner(c, owner);
    s.ownerKnown = true;
    s.lastParent = c.Object().Parent();
}

void PhysicsWorld::SetOwner(Collider& c, RigidBody* owner) {
    auto& s = *c.state_;
    if (s.body == owner) return;
    if (s.body) std::erase(s.body->state_->members, &c);
    s.body = owner;
    if (owner) owner->state_->members.push_back(&c);
}

ShapeKey PhysicsWorld::KeyOf(const Collider& c, bool moved) const {
    const auto& s = *c.state_;
    ShapeKey k;
    k.shape = c.Shape();
    k.center = c.center;
    k.scale = moved || !s.built ? c.GetTransform().LossyScale() : s.applied.scale;
    k.layer = c.Object().layer;
    k.body = s.body;
    if (c.IsCharacter()) {
        k.role = Role::Mover;
    } else if (c.isTrigger) {
        k.role = Role::Trigger;
    } else {
        k.role = s.body ? Role::Child : Role::Static;
    }
    return k;
}

void PhysicsWorld::BuildCollider(Collider& c, const ShapeKey& key) {
    TearDownCollider(c);
    auto& s = *c.state_;
    const WorldShape ws = c.GetWorldShape();
    switch (ws.kind) {
        case ShapeKind::Box:
            s.shape = std::make_unique<btBoxShape>(ToBt(glm::max(ws.halfExtents, Vec3(1e-4f))));
            break;
        case ShapeKind::Sphere:
            s.shape = std::make_unique<btSphereShape>(std::max(ws.radius, 1e-4f));
            break;
        case ShapeKind::Capsule: {
            const float r = std::max(ws.radius, 1e-4f);
            const float h = 2 * ws.halfHeight;
            if (ws.axis == 0) {
                s.shape = std::make_unique<btCapsuleShapeX>(r, h);
            } else if (ws.axis == 2) {
                s.shape = std::make_unique<btCapsuleShapeZ>(r, h);
            } else {
                s.shape = std::make_unique<btCapsuleShape>(r, h);
            }
            break;
        }
        case ShapeKind::Mesh: {
            if (!ws.vertices || !ws.triangles) break;
            const auto& v = *ws.vertices;
            const auto& t = *ws.triangles;
            const int count = static_cast<int>(v.size());
            auto mesh = std::make_unique<btTriangleMesh>(true, false);
            for (size_t i = 0; i + 2 < t.size(); i += 3) {
                if (std::min({t[i], t[i + 1], t[i + 2]}) < 0 || std::max({t[i], t[i + 1], t[i + 2]}) >= count) continue;
                mesh->addTriangle(ToBt(v[t[i]] * ws.scale), ToBt(v[t[i + 1]] * ws.scale), ToBt(v[t[i + 2]] * ws.scale));
            }
            if (mesh->getNumTriangles() == 0) break;
            s.mesh = std::move(mesh);
            s.shape = std::make_unique<btBvhTriangleMeshShape>(s.mesh.get(), true);
            break;
        }
    }
    s.applied = key;
    s.built = true;
    s.lastWorld = c.GetTransform().LocalToWorld();
    if (!s.shape) return;  // an empty mesh takes no part
    s.shape->setUserPointer(&c);

    if (key.role == Role::Child) {
        auto& bs = *s.body->state_;
        bs.children.push_back(&c);
        bs.structureDirty = true;
        dirtyBodies_.Add(*s.body, bs);
        s.memberOf = s.body;
        ++membership_;
        return;
    }
    s.object = std::make_unique<btCollisionObject>();
    btCollisionObject& obj = *s.object;
    obj.setCollisionShape(s.shape.get());
    obj.setUserPointer(&c);
    obj.setUserIndex(kTagCollider);
    const btTransform frame = Frame(ws.position, ws.rotation);
    obj.setWorldTransform(frame);
    obj.setInterpolationWorldTransform(frame);
    const bool moving = key.role == Role::Mover || (key.role == Role::Trigger && s.body);
    int flags = moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
    if (key.role == Role::Trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    obj.setCollisionFlags(flags);
    obj.forceActivationState(moving ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
    const int group = static_cast<int>(LayerBit(key.layer));
    const int mask = static_cast<int>(CollisionMask(key.layer));
    if (moving) {
        world_->addCollisionObject(&obj, group, mask);
    } else {
        // Resting geometry goes into the broadphase only, as Bullet would put it there, but not
        // into Bullet's list of objects: every step walks that list several times (bounds,
        // islands, kinematic state) and a resting piece takes part in none of it, so a house
        // of thousands of pieces would cost each step thousands of reads for nothing.
        btVector3 lo, hi;
        s.shape->getAabb(frame, lo, hi);
        obj.setBroadphaseHandle(
            broadphase_->createProxy(lo, hi, s.shape->getShapeType(), &obj, group, mask, dispatcher_.get()));
        // New level geometry wakes what rests where it appears.
        WakeAround(obj);
    }
}

void PhysicsWorld::TearDownCollider(Collider& c) {
    auto& s = *c.state_;
    if (s.object) {
        if (s.applied.role == Role::Static) WakeAround(*s.object);
        btCollisionObject& obj = *s.object;
        if (obj.getWorldArrayIndex() >= 0) {
            world_->removeCollisionObject(&obj);
        } else if (btBroadphaseProxy* proxy = obj.getBroadphaseHandle()) {
            // Resting geometry, in the broadphase only: what Bullet's removal does for it.
            pairCache_->cleanProxyFromPairs(proxy, dispatcher_.get());
            broadphase_->destroyProxy(proxy, dispatcher_.get());
            obj.setBroadphaseHandle(nullptr);
        }
        s.object.reset();
    }
    DetachFromBody(c);
    s.shape.reset();
    s.mesh.reset();
    s.built = false;
}

void PhysicsWorld::DetachFromBody(Collider& c) {
    auto& s = *c.state_;
    RigidBody* b = s.memberOf;
    s.memberOf = nullptr;
    ++membership_;
    s.childIndex = -1;
    if (!b) return;
    auto& children = b->state_->children;
    children.erase(std::remove(children.begin(), children.end(), &c), children.end());
    // The compound holds the child's shape, so the body leaves Bullet until it is rebuilt.
    TakeBodyOutOfWorld(*b);
    b->state_->structureDirty = true;
    dirtyBodies_.Add(*b, *b->state_);
}

void PhysicsWorld::PlaceCollider(Collider& c, bool wake) {
    auto& s = *c.state_;
    s.lastWorld = c.GetTransform().LocalToWorld();
    if (!s.shape) return;
    const WorldShape ws = c.GetWorldShape();
    const btTransform frame = Frame(ws.position, ws.rotation);
    if (s.object) {
        wake = wake && !bodies_.empty();
        btVector3 lo, hi, lo2, hi2;
        if (wake) s.shape->getAabb(s.object->getWorldTransform(), lo, hi);
        s.object->setWorldTransform(frame);
        s.object->setInterpolationWorldTransform(frame);
        world_->updateSingleAabb(s.object.get());
        if (wake) {
            // Where it was and where it is, in one look.
            s.shape->getAabb(frame, lo2, hi2);
            lo.setMin(lo2);
            hi.setMax(hi2);
            WakeIn(lo, hi);
        }
        return;
    }
    if (s.childIndex < 0 || !s.body) return;
    auto& bs = *s.body->state_;
    if (!bs.inWorld) return;
    const btTransform local = BodyFrame(*s.body).inverse() * frame;
    if (bs.direct) {
        // The shape no longer sits at the body's centre: it needs a compound after all.
        if (!NearIdentity(local)) {
            bs.structureDirty = true;
            dirtyBodies_.Add(*s.body, bs);
        }
        return;
    }
    if (!bs.compound || local == s.childFrame) return;
    s.childFrame = local;
    bs.compound->updateChildTransform(s.childIndex, local, true);
    UpdateBodyBounds(*bs.body);
}

void PhysicsWorld::WakeAround(const btCollisionObject& obj) {
    const btBroadphaseProxy* proxy = obj.getBroadphaseHandle();
    if (!proxy || bodiesInWorld_ == 0) return;
    // The bounds the broadphase keeps for it: no need to read the shape (cold when a level goes).
    WakeIn(proxy->m_aabbMin, proxy->m_aabbMax);
}

void PhysicsWorld::WakeIn(const btVector3& lo, const btVector3& hi) {
    // Bodies resting on static geometry that moves or goes away must notice before the next
    // step; the regions are gathered and looked at once, at the sync.
    if (!bodies_.empty()) wakeRegions_.emplace_back(lo, hi);
}

void PhysicsWorld::WakePending() {
    if (wakeRegions_.empty()) return;
    const btVector3 pad(0.05f, 0.05f, 0.05f);
    std::vector<btRigidBody*> dynamic;
    for (RigidBody* b : bodies_) {
        const auto& s = *b->state_;
        if (s.inWorld && !s.body->isStaticOrKinematicObject()) dynamic.push_back(s.body.get());
    }
    if (dynamic.size() * wakeRegions_.size() <= (1u << 18)) {
        // Few bodies or few regions (a level arriving or leaving while its bodies are not in the
        // simulation yet, or are gone already): each body against each region.
        for (btRigidBody* rb : dynamic) {
            const btBroadphaseProxy* proxy = rb->getBroadphaseHandle();
            if (!proxy) continue;
            for (const auto& [lo, hi] : wakeRegions_) {
                if (TestAabbAgainstAabb2(proxy->m_aabbMin, proxy->m_aabbMax, lo - pad, hi + pad)) {
                    rb->activate(true);
                    break;
                }
            }
        }
    } else {
        struct Waker : btBroadphaseAabbCallback {
            bool process(const btBroadphaseProxy* proxy) override {
                auto* o = static_cast<btCollisionObject*>(proxy->m_clientObject);
                if (o->getUserIndex() == kTagBody && !o->isStaticOrKinematicObject()) o->activate(true);
                return true;
            }
        } waker;
        for (const auto& [lo, hi] : wakeRegions_) broadphase_->aabbTest(lo - pad, hi + pad, waker);
    }
    wakeRegions_.clear();
}

// ---- Mirroring bodies ----

btTransform PhysicsWorld::BodyFrame(const RigidBody& b) const {
    const Transform& t = b.GetTransform();
    const Quat rot = t.Rotation();
    return Frame(t.Position() + rot * b.state_->centerOfMass, rot);
}

void PhysicsWorld::TakeBodyOutOfWorld(RigidBody& b) {
    auto& s = *b.state_;
    if (!s.inWorld) return;
    world_->removeRigidBody(s.body.get());
    s.inWorld = false;
    --bodiesInWorld_;
    s.awakeAfterStep = false;
}

void PhysicsWorld::BuildBody(RigidBody& b) {
    auto& s = *b.state_;
    TakeBodyOutOfWorld(b);
    const BodyParams p = ParamsOf(b);
    std::sort(s.children.begin(), s.children.end(),
              [](const Collider* x, const Collider* y) { return x->Id() < y->Id(); });

    // The centre of mass weighs each child's centre by its volume.
    const Transform& t = b.GetTransform();
    const Vec3 objPos = t.Position();
    const Quat objRot = t.Rotation();
    const Quat toLocal = glm::inverse(objRot);
    Vec3 com(0);
    float volume = 0;
    for (Collider* child : s.children) {
        const WorldShape ws = child->GetWorldShape();
        const float v = std::max(shape_geometry::Volume(ws), 1e-6f);
        com += toLocal * (ws.position - objPos) * v;
        volume += v;
    }
    s.centerOfMass = volume > 0 ? com / volume : Vec3(0);

    const btTransform frame = BodyFrame(b);
    const btTransform toBody = frame.inverse();
    uint32_t group = 0, mask = 0;
    for (size_t i = 0; i < s.children.size(); ++i) {
        auto& cs = *s.children[i]->state_;
        const WorldShape ws = s.children[i]->GetWorldShape();
        cs.childFrame = toBody * Frame(ws.position, ws.rotation);
        cs.childIndex = static_cast<int>(i);
        group |= LayerBit(cs.applied.layer);
        mask |= CollisionMask(cs.applied.layer);
    }
    // One shape centred on the body is the body's shape; a compound only where it must be.
    s.direct = s.children.size() == 1 && NearIdentity(s.children[0]->state_->childFrame);
    s.compound.reset();
    if (s.direct) {
        s.children[0]->state_->childFrame = btTransform::getIdentity();
    } else if (!s.children.empty()) {
        s.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(s.children.size()));
        for (Collider* child : s.children)
            s.compound->addChildShape(child->state_->childFrame, child->state_->shape.get());
    }
    if (s.children.empty()) {
        group = LayerBit(b.Object().layer);
        mask = CollisionMask(b.Object().layer);
    }
    if (!s.empty) s.empty = std::make_unique<btEmptyShape>();
    btCollisionShape* shape = s.children.empty() ? static_cast<btCollisionShape*>(s.empty.get())
                              : s.direct         ? s.children[0]->state_->shape.get()
                                                 : s.compound.get();
    if (!s.body) {
        btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, shape);
        s.body = std::make_unique<btRigidBody>(info);
        s.body->setUserPointer(&b);
        s.body->setUserIndex(kTagBody);
    } else {
        s.body->setCollisionShape(shape);
    }
    btRigidBody& rb = *s.body;

    const float mass = p.isKinematic ? 0.0f : std::max(p.mass, 1e-4f);
    btVector3 inertia(0, 0, 0);
    if (!p.isKinematic) {
        if (s.children.empty()) {
            inertia = btVector3(1, 1, 1) * (0.1f * mass);
        } else if (s.direct) {
            // As a compound would have it (the box around the shape), so bodies turn the same
            // whichever way they are built.
            btVector3 lo, hi;
            shape->getAabb(btTransform::getIdentity(), lo, hi);
            const btVector3 l = hi - lo;
            inertia =
                btVector3(l.y() * l.y() + l.z() * l.z(), l.x() * l.x() + l.z() * l.z(), l.x() * l.x() + l.y() * l.y()) *
                (mass / 12.0f);
        } else {
            s.compound->calculateLocalInertia(mass, inertia);
        }
    }
    rb.setMassProps(mass, inertia);
    rb.updateInertiaTensor();
    // Bullet marks mass 0 as static; a kinematic body must not be.
    int flags =
        rb.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (p.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rb.setCollisionFlags(flags);
    if (p.isKinematic != s.wasKinematic) {
        rb.setLinearVelocity(btVector3(0, 0, 0));
        rb.setAngularVelocity(btVector3(0, 0, 0));
        s.wasKinematic = p.isKinematic;
    }
    rb.forceActivationState(p.isKinematic ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    rb.setDeactivationTime(0);
    rb.setSleepingThresholds(0.15f, 0.2f);
    rb.setWorldTransform(frame);
    rb.setInterpolationWorldTransform(frame);
    rb.setInterpolationLinearVelocity(rb.getLinearVelocity());
    rb.setInterpolationAngularVelocity(rb.getAngularVelocity());
    if (!s.children.empty()) {
        // Fast small things (darts, thrown toys) must not pass through walls between two steps.
        btVector3 lo, hi;
        shape->getAabb(btTransform::getIdentity(), lo, hi);
        const btVector3 size = hi - lo;
        const float smallest = std::min({size.x(), size.y(), size.z()});
        rb.setCcdMotionThreshold(smallest * 0.5f);
        rb.setCcdSweptSphereRadius(smallest * 0.2f);
    }
    world_->addRigidBody(&rb, static_cast<int>(group), static_cast<int>(mask));
    s.inWorld = true;
    ++bodiesInWorld_;
    s.structureDirty = false;
    s.applied = p;
    ApplyBodyParams(b);
    s.lastPosition = objPos;
    s.lastRotation = objRot;
}

void PhysicsWorld::ApplyBodyParams(RigidBody& b) {
    auto& s = *b.state_;
    if (!s.body) return;
    btRigidBody& rb = *s.body;
    const BodyParams p = ParamsOf(b);
    const float dt = Time::FixedDeltaTime();
    rb.setDamping(DampingFromDrag(p.drag, dt), DampingFromDrag(p.angularDrag, dt));
    auto free = [&](BodyConstraints c) { return HasConstraint(p.constraints, c) ? 0.0f : 1.0f; };
    rb.setLinearFactor(btVector3(free(BodyConstraints::FreezePositionX), free(BodyConstraints::FreezePositionY),
                                 free(BodyConstraints::FreezePositionZ)));
    rb.setAngularFactor(btVector3(free(BodyConstraints::FreezeRotationX), free(BodyConstraints::FreezeRotationY),
                                  free(BodyConstraints::FreezeRotationZ)));
    if (p.useGravity && !p.isKinematic) {
        rb.setFlags(rb.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(ToBt(gravity));
    } else {
        rb.setFlags(rb.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rb.setGravity(btVector3(0, 0, 0));
    }
    if (p.useGravity != s.applied.useGravity) rb.activate(true);
    s.applied.drag = p.drag;
    s.applied.angularDrag = p.angularDrag;
    s.applied.useGravity = p.useGravity;
    s.applied.constraints = p.constraints;
}

void PhysicsWorld::SyncBody(RigidBody& b) {
    auto& s = *b.state_;
    const BodyParams p = ParamsOf(b);
    if (s.structureDirty || !s.inWorld || p.mass != s.applied.mass || p.isKinematic != s.applied.isKinematic) {
        BuildBody(b);
    } else if (!(p == s.applied)) {
        ApplyBodyParams(b);
    }
    btRigidBody& rb = *s.body;
    Transform& t = b.GetTransform();
    const Vec3 pos = t.Position();
    const Quat rot = t.Rotation();
    t.hasChanged = false;
    if (pos != s.lastPosition || rot != s.lastRotation) {
        // Something other than the simulation moved the object: the body jumps there.
        const btTransform frame = BodyFrame(b);
        rb.setWorldTransform(frame);
        rb.setInterpolationWorldTransform(frame);
        if (!p.isKinematic) rb.activate(true);
        UpdateBodyBounds(rb);
        s.lastPosition = pos;
        s.lastRotation = rot;
    }
    if (s.movePosition || s.moveRotation) {
        const Quat r = s.moveRotation.value_or(rot);
        const btTransform target = Frame(s.movePosition.value_or(pos) + r * s.centerOfMass, r);
        rb.setWorldTransform(target);
        // A kinematic body keeps its previous pose as the start of its sweep, so it gets a velocity.
        if (!p.isKinematic) {
            rb.setInterpolationWorldTransform(target);
            rb.activate(true);
        }
        UpdateBodyBounds(rb);
        s.moved = true;
    }
    for (Collider* child : s.children) {
        if (&child->Object() != &b.Object()) PlaceCollider(*child, false);
    }
}

void PhysicsWorld::UpdateBodyBounds(btRigidBody& rb) {
    // Queries may follow any other sync, and they need the bounds now; a body asleep is not
    // looked at by the step.
    if (!stepFollows_ || !rb.isActive()) world_->updateSingleAabb(&rb);
}

void PhysicsWorld::Sync() { SyncAll(true); }

void PhysicsWorld::SyncForQuery() { SyncAll(false); }

void PhysicsWorld::SyncAll(bool full) {
    if (syncing_) return;
    syncing_ = true;
    // What moved since the last sync, through the transforms' own marks.
    log_.Take(moved_);
    for (size_t i = 0; i < moved_.size(); ++i) {
        if (i + kAheadFar < moved_.size() && moved_[i + kAheadFar]) Prefetch(moved_[i + kAheadFar]);
        if (i + kAheadNear < moved_.size() && moved_[i + kAheadNear]) {
            const auto* next = static_cast<const Mirror*>(moved_[i + kAheadNear]->WatchData());
            Prefetch(next);
            if (!next->colliders.empty()) Prefetch(next->colliders.front());
        }
        Transform* t = moved_[i];
        if (!t) continue;
        auto* m = static_cast<Mirror*>(t->WatchData());
        for (Collider* c : m->colliders) QueueCollider(*c);
        for (RigidBody* b : m->bodies) dirtyBodies_.Add(*b, *b->state_);
    }
    moved_.clear();
    // The rest are looked at for field edits (what moved is looked at in full anyway).
    if (full) CheckFields();
    // Colliders first: building them queues their bodies. New level geometry enters the
    // broadphase as one batch.
    auto& colliders = dirtyColliders_.items;
    broadphase_->BeginStaticBatch();
    for (size_t i = 0; i < colliders.size(); ++i) {
        if (i + kAheadFarthest < colliders.size() && colliders[i + kAheadFarthest])
            Prefetch(colliders[i + kAheadFarthest], 128);
        if (i + kAheadFar < colliders.size() && colliders[i + kAheadFar]) {
            const Collider& next = *colliders[i + kAheadFar];
            Prefetch(next.state_.get(), 256);
            Prefetch(&next.Object().GetTransform(), sizeof(Transform) + 64);
        }
        if (i + kAheadNear < colliders.size() && colliders[i + kAheadNear]) {
            const ColliderState& next = *colliders[i + kAheadNear]->state_;
            PrefetchPose(next.object.get());
            if (next.shape) Prefetch(next.shape.get());
        }
        Collider* c = colliders[i];
        if (!c) continue;
        c->state_->queueSlot = -1;
        SyncCollider(*c);
    }
    colliders.clear();
    broadphase_->EndStaticBatch();
    WakePending();
    auto& bodies = dirtyBodies_.items;
    broadphase_->BeginBodyBatch();
    for (size_t i = 0; i < bodies.size(); ++i) {
        if (i + kAheadFar < bodies.size() && bodies[i + kAheadFar]) Prefetch(bodies[i + kAheadFar]->state_.get(), 192);
        if (i + kAheadNear < bodies.size() && bodies[i + kAheadNear]) {
            const BodyState& next = *bodies[i + kAheadNear]->state_;
            PrefetchPose(next.body.get());
            if (next.transform) Prefetch(next.transform, sizeof(Transform) + 64);
        }
        RigidBody* b = bodies[i];
        if (!b) continue;
        b->state_->queueSlot = -1;
        SyncBody(*b);
    }
    bodies.clear();
    broadphase_->EndBodyBatch();
    WakePending();
    syncing_ = false;
}

void PhysicsWorld::CheckFields() {
    // Sizes, triggers, layers and body settings are plain fields: edits show only here, and
    // only after one of them was written.
    if (FieldEdits::count == checkedEdits_) return;
    checkedEdits_ = FieldEdits::count;
    // Short loops: they ask further ahead, for what the lists give without a read.
    const size_t colliderCount = colliders_.size();
    for (size_t i = 0; i < colliderCount; ++i) {
        if (i + kAheadFarthest < colliderCount) {
            Prefetch(colliders_[i + kAheadFarthest], 128);
            Prefetch(colliderStates_[i + kAheadFarthest], 192);
        }
        if (i + kAheadNear < colliderCount) Prefetch(&colliders_[i + kAheadNear]->Object().layer);
        Collider* c = colliders_[i];
        const auto& s = *colliderStates_[i];
        if (s.queueSlot >= 0) continue;
        if (!s.built || !(KeyOf(*c, false) == s.applied)) QueueCollider(*c);
    }
    const size_t bodyCount = bodies_.size();
    for (size_t i = 0; i < bodyCount; ++i) {
        if (i + kAheadShortLoop < bodyCount) {
            Prefetch(bodies_[i + kAheadShortLoop], 128);
            Prefetch(bodyStates_[i + kAheadShortLoop], 128);
        }
        RigidBody* b = bodies_[i];
        auto& s = *bodyStates_[i];
        if (s.queueSlot >= 0) continue;
        if (s.structureDirty || !s.inWorld || !(ParamsOf(*b) == s.applied)) dirtyBodies_.Add(*b, s);
    }
}

void PhysicsWorld::SyncCollider(Collider& c) {
    auto& s = *c.state_;
    Transform& t = c.GetTransform();
    const Mat4& m = t.LocalToWorld();
    t.hasChanged = false;
    const bool moved = m != s.lastWorld;
    // A moved piece of level geometry looks for a body again in case an object above it was
    // re-parented under one; a root has nothing above it, and a body added to its own object
    // makes it look anyway.
    const SceneObject* parent = c.Object().Parent();
    if (!s.ownerKnown || parent != s.lastParent || (moved && parent && s.applied.role == Role::Static)) {
        ResolveOwner(c);
    }
    const ShapeKey key = KeyOf(c, moved);
    if (!s.built || !(key == s.applied)) {
        BuildCollider(c, key);
    } else if (moved) {
        // A shape on the body's own object moves with it; one below it may have moved within it.
        if (s.applied.role == Role::Child && s.body && &s.body->Object() == &c.Object()) {
            s.lastWorld = m;
        } else {
            PlaceCollider(c, s.applied.role == Role::Static);
        }
    }
}

// ---- Stepping ----

void PhysicsWorld::FixedStep(float dt) {
    stepFollows_ = dt > 0;
    Sync();
    stepFollows_ = false;
    const size_t count = bodyStates_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAheadFar < count) Prefetch(bodyStates_[i + kAheadFar], 128);
        if (i + kAheadNear < count) {
            const BodyState& ahead = *bodyStates_[i + kAheadNear];
            if (const btRigidBody* next = ahead.applied.isKinematic ? nullptr : ahead.body.get()) {
                Prefetch(reinterpret_cast<const char*>(next) + 240);
                Prefetch(&next->getLinearVelocity());
            }
        }
        auto& s = *bodyStates_[i];
        // Kinematic bodies never sleep and their contacts use the velocity they have.
        if (!s.inWorld || (s.applied.isKinematic && s.awakeAfterStep) || !s.body->isActive()) continue;
        s.velocityBeforeStep = FromBt(s.body->getLinearVelocity());
        s.activeStep = stepCount_ + 1;
        // Its resting contacts are checked again while it is awake (a body awake at the end of
        // the last step has none at rest).
        if (s.awakeAfterStep) continue;
        for (Collider* c : s.members) {
            for (const PairKey& key : c->state_->pairs) {
                auto it = pairs_.find(key);
                if (it != pairs_.end() && it->second.awakeSlot < 0) WakePair(it->second);
            }
        }
    }
    world_->stepSimulation(dt, 0, dt);
    ++stepCount_;
    WriteBack();
    GatherPairs();
}

void PhysicsWorld::WriteBack() {
    const size_t count = bodyStates_.size();
    for (size_t i = 0; i < count; ++i) {
        if (i + kAheadFar < count) Prefetch(bodyStates_[i + kAheadFar], 128);
        if (i + kAheadNear < count) {
            const BodyState& next = *bodyStates_[i + kAheadNear];
            if (!next.applied.isKinematic || next.moved) {
                PrefetchPose(next.body.get());
                // The transform, and its object's parent and children just after it.
                if (next.transform) Prefetch(next.transform, sizeof(Transform) + 64);
            }
        }
        auto& s = *bodyStates_[i];
        if (!s.inWorld) continue;
        const btRigidBody& rb = *s.body;
        const bool moved = s.moved;
        const bool active = s.applied.isKinematic || rb.isActive();
        s.awakeAfterStep = active;
        s.moved = false;
        s.movePosition.reset();
        s.moveRotation.reset();
        if (s.applied.isKinematic ? !moved : !active && !moved) continue;
        const btTransform& f = rb.getWorldTransform();
        const Quat rot = UnscaledRotation(f.getBasis());
        const Vec3 pos = FromBt(f.getOrigin() - f.getBasis() * ToBt(s.centerOfMass));
        Transform& t = *s.transform;
        // The simulation's own move needs no mirroring back (objects below it are looked at).
        if (s.ownVersion != membership_) {
            bool all = true;
            for (const Collider* c : static_cast<const Mirror*>(t.WatchData())->colliders) {
                all = all && c->state_->memberOf == s.owner;
            }
            s.ownsTransform = all;
            s.ownVersion = membership_;
        }
        const bool own = s.ownsTransform && !t.Logged();
        const bool root = t.Parent() == nullptr;
        if (root) {
            t.SetLocalPositionAndRotation(pos, rot);
        } else {
            t.SetPositionAndRotation(pos, rot);
        }
        if (own) {
            log_.Remove(t);
            // Below a parent, the flag may only drop once the parents' matrices are read (or a
            // later move of a parent would not reach it).
            if (!root) t.LocalToWorld();
            t.hasChanged = false;
        }
        // A root's pose reads back exactly as set; below a parent it is recomputed.
        s.lastPosition = root ? pos : t.Position();
        s.lastRotation = root ? t.LocalRotation() : t.Rotation();
    }
}

// ---- Mapping back ----

Collider* PhysicsWorld::ColliderOf(const btCollisionObject* obj, int childIndex) const {
    if (!obj) return nullptr;
    if (obj->getUserIndex() == kTagCollider) return static_cast<Collider*>(obj->getUserPointer());
    if (obj->getUserIndex() != kTagBody) return nullptr;
    const auto& bs = *static_cast<RigidBody*>(obj->getUserPointer())->state_;
    const auto& children = bs.children;
    if (bs.direct) return children.empty() ? nullptr : children.front();
    if (childIndex < 0 || childIndex >= static_cast<int>(children.size())) return nullptr;
    Collider* c = children[static_cast<size_t>(childIndex)];
    return c->state_->childIndex == childIndex ? c : nullptr;
}

bool PhysicsWorld::HasBody(const Collider& c) {
    return c.state_->body != nullptr || c.state_->applied.role == Role::Mover;
}

bool PhysicsWorld::IsStaticSolid(const Collider& c) {
    return c.state_->built && c.state_->applied.role == Role::Static;
}

bool PhysicsWorld::IsDynamic(const Collider& c) {
    const RigidBody* b = c.state_->body;
    return b && !b->state_->applied.isKinematic;
}

}  // namespace engine

// The physics world's order of work. Colliders and bodies register as they are enabled; each
// sync queues what moved or was edited and mirrors it into Bullet (colliders first, as building
// them queues their bodies); each fixed step syncs, notes what is awake, steps Bullet, writes the
// bodies' poses back to their transforms and reports contacts (PhysicsEvents.cpp). Bullet's own
// specialisations are in BulletWorld, the building of its objects in BodyBuilder.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <string>

#include "engine/content/Content.h"
#include "engine/content/Fields.h"
#include "engine/content/LoadContext.h"
#include "engine/content/ProjectSettings.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/BodyBuilder.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics_detail;

namespace {

// How many items ahead the loops over thousands of objects ask for the memory they will read.
constexpr size_t kAheadNearest = 2;
constexpr size_t kAheadNear = 4;
constexpr size_t kAheadFar = 8;
constexpr size_t kAheadFarthest = 12;
constexpr size_t kAheadShortLoop = 16;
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

}  // namespace

PhysicsWorld& PhysicsWorld::Get() { return Runtime::Current().GetOrCreateSystem<PhysicsWorld>(kOrder); }

PhysicsWorld* PhysicsWorld::Find() {
    Runtime* rt = Runtime::TryCurrent();
    return rt ? rt->FindSystem<PhysicsWorld>() : nullptr;
}

PhysicsWorld::PhysicsWorld() : bullet_(matrix_) {
    matrix_.fill(kAllLayers);
    LoadSettings();
    bullet_.SetGravity(gravity);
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
    bullet_.SetGravity(g);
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

// ---- Syncing ----

void PhysicsWorld::Sync() { SyncAll(true); }

void PhysicsWorld::SyncForQuery() { SyncAll(false); }

void PhysicsWorld::SyncAll(bool full) {
    if (syncing_) return;
    syncing_ = true;
    QueueMoved();
    // The rest are looked at for field edits (what moved is looked at in full anyway).
    if (full) CheckFields();
    // Colliders first: building them queues their bodies.
    SyncColliders();
    WakePending();
    SyncBodies();
    WakePending();
    syncing_ = false;
}

void PhysicsWorld::QueueMoved() {
    // What moved since the last sync, through the transforms' own marks.
    log_.Take(moved_);
    for (size_t i = 0; i < moved_.size(); ++i) {
        if (i + kAheadFar < moved_.size() && moved_[i + kAheadFar]) Prefetch(moved_[i + kAheadFar]);
        if (i + kAheadNear < moved_.size() && moved_[i + kAheadNear]) {
            const auto* next = static_cast<const Mirror*>(moved_[i + kAheadNear]->WatchData());
            Prefetch(next);
            // The collider as far as its state's address, which the look two items on reads.
            if (!next->colliders.empty()) Prefetch(next->colliders.front(), sizeof(Collider));
        }
        if (i + kAheadNearest < moved_.size() && moved_[i + kAheadNearest]) {
            const auto* next = static_cast<const Mirror*>(moved_[i + kAheadNearest]->WatchData());
            if (!next->colliders.empty() && !next->bodies.empty()) Prefetch(next->colliders.front()->state_.get(), 192);
        }
        Transform* t = moved_[i];
        if (!t) continue;
        auto* m = static_cast<Mirror*>(t->WatchData());
        for (Collider* c : m->colliders) {
            if (!MovesWithOwnBody(*c, *m)) QueueCollider(*c);
        }
        for (RigidBody* b : m->bodies) dirtyBodies_.Add(*b, *b->state_);
    }
    moved_.clear();
}

bool PhysicsWorld::MovesWithOwnBody(const Collider& c, const Mirror& m) const {
    // A shape of its body's own compound (or the body's own shape) on the body's object: when
    // its object only moved, its sync would find the same key and nothing to place, and the
    // body's sync moves it. Anything else about it (a field edited since the last look at the
    // fields, its parent, its scale, a mesh whose lists may have grown) is looked at in full.
    if (m.bodies.empty() || FieldEdits::count != checkedEdits_) return false;
    const auto& s = *c.state_;
    if (!s.built || !s.ownerKnown || s.applied.role != Role::Child || s.memberOf != s.body ||
        s.applied.shape.kind == ShapeKind::Mesh) {
        return false;
    }
    if (std::find(m.bodies.begin(), m.bodies.end(), s.body) == m.bodies.end()) return false;
    const Transform& t = *m.transform;
    return t.Object().Parent() == s.lastParent && t.LossyScale() == s.applied.scale;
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

void PhysicsWorld::SyncColliders() {
    // New level geometry enters the broadphase as one batch.
    auto& colliders = dirtyColliders_.items;
    bullet_.Broad().BeginStaticBatch();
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
    bullet_.Broad().EndStaticBatch();
}

void PhysicsWorld::SyncBodies() {
    // Bodies entering together enter the broadphase as one batch too.
    auto& bodies = dirtyBodies_.items;
    bullet_.Broad().BeginBodyBatch();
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
    bullet_.Broad().EndBodyBatch();
}

// ---- Mirroring colliders ----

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
    s.shape = BuildShape(ws, s.mesh);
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
    const bool moving = key.role == Role::Mover || (key.role == Role::Trigger && s.body);
    s.object = BuildColliderObject(c, *s.shape, Frame(ws.position, ws.rotation), moving, key.role == Role::Trigger);
    if (moving) {
        bullet_.AddMoving(*s.object, LayerBit(key.layer), CollisionMask(key.layer));
    } else {
        bullet_.AddResting(*s.object, LayerBit(key.layer), CollisionMask(key.layer));
        // New level geometry wakes what rests where it appears.
        WakeAround(*s.object);
    }
}

void PhysicsWorld::TearDownCollider(Collider& c) {
    auto& s = *c.state_;
    if (s.object) {
        if (s.applied.role == Role::Static) WakeAround(*s.object);
        bullet_.Remove(*s.object);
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
        bullet_.UpdateBounds(*s.object);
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
    const btTransform local = BodyBuilder::FrameOf(*s.body).inverse() * frame;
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
        for (const auto& [lo, hi] : wakeRegions_) bullet_.Broad().aabbTest(lo - pad, hi + pad, waker);
    }
    wakeRegions_.clear();
}

// ---- Mirroring bodies ----

void PhysicsWorld::SyncBody(RigidBody& b) {
    auto& s = *b.state_;
    const BodyParams p = ParamsOf(b);
    if (s.structureDirty || !s.inWorld || p.mass != s.applied.mass || p.isKinematic != s.applied.isKinematic) {
        BuildBody(b);
    } else if (!(p == s.applied)) {
        ApplyBodyParams(b);
    }
    btRigidBody& rb = *s.body;
    Transform& t = *s.transform;
    const Vec3 pos = t.Position();
    const Quat rot = t.Rotation();
    t.hasChanged = false;
    if (pos != s.lastPosition || rot != s.lastRotation) {
        // Something other than the simulation moved the object: the body jumps there.
        const btTransform frame = Frame(pos + rot * s.centerOfMass, rot);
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
    if (!s.childrenBelow) return;
    for (Collider* child : s.children) {
        if (&child->Object() != &b.Object()) PlaceCollider(*child, false);
    }
}

void PhysicsWorld::UpdateBodyBounds(btRigidBody& rb) {
    // Queries may follow any other sync, and they need the bounds now; a body asleep is not
    // looked at by the step.
    if (!stepFollows_ || !rb.isActive()) bullet_.UpdateBounds(rb);
}

void PhysicsWorld::TakeBodyOutOfWorld(RigidBody& b) {
    auto& s = *b.state_;
    if (!s.inWorld) return;
    bullet_.RemoveBody(*s.body);
    s.inWorld = false;
    --bodiesInWorld_;
    s.awakeAfterStep = false;
}

void PhysicsWorld::BuildBody(RigidBody& b) {
    auto& s = *b.state_;
    TakeBodyOutOfWorld(b);
    BodyBuilder build(b, matrix_);
    build.Build();
    bullet_.AddBody(*s.body, build.Group(), build.Mask());
    s.inWorld = true;
    ++bodiesInWorld_;
    s.structureDirty = false;
    s.applied = build.Params();
    ApplyBodyParams(b);
    s.lastPosition = build.Position();
    s.lastRotation = build.Rotation();
    s.childrenBelow = std::any_of(s.children.begin(), s.children.end(),
                                  [&b](const Collider* c) { return &c->Object() != &b.Object(); });
}

void PhysicsWorld::ApplyBodyParams(RigidBody& b) { BodyBuilder::ApplyParams(b, gravity); }

// ---- Stepping and writing back ----

void PhysicsWorld::FixedStep(float dt) {
    stepFollows_ = dt > 0;
    Sync();
    stepFollows_ = false;
    NoteAwakeBodies();
    bullet_.Step(dt);
    ++stepCount_;
    WriteBack();
    GatherPairs();
}

void PhysicsWorld::NoteAwakeBodies() {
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

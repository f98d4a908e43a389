// Rays, sweeps and overlaps against the simulation.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>

#include "engine/physics/CharacterMover.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeGeometry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics_detail;

namespace {

// Which colliders one query sees.
struct QueryFilter {
    const PhysicsWorld* world = nullptr;
    uint32_t mask = kAllLayers;
    bool triggers = false;
    // When set, hits on other colliders are dropped in Sees, so a ray can be tested against this
    // one alone.
    const Collider* only = nullptr;
    // A character's own sweeps skip it and everything below its object.
    const CharacterMover* mover = nullptr;
    bool staticOnly = false;

    // The coarse test, asked once per Bullet object before its shapes are examined. It ignores
    // `only`, `staticOnly` and the objects below the mover, and can pass a body whose children are
    // partly filtered out, so a callback must still ask Sees about the collider it was given.
    bool MaySee(const btCollisionObject* obj) const {
        if (mover && world->ColliderOf(obj, -1) == mover) return false;
        return world->QueryMaySee(obj, mask, triggers);
    }
    // The exact test for one collider. It repeats the layer and trigger checks because a body
    // passes MaySee as a whole while its children may differ in both.
    bool Sees(const Collider& c) const {
        if (only && &c != only) return false;
        if (staticOnly && !PhysicsWorld::IsStaticSolid(c)) return false;
        if (mover && (&c == mover || c.GetTransform().IsChildOf(&mover->GetTransform()))) return false;
        return world->QuerySees(c, mask, triggers);
    }
};

// For a compound shape Bullet puts the child's index in the triangle index field. Without shape
// info the result is -1, the value used elsewhere here to look up an object's own collider.
int ChildIndexOf(const btCollisionWorld::LocalShapeInfo* info) { return info ? info->m_triangleIndex : -1; }

// Turns a normal by the object's rotation when Bullet reports it in local space. A zero normal
// becomes straight up, so callers can rely on unit length.
btVector3 WorldNormal(const btCollisionObject* obj, const btVector3& n, bool inWorld) {
    const btVector3 w = inWorld ? n : obj->getWorldTransform().getBasis() * n;
    return w.length2() > 0 ? w.normalized() : btVector3(0, 1, 0);
}

// Collects ray hits in one of two ways. With `all` false, `hits` holds at most the nearest one;
// with `all` true, it holds one entry per collider, in the order Bullet found them, and the caller
// must sort.
struct RayCallback : btCollisionWorld::RayResultCallback {
    struct Hit {
        Collider* collider;
        float fraction;
        btVector3 normal;
    };
    RayCallback(const QueryFilter& f, bool collectAll) : filter(f), all(collectAll) {
        // Triangles seen from behind do not count as hits.
        m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    }
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.MaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // Returning the unchanged closest fraction tells Bullet to carry on as if this hit had not
    // happened, which is how filtered colliders let the ray through to what lies behind them.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        Collider* c = filter.world->ColliderOf(r.m_collisionObject, ChildIndexOf(r.m_localShapeInfo));
        // A ray that starts inside a shape does not hit it.
        if (!c || !filter.Sees(*c) || r.m_hitFraction <= 0) return m_closestHitFraction;
        const Hit hit{c, r.m_hitFraction, WorldNormal(r.m_collisionObject, r.m_hitNormalLocal, normalInWorld)};
        // The closest fraction is left alone here, because lowering it would make Bullet skip
        // colliders further along. One collider can be reported more than once, for instance by
        // several triangles of a mesh, so its nearest hit replaces the earlier one.
        if (all) {
            auto it = std::find_if(hits.begin(), hits.end(), [c](const Hit& h) { return h.collider == c; });
            if (it == hits.end()) {
                hits.push_back(hit);
            } else if (hit.fraction < it->fraction) {
                *it = hit;
            }
            return m_closestHitFraction;
        }
        // Lowering the fraction lets Bullet discard anything further away. Hits at 0.6, 0.3 and
        // 0.5 leave just the one at 0.3.
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
            hits.assign(1, hit);
        }
        return m_closestHitFraction;
    }
    // Held by reference, so the filter has to outlive the callback.
    const QueryFilter& filter;
    bool all;
    std::vector<Hit> hits;
};

// Keeps the nearest hit of a swept shape. Plain sweeps and character sweeps share it but differ in
// what they make of a shape already touching at the start.
struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& f, const btVector3& direction, bool character)
        : filter(f), dir(direction), forCharacter(character) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.MaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorld) override {
        Collider* c = filter.world->ColliderOf(r.m_hitCollisionObject, ChildIndexOf(r.m_localShapeInfo));
        if (!c || !filter.Sees(*c)) return m_closestHitFraction;
        const btVector3 n = WorldNormal(r.m_hitCollisionObject, r.m_hitNormalLocal, normalInWorld);
        // The direction is a unit vector, so the dot product is -1 for a wall met head on and 0
        // for a floor walked along; the limit of -0.05 lets surfaces within about 3 degrees of
        // parallel pass. Hits at fraction 0 are kept in this mode, so a capsule already against a
        // wall cannot move further into it.
        if (forCharacter) {
            // Surfaces the capsule leaves, or only grazes, do not stop it.
            if (n.dot(dir) > -0.05f) return m_closestHitFraction;
        } else if (r.m_hitFraction <= 0) {
            return m_closestHitFraction;  // overlapping at the start
        }
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            hit = c;
            // Used as a world position despite its name; unlike the normal, it needs no turning.
            point = r.m_hitPointLocal;
            normal = n;
        }
        return m_closestHitFraction;
    }
    const QueryFilter& filter;
    btVector3 dir;
    bool forCharacter;
    Collider* hit = nullptr;
    btVector3 point{0, 0, 0};
    btVector3 normal{0, 1, 0};
};

// Gathers what a probe shape touches. OverlapBox reads `found`, while CapsulePushOut reads
// `deepest` and `pushNormal`.
struct ContactCallback : btCollisionWorld::ContactResultCallback {
    ContactCallback(const QueryFilter& f, const btCollisionObject* p) : filter(f), probe(p) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.MaySee(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                             const btCollisionObjectWrapper* w1, int, int index1) override {
        // Bullet may pass the probe as either object of the pair, so the collider, its child index
        // and the sign of the normal all depend on which side it is on.
        const bool probeFirst = w0->getCollisionObject() == probe;
        const btCollisionObject* other = probeFirst ? w1->getCollisionObject() : w0->getCollisionObject();
        Collider* c = filter.world->ColliderOf(other, probeFirst ? index1 : index0);
        if (!c || !filter.Sees(*c)) return 0;
        const float distance = cp.getDistance();
        // Bullet also reports points that are still slightly apart. Gaps up to 0.0001 count as
        // touching.
        if (distance > 1e-4f) return 0;
        if (std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
        // Distances are negative when shapes overlap, and `deepest` starts at 0, so a mere touch
        // is listed in `found` without setting a push direction. After -0.02, -0.05 and 0.00005,
        // `deepest` is -0.05 and `pushNormal` leads from that collider towards the probe.
        if (distance < deepest) {
            deepest = distance;
            // Bullet's normal points from the second object towards the first.
            pushNormal = probeFirst ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        }
        return 0;
    }
    const QueryFilter& filter;
    const btCollisionObject* probe;
    std::vector<Collider*> found;
    float deepest = 0;
    btVector3 pushNormal{0, 1, 0};
};

// Sorting first puts duplicates side by side, which std::unique needs in order to remove them.
void SortById(std::vector<Collider*>& list) {
    std::sort(list.begin(), list.end(), [](const Collider* a, const Collider* b) { return a->Id() < b->Id(); });
    list.erase(std::unique(list.begin(), list.end()), list.end());
}

// Turns an infinite distance into a finite one; otherwise a zero component of the direction times
// infinity would give a NaN end point. Negative and NaN distances come through unchanged and fail
// the callers' `length > 0` test.
float Reach(float maxDistance) { return std::min(maxDistance, Physics::kMaxDistance); }

}  // namespace

// Judges a collider by the settings last applied to the simulation, not by its current fields. One
// that is not built, has no shape or belongs to another world is invisible.
bool PhysicsWorld::QuerySees(const Collider& c, uint32_t mask, bool triggers) const {
    const auto& s = *c.state_;
    if (s.world != this || !s.built || !s.shape) return false;
    // Masking with 31 keeps the shift defined for any layer value, and the range checks then
    // reject the bad ones: layer 40 shifts by 8 but still fails.
    if (!((mask >> (s.applied.layer & 31)) & 1u) || s.applied.layer < 0 || s.applied.layer >= 32) return false;
    return triggers || s.applied.role != Role::Trigger;
}

// Exact for an object that is a single collider, approximate for a body. A body with children on
// layers 3 and 5 passes a mask of layer 5 alone, and QuerySees must then turn away the child on
// layer 3. Objects with neither tag are not seen.
bool PhysicsWorld::QueryMaySee(const btCollisionObject* obj, uint32_t mask, bool triggers) const {
    if (!obj) return false;
    if (obj->getUserIndex() == kTagCollider) {
        const Collider* c = ColliderOf(obj, -1);
        return c && QuerySees(*c, mask, triggers);
    }
    // A body's broadphase group is the union of its children's layers.
    const btBroadphaseProxy* proxy = obj->getBroadphaseHandle();
    return obj->getUserIndex() == kTagBody && proxy && (static_cast<uint32_t>(proxy->m_collisionFilterGroup) & mask);
}

RaycastHit PhysicsWorld::MakeHit(Collider& c, const Vec3& point, const Vec3& normal, float distance) {
    RaycastHit hit;
    hit.collider = &c;
    hit.rigidBody = c.state_->body;
    hit.transform = hit.rigidBody ? &hit.rigidBody->GetTransform() : &c.GetTransform();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                uint32_t mask, QueryTriggers triggers, const Collider* only) {
    const float length = Reach(maxDistance);
    // Written as a negation so that a NaN length is refused too. The direction check must come
    // before the normalize below, which would divide by zero.
    if (glm::length(direction) < 1e-6f || !(length > 0)) return std::nullopt;
    // Brings moved transforms into the simulation; it has to run before the ray test or the query
    // would see old positions.
    SyncForQuery();
    const Vec3 dir = glm::normalize(direction);
    const btVector3 from = ToBt(origin), to = ToBt(origin + dir * length);
    QueryFilter filter{this, mask, HitsTriggers(triggers), only};
    RayCallback cb(filter, false);
    bullet_.Dynamics().rayTest(from, to, cb);
    if (cb.hits.empty()) return std::nullopt;
    const auto& h = cb.hits.front();
    // Bullet's fraction is a share of the whole ray, so a fraction of 0.25 on a ray of length 40
    // is a distance of 10.
    return MakeHit(*h.collider, origin + dir * (length * h.fraction), FromBt(h.normal), length * h.fraction);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 uint32_t mask, QueryTriggers triggers) {
    std::vector<RaycastHit> out;
    const float length = Reach(maxDistance);
    if (glm::length(direction) < 1e-6f || !(length > 0)) return out;
    SyncForQuery();
    const Vec3 dir = glm::normalize(direction);
    QueryFilter filter{this, mask, HitsTriggers(triggers)};
    RayCallback cb(filter, true);
    bullet_.Dynamics().rayTest(ToBt(origin), ToBt(origin + dir * length), cb);
    // Equal fractions fall back to the id, so the order does not depend on how Bullet walked its
    // tree.
    std::sort(cb.hits.begin(), cb.hits.end(), [](const auto& a, const auto& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.collider->Id() < b.collider->Id();
    });
    for (const auto& h : cb.hits) {
        out.push_back(
            MakeHit(*h.collider, origin + dir * (length * h.fraction), FromBt(h.normal), length * h.fraction));
    }
    return out;
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                   float maxDistance, uint32_t mask, QueryTriggers triggers) {
    const float length = Reach(maxDistance);
    if (glm::length(direction) < 1e-6f || !(length > 0) || !(radius > 0)) return std::nullopt;
    SyncForQuery();
    const Vec3 dir = glm::normalize(direction);
    btSphereShape sphere(radius);
    QueryFilter filter{this, mask, HitsTriggers(triggers)};
    SweepCallback cb(filter, ToBt(dir), false);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    bullet_.Dynamics().convexSweepTest(&sphere, from, to, cb);
    if (!cb.hit) return std::nullopt;
    // This is how far the sphere's centre moved, whereas the hit point lies on the surface it met,
    // so the two do not measure the same length from the origin.
    const float travelled = length * cb.m_closestHitFraction;
    return MakeHit(*cb.hit, FromBt(cb.point), FromBt(cb.normal), travelled);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vec3& center, float radius, uint32_t mask,
                                                   QueryTriggers triggers) {
    std::vector<Collider*> out;
    // A radius of 0 is allowed and asks which colliders hold the point; negative and NaN radii
    // find nothing.
    if (!(radius >= 0)) return out;
    SyncForQuery();
    struct Gather : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<const btCollisionObject*> objects;
    } gather;
    // Finds objects whose bounding boxes meet the sphere's box. The callback just stores them, and
    // the exact distance test follows below.
    bullet_.Broad().aabbTest(ToBt(center - Vec3(radius)), ToBt(center + Vec3(radius)), gather);
    const bool hitTriggers = HitsTriggers(triggers);
    auto consider = [&](Collider* c) {
        if (!c || !QuerySees(*c, mask, hitTriggers)) return;
        const Vec3 q = c->ClosestPoint(center);
        // Compares squared distances to avoid a root. The slack lets a query of radius 0 accept a
        // closest point up to 0.0001 away.
        if (glm::dot(q - center, q - center) <= radius * radius + 1e-8f) out.push_back(c);
    };
    for (const btCollisionObject* obj : gather.objects) {
        if (!QueryMaySee(obj, mask, hitTriggers)) continue;
        if (obj->getUserIndex() == kTagCollider) {
            consider(ColliderOf(obj, -1));
        } else {
            // A body's box encloses all its children, so each is measured separately; one far from
            // the sphere is dropped here even though its body was found.
            for (Collider* child : static_cast<RigidBody*>(obj->getUserPointer())->state_->children) consider(child);
        }
    }
    SortById(out);
    return out;
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                                uint32_t mask, QueryTriggers triggers) {
    SyncForQuery();
    // Accepts negative extents and gives flat boxes a little thickness: (2, 0, -1) becomes (2,
    // 0.0001, 1).
    btBoxShape box(ToBt(glm::max(glm::abs(halfExtents), Vec3(1e-4f))));
    // A temporary object that is not added to the world; it exists for this one contact test.
    btCollisionObject probe;
    probe.setCollisionShape(&box);
    probe.setWorldTransform(Frame(center, rotation));
    QueryFilter filter{this, mask, HitsTriggers(triggers)};
    ContactCallback cb(filter, &probe);
    bullet_.Dynamics().contactTest(&probe, cb);
    SortById(cb.found);
    return cb.found;
}

std::optional<SweepHit> PhysicsWorld::SweepCapsule(const CharacterMover& mover, const Vec3& from, const Vec3& to) {
    const Vec3 delta = to - from;
    // A move this short has no usable direction to normalize, and counts as unobstructed.
    if (glm::length(delta) < 1e-7f) return std::nullopt;
    const WorldShape ws = mover.GetWorldShape();
    // Bullet wants the full distance between the centres of the two caps, hence the doubling. A
    // radius of 0.5 and a half height of 0.5 make a capsule 2 units tall.
    btCapsuleShape capsule(ws.radius, 2 * ws.halfHeight);
    // The mask holds the layers the mover's own layer collides with, and triggers are left out, so
    // they do not block a character.
    QueryFilter filter{this, CollisionMask(mover.Object().layer), false, nullptr, &mover};
    SweepCallback cb(filter, ToBt(glm::normalize(delta)), true);
    bullet_.Dynamics().convexSweepTest(&capsule, btTransform(btQuaternion::getIdentity(), ToBt(from)),
                                       btTransform(btQuaternion::getIdentity(), ToBt(to)), cb);
    if (!cb.hit) return std::nullopt;
    return SweepHit{cb.m_closestHitFraction, FromBt(cb.point), FromBt(cb.normal), cb.hit};
}

std::optional<Vec3> PhysicsWorld::CapsulePushOut(const CharacterMover& mover, const Vec3& at) {
    const WorldShape ws = mover.GetWorldShape();
    btCapsuleShape capsule(ws.radius, 2 * ws.halfHeight);
    btCollisionObject probe;
    probe.setCollisionShape(&capsule);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(at)));
    QueryFilter filter{this, CollisionMask(mover.Object().layer), false, nullptr, &mover};
    ContactCallback cb(filter, &probe);
    bullet_.Dynamics().contactTest(&probe, cb);
    // Overlaps shallower than 0.0001 count as touching and ask for no correction.
    if (cb.deepest > -1e-4f) return std::nullopt;
    // Answers the deepest contact alone: at -0.05 the result is 0.05 along its normal. A capsule
    // overlapping several colliders may still overlap another after this push.
    return FromBt(cb.pushNormal.normalized()) * -cb.deepest;
}

// Tests the segment exactly as given, without the distance cap of Raycast, and sees what the
// mover's sweeps see.
std::optional<RaycastHit> PhysicsWorld::MoverRay(const CharacterMover& mover, const Vec3& from, const Vec3& to) {
    QueryFilter filter{this, CollisionMask(mover.Object().layer), false, nullptr, &mover};
    RayCallback cb(filter, false);
    bullet_.Dynamics().rayTest(ToBt(from), ToBt(to), cb);
    if (cb.hits.empty()) return std::nullopt;
    const auto& h = cb.hits.front();
    const float length = glm::length(to - from);
    return MakeHit(*h.collider, from + (to - from) * h.fraction, FromBt(h.normal), length * h.fraction);
}

// Looks straight down from `from` and returns the height of the first static solid surface within
// `distance`, or nothing. Boxes and other shapes are resolved separately, and the nearer result
// wins.
std::optional<float> PhysicsWorld::StaticGroundHeight(const Vec3& from, float distance, uint32_t mask) {
    // Asked for every walking agent every frame. Level geometry is mostly boxes, whose faces a
    // ray meets exactly by a slab test in the box's frame; Bullet's general convex cast is kept
    // for every other shape.
    struct Ground : btBroadphaseRayCallback {
        const QueryFilter* filter = nullptr;
        btTransform rayFrom, rayTo;
        RayCallback* others = nullptr;
        // A fraction of the ray, where 1 means that no box has been hit.
        float best = 1;
        bool process(const btBroadphaseProxy* proxy) override {
            auto* obj = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (obj->getUserIndex() != kTagCollider || !filter->MaySee(obj)) return true;
            Collider* c = filter->world->ColliderOf(obj, -1);
            if (!c || !filter->Sees(*c)) return true;
            const btCollisionShape* shape = obj->getCollisionShape();
            if (shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
                // Hits go to the shared RayCallback, which filters them again and keeps the
                // nearest.
                btCollisionWorld::rayTestSingle(rayFrom, rayTo, obj, shape, obj->getWorldTransform(), *others);
                return true;
            }
            const btVector3 half = static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin();
            // In the box's own frame its faces line up with the axes. Fractions along the ray are
            // the same in both frames, so they need no converting back.
            const btTransform toLocal = obj->getWorldTransform().inverse();
            const btVector3 p = toLocal(rayFrom.getOrigin());
            const btVector3 d = toLocal(rayTo.getOrigin()) - p;
            // The part of the ray inside every slab tested so far. Each axis narrows it, and the
            // ray misses once it is empty.
            float enter = 0, leave = 1;
            for (int i = 0; i < 3; ++i) {
                // The ray runs parallel to this pair of faces, so dividing is ruled out: it either
                // lies between them throughout or misses the box.
                if (std::abs(d[i]) < 1e-12f) {
                    if (p[i] < -half[i] || p[i] > half[i]) return true;
                    continue;
                }
                // For an upright box of half height 1 at the origin and a ray from y = 5 down 10
                // units, p is 5 and d is -10, giving 0.6 and 0.4. Swapped, the ray enters at 0.4,
                // and the final height is 5 - 10 * 0.4 = 1, the top face.
                float t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
                if (t0 > t1) std::swap(t0, t1);
                enter = std::max(enter, t0);
                leave = std::min(leave, t1);
                if (enter > leave) return true;
            }
            // A ray that starts inside a shape does not hit it.
            if (enter > 0 && enter < best) best = enter;
            return true;
        }
    };
    QueryFilter filter{this, mask, false};
    filter.staticOnly = true;
    RayCallback others(filter, false);
    Ground ground;
    ground.filter = &filter;
    ground.others = &others;
    const btVector3 a = ToBt(from), b = ToBt(from - Vec3(0, distance, 0));
    ground.rayFrom = btTransform(btQuaternion::getIdentity(), a);
    ground.rayTo = btTransform(btQuaternion::getIdentity(), b);
    // As Bullet sets up its own broadphase walk for a ray.
    const btVector3 dir = (b - a).normalized();
    for (int i = 0; i < 3; ++i) {
        // The ray is vertical, so x and z are zero here and take a huge finite value in place of a
        // division by zero.
        ground.m_rayDirectionInverse[i] = dir[i] == 0.0f ? static_cast<float>(BT_LARGE_FLOAT) : 1.0f / dir[i];
        ground.m_signs[i] = ground.m_rayDirectionInverse[i] < 0.0f;
    }
    // The direction has unit length, so this is the length of the ray, beyond which the tree walk
    // need not look.
    ground.m_lambda_max = dir.dot(b - a);
    bullet_.Broad().rayTest(a, b, ground);
    float best = ground.best;
    // Both fractions refer to the same ray, so they can be compared directly.
    if (!others.hits.empty()) best = std::min(best, others.hits.front().fraction);
    if (best >= 1) return std::nullopt;
    return from.y - distance * best;
}

}  // namespace engine

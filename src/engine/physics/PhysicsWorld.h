#pragma once
// The simulation behind the physics components, over Bullet. Internal to the engine's physics and
// navigation code: game code uses the components and the Physics queries.
#include <algorithm>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/physics/BulletWorld.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"

namespace engine {

class CharacterMover;

namespace physics_detail {

// How a collider takes part: its own static, trigger or character object, or a child shape of
// its body's compound.
enum class Role : uint8_t { Static, Trigger, Mover, Child };

// Two colliders' ids, lower first.
using PairKey = std::pair<uint64_t, uint64_t>;
struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        return std::hash<uint64_t>()(k.first * 0x9E3779B97F4A7C15ull ^ k.second);
    }
};

// Everything that, when it changes, means a collider's Bullet shape must be rebuilt.
struct ShapeKey {
    ColliderShape shape;
    Vec3 center{0, 0, 0};
    Vec3 scale{1, 1, 1};
    int layer = 0;
    Role role = Role::Static;
    const RigidBody* body = nullptr;
    bool operator==(const ShapeKey&) const = default;
};

struct ColliderState {
    PhysicsWorld* world = nullptr;
    bool built = false;
    bool ownerKnown = false;
    // Its place in the world's list and in the list of colliders to look at (-1: none).
    int index = -1;
    int queueSlot = -1;
    // The contact pairs it is part of.
    std::vector<PairKey> pairs;
    ShapeKey applied;
    // The body this collider moves with (for every role), and the one whose compound holds it.
    RigidBody* body = nullptr;
    RigidBody* memberOf = nullptr;
    const SceneObject* lastParent = nullptr;
    Mat4 lastWorld{0.0f};
    // For children of a body: the shape's frame relative to the body's frame.
    btTransform childFrame = btTransform::getIdentity();
    int childIndex = -1;
    std::unique_ptr<btTriangleMesh> mesh;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;
};

struct BodyParams {
    float mass = 1, drag = 0, angularDrag = 0;
    bool useGravity = true, isKinematic = false;
    BodyConstraints constraints = BodyConstraints::None;
    bool operator==(const BodyParams&) const = default;
};

inline BodyParams ParamsOf(const RigidBody& b) {
    return {b.mass, b.drag, b.angularDrag, b.useGravity, b.isKinematic, b.constraints};
}

struct BodyState {
    // What every step reads first, together: the write-back and the checks before a step.
    std::unique_ptr<btRigidBody> body;
    // The body's component and its object's transform (which never changes).
    RigidBody* owner = nullptr;
    Transform* transform = nullptr;
    bool inWorld = false;
    bool moved = false;
    // It was awake when the last step ended, so none of its contact pairs was put to rest.
    bool awakeAfterStep = false;
    // Whether every collider on the body's own object moves as part of it, as of the world's
    // membership version `ownVersion`.
    bool ownsTransform = false;
    bool structureDirty = true;
    // Some of its children are on objects below the body's, so a move may have placed them
    // anew within it (as of its last build: a change of children rebuilds it).
    bool childrenBelow = false;
    int queueSlot = -1;
    BodyParams applied;
    uint64_t ownVersion = ~0ull;
    // The last step it was awake at the start of.
    uint64_t activeStep = 0;
    // Centre of mass in the object's frame (unscaled units).
    Vec3 centerOfMass{0, 0, 0};
    Vec3 lastPosition{0, 0, 0};
    Quat lastRotation{1, 0, 0, 0};
    Vec3 velocityBeforeStep{0, 0, 0};
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;

    PhysicsWorld* world = nullptr;
    std::unique_ptr<btEmptyShape> empty;
    std::unique_ptr<btCompoundShape> compound;
    std::vector<Collider*> children;
    // Every collider that moves with this body (children, and its triggers).
    std::vector<Collider*> members;
    int index = -1;
    // Its one child's shape is the body's own shape (no compound around it).
    bool direct = false;
    bool wasKinematic = false;
};

// A short list in insertion order that keeps up to two items in place (almost every object has
// one collider and at most one body) and only allocates beyond that.
template <class T>
class ShortList {
public:
    T* begin() { return size_ <= kInPlace ? inPlace_ : more_.data(); }
    T* end() { return begin() + size_; }
    const T* begin() const { return size_ <= kInPlace ? inPlace_ : more_.data(); }
    const T* end() const { return begin() + size_; }
    bool empty() const { return size_ == 0; }
    T front() const { return *begin(); }
    void push_back(T item) {
        if (size_ < kInPlace) {
            inPlace_[size_++] = item;
            return;
        }
        if (size_ == kInPlace) more_.assign(inPlace_, inPlace_ + kInPlace);
        more_.push_back(item);
        ++size_;
    }
    // Removes every copy of the item, keeping the others in order.
    void erase(T item) {
        T* out = std::remove(begin(), end(), item);
        const size_t left = static_cast<size_t>(out - begin());
        if (size_ > kInPlace) {
            more_.resize(left);
            if (left <= kInPlace) std::copy(more_.begin(), more_.end(), inPlace_);
        }
        size_ = left;
    }
    void clear() {
        more_.clear();
        size_ = 0;
    }

private:
    static constexpr size_t kInPlace = 2;
    T inPlace_[kInPlace]{};
    size_t size_ = 0;
    std::vector<T> more_;
};

// What the world keeps for a watched transform: the colliders and bodies on its object. Kept in
// the world's pool, so objects arriving and leaving by the thousand cost no allocation each.
struct Mirror {
    ShortList<Collider*> colliders;
    ShortList<RigidBody*> bodies;
    Transform* transform = nullptr;
};

// A list of colliders or bodies to look at in the next sync; each state keeps its slot.
template <class T>
struct WorkList {
    std::vector<T*> items;
    template <class State>
    void Add(T& item, State& s) {
        if (s.queueSlot >= 0) return;
        s.queueSlot = static_cast<int>(items.size());
        items.push_back(&item);
    }
    template <class State>
    void Drop(State& s) {
        if (s.queueSlot < 0) return;
        items[static_cast<size_t>(s.queueSlot)] = nullptr;
        s.queueSlot = -1;
    }
};

// A hit of a swept character capsule.
struct SweepHit {
    float fraction = 1;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    Collider* collider = nullptr;
};

}  // namespace physics_detail

// The runtime's one simulation, shared by every loaded scene (objects kept across scenes collide
// with the level). It mirrors colliders and bodies into Bullet before each step and query, steps
// at the fixed step, writes body motion back to transforms and reports contacts.
class PhysicsWorld : public RuntimeSystem {
public:
    static constexpr int kOrder = 100;
    static PhysicsWorld& Get();
    static PhysicsWorld* Find();

    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep(float dt) override;
    // Brings the simulation up to date with every collider, body and transform (before a step).
    void Sync();
    // The same, cheaply, before a query: new colliders and bodies, and every transform flagged as
    // changed. Field edits (sizes, triggers, layers) wait for the step.
    void SyncForQuery();

    void AddCollider(Collider& c);
    // Removes the collider; with `reportExits` its current contacts get their exit callbacks.
    void RemoveCollider(Collider& c, bool reportExits);
    void AddBody(RigidBody& b);
    void RemoveBody(RigidBody& b);
    // The body's Bullet object with its own pending changes applied (null while it has none).
    btRigidBody* ReadyBody(RigidBody& b);
    const std::vector<Collider*>& Colliders() const { return colliders_; }
    // A body's MovePosition or MoveRotation is waiting for the next step.
    void QueueBody(RigidBody& b);
    // Wakes the bodies where level geometry changed since the last sync (done at each sync).
    void WakePending();

    // Queries (see Physics). `only` restricts a ray to one collider.
    std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                                      QueryTriggers triggers, const Collider* only = nullptr);
    std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance, uint32_t mask,
                                       QueryTriggers triggers);
    std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction, float maxDistance,
                                         uint32_t mask, QueryTriggers triggers);
    std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t mask, QueryTriggers triggers);
    std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation, uint32_t mask,
                                      QueryTriggers triggers);

    // For CharacterMover: the first solid a capsule meets moving from `from` to `to`, and the
    // deepest overlap at a position (as a push out of it), ignoring the mover itself.
    std::optional<physics_detail::SweepHit> SweepCapsule(const CharacterMover& mover, const Vec3& from, const Vec3& to);
    std::optional<Vec3> CapsulePushOut(const CharacterMover& mover, const Vec3& at);
    // A ray for the character's ground probe, with the same filter as its sweeps.
    std::optional<RaycastHit> MoverRay(const CharacterMover& mover, const Vec3& from, const Vec3& to);
    // The highest static solid below `from` within `distance` on the layers (for snapping agents).
    std::optional<float> StaticGroundHeight(const Vec3& from, float distance, uint32_t mask);

    Vec3 gravity{0, -9.81f, 0};
    bool queriesHitTriggers = true;
    void SetGravity(const Vec3& g);
    uint32_t CollisionMask(int layer) const { return physics_detail::MaskOf(matrix_, layer); }
    bool LayersCollide(int a, int b) const { return (CollisionMask(a) >> b) & 1u; }
    void SetLayersCollide(int a, int b, bool collide);

    // Maps a Bullet object (and compound child index) back to its collider.
    Collider* ColliderOf(const btCollisionObject* obj, int childIndex) const;
    // Whether a collider in the simulation is seen by a query with that mask and trigger choice.
    bool QuerySees(const Collider& c, uint32_t mask, bool triggers) const;
    // The broadphase pre-test of the same.
    bool QueryMaySee(const btCollisionObject* obj, uint32_t mask, bool triggers) const;
    bool HitsTriggers(QueryTriggers t) const {
        return t == QueryTriggers::Collide || (t == QueryTriggers::UseGlobal && queriesHitTriggers);
    }
    static RaycastHit MakeHit(Collider& c, const Vec3& point, const Vec3& normal, float distance);
    static bool HasBody(const Collider& c);
    static bool IsDynamic(const Collider& c);
    // A solid collider with no body: level geometry.
    static bool IsStaticSolid(const Collider& c);

private:
    using PairKey = physics_detail::PairKey;
    struct Pair {
        PairKey key;
        Ref<Collider> a, b;
        bool trigger = false;
        bool entered = false;
        uint64_t seenStep = 0;
        // Its place among the pairs checked each step; a pair of two resting objects stands
        // unchecked until one of them wakes (-1).
        int awakeSlot = -1;
        std::vector<ContactPoint> contacts;  // normals point from b towards a
        Vec3 impulse{0, 0, 0};
    };
    enum class EventKind { Enter, Stay, Exit };
    struct Event {
        EventKind kind;
        PairKey key;
        Ref<Collider> a, b;
        bool trigger;
        Collision forA, forB;
    };

    void LoadSettings();

    // Registration: what the world watches, and the lists of what to look at next.
    void QueueCollider(Collider& c);
    void Watch(Collider& c);
    void Watch(RigidBody& b);
    void Unwatch(Collider& c);
    void Unwatch(RigidBody& b);
    physics_detail::Mirror& MirrorOf(Transform& t);
    void ReleaseIfUnused(physics_detail::Mirror& m);

    // Syncing, in this order: what moved, what was edited, the colliders, the bodies.
    void SyncAll(bool full);
    // Queues the colliders and bodies on every transform moved since the last sync.
    void QueueMoved();
    // The collider on a moved transform needs no sync of its own: its body's sync moves it.
    bool MovesWithOwnBody(const Collider& c, const physics_detail::Mirror& m) const;
    // Queues every collider and body whose fields changed since they were applied.
    void CheckFields();
    void SyncColliders();
    void SyncBodies();

    // Mirroring a collider: its body, its Bullet object (built by BodyBuilder) and its place.
    void SyncCollider(Collider& c);
    // Colliders at or below the object must look for their body again.
    void ReviewOwners(const SceneObject& root);
    void ResolveOwner(Collider& c);
    void SetOwner(Collider& c, RigidBody* owner);
    // The collider's key now; its scale is read again only when its transform moved.
    physics_detail::ShapeKey KeyOf(const Collider& c, bool moved) const;
    void BuildCollider(Collider& c, const physics_detail::ShapeKey& key);
    void TearDownCollider(Collider& c);
    void PlaceCollider(Collider& c, bool wake);
    void DetachFromBody(Collider& c);
    void WakeAround(const btCollisionObject& obj);
    void WakeIn(const btVector3& lo, const btVector3& hi);

    // Mirroring a body.
    void SyncBody(RigidBody& b);
    // Puts a moved body's bounds into the broadphase, unless the step about to run does.
    void UpdateBodyBounds(btRigidBody& rb);
    void TakeBodyOutOfWorld(RigidBody& b);
    void BuildBody(RigidBody& b);
    void ApplyBodyParams(RigidBody& b);

    // Stepping: what is awake before the step, the poses after it, then the contacts.
    void NoteAwakeBodies();
    void WriteBack();
    void GatherPairs();
    void WakePair(Pair& pair);
    void SleepPair(Pair& pair);
    void ErasePair(PairKey key);
    void DeliverEvents(std::vector<Event>& events);
    Collision MakeCollision(Collider& self, Collider& other, const Pair& pair, bool selfIsA, bool exiting) const;
    void Send(Collider& self, Collider& other, EventKind kind, bool trigger, const Collision& collision);

    // Which layers collide (before Bullet's world, which reads it for compound children).
    physics_detail::LayerMatrix matrix_{};
    physics_detail::BulletWorld bullet_;
    std::vector<Collider*> colliders_;
    // The same colliders' states, in the same order, so a loop over them can ask for both ahead.
    std::vector<physics_detail::ColliderState*> colliderStates_;
    std::vector<RigidBody*> bodies_;
    // The same bodies' states, in the same order, for the loops of every step.
    std::vector<physics_detail::BodyState*> bodyStates_;
    std::unordered_map<PairKey, Pair, physics_detail::PairKeyHash> pairs_;
    std::vector<Pair*> awakePairs_;
    // Moved transforms, and the colliders and bodies to look at in the next sync.
    TransformLog log_;
    // Mirrors in chunks that never move, and those free for reuse.
    std::vector<std::unique_ptr<physics_detail::Mirror[]>> mirrorChunks_;
    std::vector<physics_detail::Mirror*> freeMirrors_;
    physics_detail::WorkList<Collider> dirtyColliders_;
    physics_detail::WorkList<RigidBody> dirtyBodies_;
    std::vector<Transform*> moved_;
    // Where level geometry appeared, moved or went away since the last sync: bodies there wake.
    std::vector<std::pair<btVector3, btVector3>> wakeRegions_;
    uint64_t stepCount_ = 0;
    // The field edit count as of the last field check (the first sync always looks).
    uint64_t checkedEdits_ = ~0ull;
    // Bumped whenever a collider joins or leaves a body or a watched transform.
    uint64_t membership_ = 0;
    bool syncing_ = false;
    // Set during the sync just before a step: Bullet's step works out every active body's
    // bounds again before its broadphase looks, so that sync leaves them to it.
    bool stepFollows_ = false;
    // Bodies in Bullet now: with none, level geometry arriving or leaving has nothing to wake
    // (a body entering later is built awake).
    size_t bodiesInWorld_ = 0;
};

}  // namespace engine

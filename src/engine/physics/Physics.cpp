/*
 * Gives game code one static entry to the physics: each call fetches the current PhysicsWorld and
 * forwards to it, keeping no state here. Queries pass their arguments on unchanged, and the
 * settings read and write that same world. The overloads taking a span run the ordinary overlap
 * query first and then copy what fits into the caller's storage.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Fills results from the front and returns how many were written, not how many were found: 5 found
// with room for 3 returns 3, and the other two are dropped. A return equal to the span's size can
// therefore mean there were more. An empty span gives 0.
int CopyInto(const std::vector<Collider*>& found, std::span<Collider*> results) {
    const size_t n = std::min(found.size(), results.size());
    std::copy_n(found.begin(), n, results.begin());
    return static_cast<int>(n);
}
}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                           uint32_t layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Get().Raycast(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask,
                                           QueryTriggers triggers) {
    // The ray is only unpacked; its direction is not normalised here.
    return PhysicsWorld::Get().Raycast(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance,
                                            uint32_t layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, triggers);
}

std::optional<RaycastHit> Physics::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                              float maxDistance, uint32_t layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const Vec3& center, float radius, uint32_t layerMask,
                                              QueryTriggers triggers) {
    return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers);
}

int Physics::OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results, uint32_t layerMask,
                           QueryTriggers triggers) {
    // The world still builds its full vector, so this form spares the caller a container but not
    // the query's own allocation.
    return CopyInto(PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, triggers), results);
}

std::vector<Collider*> Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                           uint32_t layerMask, QueryTriggers triggers) {
    return PhysicsWorld::Get().OverlapBox(center, halfExtents, rotation, layerMask, triggers);
}

int Physics::OverlapBox(const Vec3& center, const Vec3& halfExtents, std::span<Collider*> results, const Quat& rotation,
                        uint32_t layerMask, QueryTriggers triggers) {
    return CopyInto(PhysicsWorld::Get().OverlapBox(center, halfExtents, rotation, layerMask, triggers), results);
}

Vec3 Physics::Gravity() { return PhysicsWorld::Get().gravity; }
// Goes through the world's method instead of assigning the field that Gravity() reads.
void Physics::SetGravity(const Vec3& gravity) { PhysicsWorld::Get().SetGravity(gravity); }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().queriesHitTriggers = hit; }

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    // The world records which layers collide, the opposite sense of ignore, so the flag is
    // inverted here and again when read back below.
    PhysicsWorld::Get().SetLayersCollide(layerA, layerB, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int layerA, int layerB) {
    return !PhysicsWorld::Get().LayersCollide(layerA, layerB);
}

}  // namespace engine

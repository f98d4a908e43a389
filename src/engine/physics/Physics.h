#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/math/Ray.h"

namespace engine {

class Collider;
class RigidBody;
class Transform;

// Whether a query reports trigger colliders; UseGlobal follows Physics::QueriesHitTriggers().
enum class QueryTriggers : uint8_t { UseGlobal, Ignore, Collide };

inline constexpr uint32_t kAllLayers = 0xffffffffu;
// Every layer but "Ignore Raycast" (layer 2).
inline constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

// What a ray or sweep hit. Pointers stay valid until the end of the frame.
struct RaycastHit {
    Collider* collider = nullptr;
    RigidBody* rigidBody = nullptr;
    // The hit body's transform, or the collider's when it has no body.
    Transform* transform = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 1, 0};
    // Along the ray (for a sweep: how far the shape travelled).
    float distance = 0;
};

// A collider found by a cone query and how far its closest point lies off the cone's axis.
struct ConeHit {
    Collider* collider = nullptr;
    // Degrees.
    float angle = 0;
};

// The simulation's queries and settings. Queries see every transform moved before them; edits of
// collider fields (size, trigger, layer) reach the simulation at the next fixed step.
// Layer masks select colliders by their object's layer. Project settings come from the "physics"
// object of content/project.json: {"gravity": [x, y, z], "queriesHitTriggers": bool,
// "ignoreCollisions": [["LayerA", "LayerB"], ...]}.
class Physics {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Rays and sweeps asked to go further stop here.
    static constexpr float kMaxDistance = 5000;

    // The nearest collider along the ray. A collider the ray starts inside is not hit.
    static std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                             uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             uint32_t layerMask = kDefaultRaycastLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Every collider along the ray, nearest first, once each.
    static std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction, float maxDistance = kInfinity,
                                              uint32_t layerMask = kDefaultRaycastLayers,
                                              QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The first collider a sphere of that radius meets when swept along the direction.
    static std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                float maxDistance = kInfinity,
                                                uint32_t layerMask = kDefaultRaycastLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The colliders overlapping the sphere, in creation order.
    static std::vector<Collider*> OverlapSphere(const Vec3& center, float radius, uint32_t layerMask = kAllLayers,
                                                QueryTriggers triggers = QueryTriggers::UseGlobal);
    // Fills `results` with at most its size of them and returns how many it wrote.
    static int OverlapSphere(const Vec3& center, float radius, std::span<Collider*> results,
                             uint32_t layerMask = kAllLayers, QueryTriggers triggers = QueryTriggers::UseGlobal);
    // The colliders overlapping a box of those half-extents, turned by `rotation`, in creation order.
    static std::vector<Collider*> OverlapBox(const Vec3& center, const Vec3& halfExtents,
                                             const Quat& rotation = IdentityQuat(), uint32_t layerMask = kAllLayers,
                                             QueryTriggers triggers = QueryTriggers::UseGlobal);
    static int OverlapBox(const Vec3& center, const Vec3& halfExtents, std::span<Collider*> results,
                          const Quat& rotation = IdentityQuat(), uint32_t layerMask = kAllLayers,
                          QueryTriggers triggers = QueryTriggers::UseGlobal);

    // The colliders within `distance` whose closest point lies within `coneAngle` degrees of the
    // direction, nearest to the axis first (ties keep the sphere query's order). A collider holding
    // the origin is straight ahead.
    static std::vector<ConeHit> OverlapCone(const Vec3& origin, const Vec3& direction, float distance, float coneAngle,
                                            uint32_t layerMask = kAllLayers,
                                            QueryTriggers triggers = QueryTriggers::UseGlobal);

    static Vec3 Gravity();
    static void SetGravity(const Vec3& gravity);
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    // Whether colliders on the two layers pass through each other.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);
};

}  // namespace engine

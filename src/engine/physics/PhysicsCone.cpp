/*
 * Narrows a sphere overlap to a cone. Each collider the sphere query returns is measured by the
 * angle between the axis and the line to its closest point, and those inside the cone are sorted
 * by that angle.
 */
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace engine {

std::vector<ConeHit> Physics::OverlapCone(const Vec3& origin, const Vec3& direction, float distance, float coneAngle,
                                          uint32_t layerMask, QueryTriggers triggers) {
    std::vector<ConeHit> hits;
    const Vec3 axis = glm::length(direction) > 0 ? glm::normalize(direction) : direction;
    for (Collider* c : OverlapSphere(origin, distance, layerMask, triggers)) {
        const Vec3 to = c->ClosestPoint(origin) - origin;
        float angle = 0;
        const float lengths = glm::length(axis) * glm::length(to);
        // Without the clamp, rounding could make acos return NaN, and the collider would be
        // dropped.
        if (lengths >= 1e-15f) angle = glm::degrees(std::acos(std::clamp(glm::dot(axis, to) / lengths, -1.0f, 1.0f)));
        if (angle <= coneAngle) hits.push_back({c, angle});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const ConeHit& a, const ConeHit& b) { return a.angle < b.angle; });
    return hits;
}

}  // namespace engine

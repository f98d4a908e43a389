/*
 * Converts between Euler angles and quaternions, measures angles and builds rotations from
 * directions. Callers pass and receive degrees, while the trigonometry runs in radians.
 * QuatToEuler relies on the Y * X * Z product in EulerToQuat, so the two must change together.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Quat EulerToQuat(const Vec3& d) {
    const Vec3 r = glm::radians(d);
    const Quat qx = glm::angleAxis(r.x, kRight);
    const Quat qy = glm::angleAxis(r.y, kUp);
    const Quat qz = glm::angleAxis(r.z, kForward);
    return qy * qx * qz;
}

namespace {
float Wrap360(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // Adding 360 to a tiny negative such as -1e-6 rounds to 360 itself, so values this close to a
    // full turn become 0.
    if (w >= 360.0f - 1e-4f) w = 0.0f;
    return w;
}
}  // namespace

Vec3 QuatToEuler(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix of Y * X * Z; read the angles back from its elements.
    const glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]
    const float sinX = -m[2][1];
    float x, y, z;
    // With X near 90 or -90 degrees, Y and Z turn about the same line and only their combination
    // is known. Z becomes 0 and Y takes it all: (90, 50, 20) comes back as (90, 30, 0).
    if (std::fabs(sinX) > 0.99999f) {
        x = sinX > 0 ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    } else {
        x = std::asin(glm::clamp(sinX, -1.0f, 1.0f));
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

float Angle(const Vec3& from, const Vec3& to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    const float angle = Angle(from, to);
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -angle : angle;
}

Quat AngleAxis(float degrees, const Vec3& axis) { return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)); }

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return IdentityQuat();
    const Vec3 dir = glm::normalize(forward);
    Vec3 u = glm::length(up) < 1e-6f ? kUp : glm::normalize(up);
    // An up nearly parallel to the direction would make the cross product below vanish, so another
    // axis replaces it.
    if (std::abs(glm::dot(dir, u)) > 0.9999f) u = std::abs(dir.y) > 0.9f ? kForward : kUp;
    // Columns right, up, forward of a frame whose +Z is the direction.
    const Vec3 right = glm::normalize(glm::cross(u, dir));
    return glm::quat_cast(glm::mat3(right, glm::cross(dir, right), dir));
}

}  // namespace engine

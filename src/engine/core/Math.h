#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// Axes of the game's world: +Y up, +Z forward, +X right.
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};

inline Quat IdentityQuat() { return Quat(1, 0, 0, 0); }

// Rotation from Euler angles in degrees, applied Z first, then X, then Y.
Quat EulerToQuat(const Vec3& degrees);
// Euler angles in degrees (each in [0, 360)) of a rotation, the inverse of EulerToQuat.
Vec3 QuatToEuler(const Quat& q);

// The unsigned angle in degrees (0 to 180) between two directions; 0 when either is nearly zero.
float Angle(const Vec3& from, const Vec3& to);
// The angle from `from` to `to` in degrees, positive when the turn is clockwise looking down
// `axis` (so a positive turn about kUp goes from kForward towards kRight).
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
// The rotation turning by `degrees` about `axis`, signed as in SignedAngle.
Quat AngleAxis(float degrees, const Vec3& axis);
// The rotation whose forward is `forward` and whose up is as close to `up` as it can be; the
// identity for a zero direction.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);

// An RGBA colour with components in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    bool operator==(const Color&) const = default;
    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
